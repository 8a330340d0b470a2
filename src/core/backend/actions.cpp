#include "core/backend/actions.h"

#include "core/backend/api_worker.h"
#include "core/backend/form_builder.h"

namespace core {
namespace {

/// What a reply leaves out reads as empty. Stored, such a record would take the player's coins or slots off the screen.
/// A record always states its coins, "0" among them, so one without is never taken: at the start it would show a
/// balance of nothing, which the top panel then counts on from.
bool LacksEssentials(const UserDataDto& received, const UserDataDto& stored) {
  return !received.balances.coin.isStated || (received.games.games.empty() && !stored.games.games.empty());
}

}  // namespace

BackendActions::BackendActions(Ref<IAppDebugProvider> debug, Ref<IBackendApiWorker> backendApiWorker,
                               Ref<IFormBuilder> formBuilder, Ref<ISessionStorage<UserDataDto>> userDataStorage)
    : debug(std::move(debug)),
      backendApiWorker(std::move(backendApiWorker)),
      formBuilder(std::move(formBuilder)),
      userDataStorage(std::move(userDataStorage)) {}

void BackendActions::LogFailure(std::string_view path, std::string_view reason) {
  debug->LogError(DescribeRequestFailure(path, reason));
}

Task<ActionResult<std::monostate>> BackendActions::Send(Call call, ActionReader readActionData) {
  ActionResult<std::monostate> outcome;
  try {
    const auto reply = co_await Request(call);
    if (!reply.data) throw JsonError("the reply has no data");
    if (reply.data->actionData) readActionData(*reply.data->actionData);
    outcome.userData = reply.data->userData;
    if (outcome.userData && LacksEssentials(*outcome.userData, *userDataStorage->DataOrEmpty())) outcome.userData = {};
    if (call.storesUserData) Store(call, outcome.userData);
    if (call.needsActionData && !reply.data->actionData) throw JsonError("the reply has no action data");
    outcome.emplace();
  } catch (const std::exception& error) {
    outcome.error = error.what();
    LogFailure(call.path, outcome.error);
  }
  co_return outcome;
}

Task<BackendActionResponse<Json>> BackendActions::Request(const Call& call) {
  using Reply = BackendActionResponse<Json>;
  const TextPairs headers = formBuilder->GetDefaultHeaders();
  if (call.jsonBody) return backendApiWorker->SendPostRequestWithRawBody<Reply>(call.path, headers, *call.jsonBody);
  return backendApiWorker->SendPostRequest<Reply>(call.path, headers, formBuilder->GetDefaultBody(call.fields));
}

void BackendActions::Store(const Call& call, const Ref<const UserDataDto>& userData) {
  if (!userData) {
    debug->LogWarning(AppDebugProviderChannels::BACKEND_API, "The reply of " + call.path + " has no user data");
    return;
  }
  try {
    userDataStorage->UpdateStorage(userData);
  } catch (...) {
    LogUnhandled();  // the backend has paid: a subscriber's fault must not make the action look refused
  }
}

}  // namespace core
