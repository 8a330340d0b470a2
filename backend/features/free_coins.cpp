/*
 * Pays two timed bonuses, one by the hour and one by the day, and shows their timers in the user
 * data. Each has its own time in the player's state, and a collect before that time credits
 * nothing. The hourly bonus also counts its prizes from 1 to 5, and the fifth adds a wheel spin.
 */
#include "backend/features/gifts.h"

namespace backend {
namespace {

constexpr uint64_t kHourlyCoins = 10'000;
constexpr uint64_t kDailyCoins = 40'000;
constexpr int kSuperPrizeNumber = 5;

/// The hourly bonus, of which every fifth comes with a spin of the free wheel, and the shop's daily coins.
class FreeCoins : public Feature {
 public:
  FreeCoins() : Feature("freeCoins") {}

  // Times of 0 make both bonuses due as soon as the player exists.
  Json NewState(Call&) override { return {{"hourlyAt", 0}, {"prizeNumber", 1}, {"dailyAt", 0}}; }

  void AddRoutes(Routes& routes) override {
    routes["games-slots/user/collect-hourly-coins"] = [this](Call& call) { return CollectHourly(call); };
    routes["games-slots/user/collect-daily-coins"] = [this](Call& call) { return CollectDaily(call); };
  }

  void WriteUserData(Call& call, Json& userData) override {
    Json hourly = TimerRecord(call, "hourlyAt", kHourlyCoins);
    hourly["nextPrizeNumber"] = PrizeNumber(call);
    // Tells what the next collect will bring; a "wheel" prize still pays its coins.
    hourly["type"] = IsSuperPrize(call) ? "wheel" : "coin";
    userData["freeCoins"] = {{"daily", TimerRecord(call, "dailyAt", kDailyCoins)}, {"hourly", std::move(hourly)}};
  }

 private:
  int PrizeNumber(Call& call) const { return State(call).at("prizeNumber"); }
  bool IsSuperPrize(Call& call) const { return PrizeNumber(call) >= kSuperPrizeNumber; }
  // `timer` is the name of the state's key, which lets both bonuses share the check.
  bool IsDue(Call& call, const char* timer) const { return !IsOff(call) && call.now >= State(call).at(timer); }

  Json TimerRecord(Call& call, const char* timer, uint64_t coins) const {
    return {{"isAvailable", IsDue(call, timer)},
            {"availableAt", State(call).at(timer)},
            {"amount", ScaleToLevel(call, coins)}};
  }

  Answer CollectHourly(Call& call) const {
    if (!IsDue(call, "hourlyAt")) return Collected({{"coins", 0}, {"wheels", 0}}, {"The hourly bonus is not due"});

    const uint64_t coins = ScaleToLevel(call, kHourlyCoins);
    // Must be read before the number changes below: on prize 5 the reset to 1 would hide the wheel
    // spin.
    const uint64_t wheels = IsSuperPrize(call) ? 1 : 0;
    call.player.Credit(Balance::Coins, coins);
    call.player.Credit(Balance::Wheels, wheels);
    State(call)["prizeNumber"] = IsSuperPrize(call) ? 1 : PrizeNumber(call) + 1;
    // The hour runs from this collect, so hours missed do not add up.
    State(call)["hourlyAt"] = call.now + kHour;
    return Collected({{"coins", coins}, {"wheels", wheels}});
  }

  Answer CollectDaily(Call& call) const {
    if (!IsDue(call, "dailyAt")) return RefuseCoins(call, "daily");
    // Due again at midnight rather than a day later, however late the player collects.
    State(call)["dailyAt"] = call.Midnight();
    return PayCoins(call, ScaleToLevel(call, kDailyCoins), "daily");
  }
};

}  // namespace

std::unique_ptr<Feature> MakeFreeCoins() {
  return std::make_unique<FreeCoins>();
}

}  // namespace backend
