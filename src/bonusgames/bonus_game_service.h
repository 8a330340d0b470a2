#pragma once

#include <stdexcept>

#include "bonusgames/prelude.h"
#include "core/backend/actions.h"
#include "core/records/app_info.h"

namespace bonusgames {

/// The base of a bonus game's action data. Only a reply that sends an empty `errors` list is a success.
struct BonusGameDtoBase : BackendDtoBase {
  BonusGameDtoBase() { errors = {"the reply has no list of errors"}; }
};

/// What the mechanics' services share: a game's paths come from the app info, and its requests name the slot.
class BonusGameServiceBase : public virtual Object {
 public:
  BonusGameServiceBase(Ref<BackendActions> actions, Ref<ISessionStorage<AppInfoDto>> appInfoStorage)
      : actions(std::move(actions)), appInfoStorage(std::move(appInfoStorage)) {}

 protected:
  /// From the slot's first entry. If there is none, or it is another kind of game's, throws `notFound` and the id.
  template <class TApiInfo>
  std::string FindUrl(const std::string& bonusGameId, std::string TApiInfo::* url, const char* notFound) const {
    const auto appInfo = appInfoStorage->DataOrEmpty();
    const auto* entry = dynamic_cast<const TApiInfo*>(appInfo->backendApiInfo.FindBonusGame(bonusGameId));
    if (!entry) throw std::runtime_error(notFound + bonusGameId);
    return entry->*url;
  }

  /// Posts the slot's id and then `fields`. A reply's errors are logged, and left for the manager to see.
  template <class TDto>
  Task<ActionResult<TDto>> Post(std::string url, std::string bonusGameId, TextPairs fields = {}) {
    fields.insert(fields.begin(), {"subGamePublicId", bonusGameId});
    const auto result = co_await actions->Post<TDto>(url, std::move(fields));
    if (result && !result->errors.empty()) actions->LogFailure(url, result->errors.front());
    co_return result;
  }

  Ref<BackendActions> actions;

 private:
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
};

}  // namespace bonusgames
