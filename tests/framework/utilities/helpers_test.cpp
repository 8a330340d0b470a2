/*
 * Covers three small helpers: comparing records by type and JSON text, random picks and shuffles
 * of a list, and turning a callback into a task.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/utilities/j_extensions.h"
#include "framework/utilities/list_helper.h"
#include "framework/utilities/unit_task_helper.h"

namespace framework {
namespace {

struct Prize {
  int coins = 0;

  void Fields(auto& field) { field("coins", coins); }
};

struct Gift : Prize {};

TEST(JExtensions, EqualRecordsHaveOneTypeAndOneText) {
  const Prize one{1}, twin{1}, two{2}, *none = nullptr;
  const Gift gift{one};
  EXPECT_TRUE(JExtensions::JSONEquals(&one, &twin));
  EXPECT_TRUE(JExtensions::JSONEquals(none, none));
  EXPECT_FALSE(JExtensions::JSONEquals(&one, &two));
  // Gift has the same fields and so the same text as Prize; the differing type alone makes them
  // unequal.
  EXPECT_FALSE(JExtensions::JSONEquals(&one, &gift));
  EXPECT_FALSE(JExtensions::JSONEquals(none, &one));
}

TEST(ListHelper, ReachesEveryOrderAndEveryItem) {
  // The fixed seed makes the hundred rounds repeatable. Three items have 3 * 2 * 1 = 6 orders, and
  // each must turn up.
  SeededRandom random(1);
  std::set<std::vector<int>> orders;
  std::set<int> items;
  for (int round = 0; round < 100; ++round) {
    std::vector list{1, 2, 3};
    items.insert(ListHelper::Random(list, random));
    ListHelper::Shuffle(list, random);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6);
  EXPECT_EQ(items.size(), 3);
  EXPECT_THROW(ListHelper::Random(std::vector<int>(), random), std::out_of_range);
}

TEST(UnitTaskHelper, TheFirstAnswerCompletesTheTask) {
  std::function<void(int)> answer;
  const Task<int> task = UnitTaskHelper::Wait<int>([&](auto callback) { answer = callback; });
  EXPECT_FALSE(task.IsDone());
  answer(4);
  // A second answer must neither throw nor replace the 4 that completed the task.
  answer(5);
  EXPECT_EQ(task.GetResult(), 4);
}

}  // namespace
}  // namespace framework
