/*
 * Plays at least 300 spins in each of ten slots, in long frames, and looks for a screen that no
 * longer matches the backend's. A round taps the spin button, hurries on until the slot is idle
 * while it taps popups away, and compares the reels with the last reply.
 */
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

constexpr size_t kSpins = 300;

class SlotSoak : public SlotJourney, public testing::WithParamInterface<const char*> {
 protected:
  /// Five frames a second, and a look at the screen only now and then, keep thousands of spins affordable.
  void Hurry(int frames) {
    while (frames-- > 0) LongFrame(200ms);
  }

  // Looks first after 15 frames, which is 3 seconds, then after every 8, which is 1.6. Beyond 1800
  // seconds it throws, so that a stuck spin cannot hold the run for ever.
  void HurryUntilIdle() {
    const double deadline = Time() + 1800;
    for (Hurry(15); !IsIdle(); Hurry(8)) {
      if (Time() > deadline) throw DriveError("The spin never ended");
      TapThroughPopup();
    }
  }

  /// Unlike `Requests`, this copies no reply.
  std::vector<Ref<SentRequest>> PostedSpins() const {
    auto spins = network->requests;
    std::erase_if(spins, [](const auto& request) { return !PathMatches(request->path, kSpinPath); });
    return spins;
  }
};

TEST_P(SlotSoak, PlaysThreeHundredSpinsAsTheyFall) {
  Backend(R"({"player": {"level": 10, "coins": 100000000}})");
  OpenSlot(GetParam());

  size_t spins = 0;
  for (int round = 1; spins < kSpins; ++round) {
    if (round % 50 == 0 && IsTappable("MaxBet")) TapNow("MaxBet");
    TapNow("SpinButton");
    Hurry(2);
    if (round % 3 == 0) TapNow("SpinButton");  // a quick stop
    HurryUntilIdle();

    const auto requests = PostedSpins();
    // One tap can lead to a whole series of free spins, so the count has to grow, but not by
    // exactly one.
    ASSERT_GT(requests.size(), spins) << "a tap started no spin";
    spins = requests.size();
    const Json last = requests.back()->Reply()["data"]["actionData"];
    if (last["isFreeSpin"].AsBool()) continue;  // held wilds cover other icons than the reply's
    // A bonus respin brings a screen of its own, and that is the one the reels end on.
    const char* screen = last["isBonusRespin"].AsBool() ? "bonusRespinScreenElements" : "screenCalculationElements";
    ASSERT_EQ(ShownIcons(), RowsOf(last[screen])) << "after spin " << spins;
  }
  WaitForBalance();
}

INSTANTIATE_TEST_SUITE_P(AllTen, SlotSoak,
                         testing::Values("Denkaro", "Lumivar", "Ostrilune", "Vorsica", "Orvandel", "Sarvendi-kelmo",
                                         "Quillameth", "Brimaset", "Mirrabel", "Tarnel"),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in a test's
                           // name: "Sarvendi-kelmo" becomes "Sarvendikelmo".
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace journeys
