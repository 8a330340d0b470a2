#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/providers/debug_provider.h"
#include "core/records/envelope.h"
#include "core/storage/session_storage.h"
#include "platform/text/text_pairs.h"

namespace core {

class IBackendApiWorker;
class IFormBuilder;

/// An action's data, or nothing if the request failed: `if (result) Pay(result->coins);`, `result.value_or(Dto{})`.
template <class T>
struct ActionResult : std::optional<T> {
  Ref<const UserDataDto> userData;  // that of this very reply; null if it had none
  std::string error;                // why the request failed
};

/// How features talk to the backend:
///
///   const auto result = co_await actions->Post<CollectDto>("games-slots/user/collect-daily-gifts");
///
/// Each call sends the default headers and never fails: an error status, an unreadable reply and a reply without data
/// are logged, as "Exception on request ...", and give an empty result. The envelope's `success` and `errors` are not
/// consulted. With the default T, `Json`, the action data is not needed and may be absent.
class BackendActions : public virtual Object {
 public:
  /// The id of the instance that reports to the engine's log, as the start-up's requests do, and not to the game's.
  enum class Reporting { EngineLog };

  BackendActions(Ref<IAppDebugProvider> debug, Ref<IBackendApiWorker> backendApiWorker, Ref<IFormBuilder> formBuilder,
                 Ref<ISessionStorage<UserDataDto>> userDataStorage);

  /// Posts the default form plus `fields`, and stores the reply's user data. A reply without it replaces nothing.
  template <class T = Json>
  Task<ActionResult<T>> Post(std::string path, TextPairs fields = {}) {
    return Run<T>({.path = std::move(path), .fields = std::move(fields)});
  }

  /// As `Post`, with a record as the JSON body.
  template <class T = Json>
  Task<ActionResult<T>> PostJson(std::string path, const auto& request) {
    return Run<T>({.path = std::move(path), .jsonBody = ToJson(request)});
  }

  /// As `Post`, but stores nothing.
  template <class T = Json>
  Task<ActionResult<T>> Fetch(std::string path, TextPairs fields = {}) {
    return Run<T>({.path = std::move(path), .fields = std::move(fields), .storesUserData = false});
  }

  /// For a reply that only its caller can tell is unusable.
  void LogFailure(std::string_view path, std::string_view reason);

 private:
  struct Call {
    std::string path;
    TextPairs fields;
    std::optional<Json> jsonBody;
    bool storesUserData = true;
    bool needsActionData = true;
  };

  using ActionReader = std::function<void(const Json& actionData)>;

  template <class T>
  Task<ActionResult<T>> Run(Call call) {
    call.needsActionData = !std::is_same_v<T, Json>;
    T data{};
    const auto outcome = co_await Send(std::move(call), [&data](const Json& json) { ReadInto(json, data); });
    co_return ActionResult<T>{outcome ? std::optional(std::move(data)) : std::nullopt, outcome.userData, outcome.error};
  }

  Task<ActionResult<std::monostate>> Send(Call call, ActionReader readActionData);
  Task<BackendActionResponse<Json>> Request(const Call& call);
  void Store(const Call& call, const Ref<const UserDataDto>& userData);

  Ref<IAppDebugProvider> debug;
  Ref<IBackendApiWorker> backendApiWorker;
  Ref<IFormBuilder> formBuilder;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
};

}  // namespace core
