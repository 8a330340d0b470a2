/*
 * Gives out two one-time coin gifts, each tracked by a flag in the state. NewState sets the first
 * and Refresh sets the second after a long absence; WriteUserData shows them, and Collect clears
 * the flag and pays.
 */
#include "backend/features/gifts.h"

namespace backend {
namespace {

/// `key` names it in the user data, and its flag in the feature's state.
struct LoginBonus {
  const char* key;
  const char* path;
  uint64_t coins;
};

constexpr LoginBonus kWelcome{"welcomeBonus", "games-slots/user/collect-welcome-bonus", 250'000};
constexpr LoginBonus kWelcomeBack{"welcomeBackBonus", "games-slots/user/collect-welcome-back-bonus", 100'000};
constexpr int64_t kLongAbsence = 3 * kDay;

/// Coins for a new player, and for one who has been away for some days.
class Welcome : public Feature {
 public:
  Welcome() : Feature("welcome") {}

  // "seenAt" starts at the present, so a new player doesn't count as returning.
  Json NewState(Call& call) override { return {{kWelcome.key, true}, {kWelcomeBack.key, false}, {"seenAt", call.now}}; }

  void AddRoutes(Routes& routes) override {
    for (const LoginBonus& bonus : {kWelcome, kWelcomeBack}) {
      // Captures `bonus` by value, because the loop runs over temporary copies that the route
      // would outlive.
      routes[bonus.path] = [this, bonus](Call& call) { return Collect(call, bonus); };
    }
  }

  void Refresh(Call& call) override {
    // Has to be tested before "seenAt" is overwritten below. Exactly three days are enough, and
    // the flag then stays set until collected, so a second absence adds nothing.
    if (call.now - kLongAbsence >= State(call).at("seenAt")) State(call)[kWelcomeBack.key] = true;
    State(call)["seenAt"] = call.now;
  }

  void WriteUserData(Call& call, Json& userData) override {
    for (const LoginBonus& bonus : {kWelcome, kWelcomeBack}) {
      userData[bonus.key] = {{"isAvailable", IsDue(call, bonus) && !IsQuiet(call)},
                             {"amount", ScaleToLevel(call, bonus.coins)}};
    }
  }

 private:
  bool IsDue(Call& call, const LoginBonus& bonus) const { return !IsOff(call) && State(call).at(bonus.key) == true; }

  Answer Collect(Call& call, const LoginBonus& bonus) const {
    if (!IsDue(call, bonus)) return RefuseCoins(call, bonus.key);
    // Cleared before paying, so a repeated request is refused. The amount follows the level at the
    // time of collecting.
    State(call)[bonus.key] = false;
    return PayCoins(call, ScaleToLevel(call, bonus.coins), bonus.key);
  }
};

}  // namespace

std::unique_ptr<Feature> MakeWelcome() {
  return std::make_unique<Welcome>();
}

}  // namespace backend
