/*
 * Drives a DailyBonusManager against a service whose answers the test writes by hand, and checks
 * which day of the round it marks as today or collected and which prizes it reports. A test edits
 * the shared gifts or the reply, calls the manager, and reads the finished task through Now. No
 * step waits, because the scripted service hands back completed tasks.
 */
#include <gmock/gmock.h>

#include "bonuses/daily/daily_bonus_manager.h"
#include "platform/async/loop.h"

namespace bonuses {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The stored round and the collect's reply, as the test sets them.
struct ScriptedService : IDailyBonusService {
  Task<Ref<const DailyGiftsDto>> GetDailyBonusDto() override { return CompletedTask(Ref<const DailyGiftsDto>(gifts)); }
  Task<DailyBonusActionDataDto> TryToCollect() override { return CompletedTask(reply); }

  // Handed out as the same object, not a copy, so what a test writes here shows in the manager's
  // next request.
  Ref<DailyGiftsDto> gifts = Make<DailyGiftsDto>();
  DailyBonusActionDataDto reply;
};

/// "c" for a coins prize of that amount, "s" for free spins.
std::vector<std::string> Describe(const Rewards& prizes) {
  std::vector<std::string> described;
  for (const Ref<IReward>& prize : prizes) {
    const char* kind = std::dynamic_pointer_cast<CoinsReward>(prize)       ? "c"
                       : std::dynamic_pointer_cast<FreeSpinsReward>(prize) ? "s"
                                                                           : "?";
    described.push_back(kind + std::to_string(prize->Amount()));
  }
  return described;
}

class DailyBonus : public testing::Test {
 protected:
  template <class T>
  T Now(const Task<T>& task) {
    // Nothing runs the loop for the task, so one that is not finished already would never finish;
    // throwing names the cause instead of hanging.
    if (!task.IsDone()) throw std::logic_error("The task is still waiting");
    return task.GetResult();
  }

  Loop loop;
  Ref<ScriptedService> service = Make<ScriptedService>();
  Ref<DailyBonusManager> manager = Make<DailyBonusManager>(service);
};

TEST_F(DailyBonus, TodayIsTheDayAfterTheCollectedOnesUntilItsGiftIsTaken) {
  struct Case {
    bool isAvailable;
    int currentDay;
    int today;  // -1 for none
    int collected;
  };
  // Collected days number currentDay - 1, held within 0 to 7. Today's index is currentDay - 1
  // while the gift is available and currentDay - 2 once taken: day 3 gives 2, then 1. Results
  // outside 0 to 6, as for day 9, mark no day.
  for (const Case& round : {Case{true, 3, 2, 2}, Case{false, 3, 1, 2}, Case{true, 1, 0, 0}, Case{false, 1, -1, 0},
                            Case{true, 9, -1, 7}, Case{false, 0, -1, 0}}) {
    service->gifts->isAvailable = round.isAvailable;
    service->gifts->currentDay = round.currentDay;
    service->gifts->roundGifts.assign(7, {});
    const DailyBonusViewEntity shown = Now(manager->GetDailyBonusViewEntity());
    const auto context = testing::Message() << round.isAvailable << " " << round.currentDay;
    EXPECT_EQ(shown.isAvailable, round.isAvailable) << context;
    ASSERT_EQ(shown.days.size(), 7u);
    for (int day = 0; day < 7; ++day) {
      EXPECT_EQ(shown.days[day].isToday, day == round.today) << context << " day " << day;
      EXPECT_EQ(shown.days[day].isCollected, day < round.collected) << context << " day " << day;
    }
  }
}

TEST_F(DailyBonus, ADayShowsItsCoinsAndSpinsAndACollectPaysOnePrizeCoinsFirst) {
  // Gift types match by exact spelling: "coin" and "wheel" become prizes, while "Coin" and "spins"
  // are dropped without an error.
  service->gifts->roundGifts = {{{"coin", 5000}, {"wheel", 3}}, {{"Coin", 5}, {"spins", 1}}};
  const DailyBonusViewEntity round = Now(manager->GetDailyBonusViewEntity());
  EXPECT_THAT(Describe(round.days[0].rewards), ElementsAre("c5000", "s3"));
  EXPECT_THAT(Describe(round.days[1].rewards), IsEmpty());

  struct Case {
    bool success;
    DailyBonusBalanceData bonus;
    std::vector<std::string> paid;
  };
  // With both amounts set, coins win and the spins go unreported. A failed collect reports no
  // prize even though its reply carries amounts.
  for (const Case& collect : {Case{true, {100, 5}, {"c100"}}, Case{true, {0, 5}, {"s5"}}, Case{true, {0, 0}, {}},
                              Case{false, {100, 5}, {}}}) {
    service->reply = {.success = collect.success, .bonus = collect.bonus};
    const DailyBonusCollectViewEntity result = Now(manager->TryToCollect());
    EXPECT_EQ(result.success, collect.success);
    EXPECT_EQ(Describe(result.rewards), collect.paid) << collect.bonus.coin << " " << collect.bonus.freespins;
    EXPECT_EQ(result.dailyBonusViewEntity.days.size(), 2u);
  }
}

}  // namespace
}  // namespace bonuses
