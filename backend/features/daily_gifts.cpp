/*
 * Gives the player one gift per day from a round of seven, in coins, wheel spins or both. The
 * state holds the next day to collect, the round and the time from which the gift is due.
 * Collecting moves the day on and sets that time to midnight. After the seventh gift the day
 * stands at 8 until `Refresh` finds the next gift due and opens a new round.
 */
#include <algorithm>
#include <array>

#include "backend/features/gifts.h"

namespace backend {
namespace {

struct DayGift {
  uint64_t coins = 0;
  uint64_t wheels = 0;
};

// Coins first, then wheels: the fourth day gives a wheel spin alone, the seventh gives both.
constexpr std::array<DayGift, 7> kRound = {{{15'000}, {20'000}, {30'000}, {0, 1}, {50'000}, {75'000}, {150'000, 1}}};
constexpr int kDays = kRound.size();

// Kinds of which there is nothing are left out, so the fourth day yields a single "wheel" record.
// Coins grow with the level, wheel spins do not.
Json GiftRecords(const Call& call, const DayGift& gift) {
  Json records = Json::array();
  if (gift.coins > 0) records.push_back({{"type", "coin"}, {"amount", ScaleToLevel(call, gift.coins)}});
  if (gift.wheels > 0) records.push_back({{"type", "wheel"}, {"amount", gift.wheels}});
  return records;
}

/// A round of gifts, one for each day on which the player comes. A missed day loses nothing.
class DailyGifts : public Feature {
 public:
  DailyGifts() : Feature("dailyGifts") {}

  /// "day" is the next one to collect, counted from 1.
  Json NewState(Call&) override { return {{"day", 1}, {"round", 1}, {"availableAt", 0}}; }

  void AddRoutes(Routes& routes) override {
    routes["games-slots/user/collect-daily-gifts"] = [this](Call& call) { return Collect(call); };
  }

  /// A finished round stays on show until the next gift is due.
  void Refresh(Call& call) override {
    // Both conditions are needed: day 8 alone only says that the round is complete, and the player
    // should still see it until midnight.
    if (Day(call) <= kDays || !IsDue(call)) return;
    State(call)["day"] = 1;
    State(call)["round"] = Round(call) + 1;
  }

  void WriteUserData(Call& call, Json& userData) override {
    Json days = Json::array();
    for (const DayGift& gift : kRound) days.push_back(GiftRecords(call, gift));
    userData["dailyGifts"] = {{"isAvailable", IsDue(call)},
                              {"currentDay", Day(call)},
                              {"pendingGifts", IsDue(call) ? GiftRecords(call, NextGift(call)) : Json::array()},
                              {"roundGifts", std::move(days)},
                              {"round", Round(call)}};
  }

 private:
  int Day(Call& call) const { return State(call).at("day"); }
  int Round(Call& call) const { return State(call).at("round"); }
  // The stored time starts at 0, so a new player's first gift is due at once. A feature that is
  // off is never due.
  bool IsDue(Call& call) const { return !IsOff(call) && call.now >= State(call).at("availableAt"); }
  // The clamp keeps the index inside the table while the day stands at 8.
  const DayGift& NextGift(Call& call) const { return kRound[std::clamp(Day(call), 1, kDays) - 1]; }

  Answer Collect(Call& call) const {
    // Taken before the day moves on, so the reply names the day that was collected.
    Json action = {{"day", Day(call)}, {"round", Round(call)}};
    if (!IsDue(call)) return Collected(std::move(action), {"Today's gift has been collected"});

    const DayGift& gift = NextGift(call);
    // Scaled once, so that the credited amount and the reported one are the same.
    const uint64_t coins = ScaleToLevel(call, gift.coins);
    call.player.Credit(Balance::Coins, coins);
    call.player.Credit(Balance::Wheels, gift.wheels);
    State(call)["day"] = Day(call) + 1;
    State(call)["availableAt"] = call.Midnight();
    action["bonus"] = {{"coin", coins}, {"wheel", gift.wheels}};
    return Collected(std::move(action));
  }
};

}  // namespace

std::unique_ptr<Feature> MakeDailyGifts() {
  return std::make_unique<DailyGifts>();
}

}  // namespace backend
