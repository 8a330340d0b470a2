#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/frame/call.h"

namespace backend {

/// What a route answers with HTTP 200. The frame adds the player's whole user data, as it is after the action.
struct Answer {
  Json actionData = Json::object();
  /// Any error makes "success" false. What the route changed is stored all the same.
  std::vector<std::string> errors;
};

/// Handlers by path, without a leading slash. A handler runs only for a known application and player.
using Routes = std::map<std::string, std::function<Answer(Call&)>>;

struct SpinReport {
  const SlotRules& slot;
  uint64_t bet = 0;
  uint64_t win = 0;
  bool isFree = false;
};

/// One part of the game on the backend's side: a file in features/, listed in features/features.cpp. A feature holds
/// no player's state itself; that lives in `State(call)` and is stored when the request succeeds.
///
/// While a feature is switched off none of its hooks from `Refresh` down is called, so the client gets the empty
/// records that the frame starts from. Its routes stay.
class Feature {
 public:
  /// `name` is its key in the player's state and in control commands. `forcible` names the outcomes that it asks
  /// `Call::TakeForced` for.
  explicit Feature(std::string name, std::vector<std::string> forcible = {})
      : name(std::move(name)), forcible(std::move(forcible)) {}
  virtual ~Feature() = default;

  virtual void AddRoutes(Routes&) {}
  /// The state of a player who has none yet. List every key: control commands can set only what is there.
  virtual Json NewState(Call&) { return Json::object(); }
  /// Carries out the control command {"<name>": argument}, and gives what it read.
  virtual Json Control(Call&, const Json& /*argument*/) { throw Refusal(kBadRequest, name + " has no commands"); }

  /// Before every request: the place to let time pass.
  virtual void Refresh(Call&) {}
  virtual void OnLogin(Call&) {}

  /// These three overwrite the feature's own members of a record that is already valid.
  virtual void WriteUserData(Call&, Json& /*userData*/) {}
  virtual void WriteAppInfo(Call&, Json& /*appInfo*/) {}
  virtual void WriteExternalContent(Call&, Json& /*content*/) {}

  virtual void AfterSpin(Call&, const SpinReport&) {}
  /// The player already has the new level.
  virtual void OnLevelUp(Call&) {}
  /// A slot's bonus bar is off until some feature plays its bonus game.
  virtual bool HasBonusGame(const SlotRules&) { return false; }

  /// The ids of the store products that it sells.
  virtual std::vector<std::string> Products(Call&) { return {}; }
  /// Hands over one of its own products, once for each payment.
  virtual void Deliver(Call&, const std::string& /*product*/) {}
  /// After any feature's product was delivered.
  virtual void AfterPurchase(Call&, const std::string& /*product*/) {}

  const std::string name;
  const std::vector<std::string> forcible;

 protected:
  Json& State(Call& call) const { return call.player.state.at(name); }
  bool IsOff(const Call& call) const { return call.world.off.contains(name); }
  /// A quiet feature offers nothing that would open a popup unasked, and works as usual otherwise.
  bool IsQuiet(const Call& call) const { return call.world.quiet.contains(name); }
};

}  // namespace backend
