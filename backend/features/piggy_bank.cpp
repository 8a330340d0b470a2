/*
 * Saves up coins from the player's bets and sells them as one product. Paid spins raise the stored
 * amount up to a cap, and a purchase credits it and starts again from the first amount.
 */
#include <algorithm>

#include "backend/frame/feature.h"

namespace backend {
namespace {

constexpr const char* kProduct = "piggy_bank";
constexpr double kPrice = 2.99;
constexpr uint64_t kStartingAmount = 250'000;
constexpr uint64_t kCapacity = 2'000'000;

/// Grows by half of every paid bet, at no cost to the player, who can buy what it holds.
class PiggyBank : public Feature {
 public:
  PiggyBank() : Feature("piggyBank") {}

  Json NewState(Call&) override { return {{"amount", kStartingAmount}}; }

  void WriteUserData(Call& call, Json& userData) override {
    userData["piggyBank"] = {
        {"minPiggyBank", kStartingAmount},           {"maxPiggyBank", kCapacity}, {"amount", Amount(call)},
        {"percent", Amount(call) * 100 / kCapacity}, {"price", kPrice},           {"productIdentifier", kProduct}};
  }

  void AfterSpin(Call& call, const SpinReport& spin) override {
    // Half of an odd bet is rounded down, so 101 adds 50. At 1,999,990, a bet of 100 fills the
    // bank to exactly 2,000,000.
    if (!spin.isFree) State(call)["amount"] = std::min(Amount(call) + spin.bet / 2, kCapacity);
  }

  std::vector<std::string> Products(Call&) override { return {kProduct}; }

  void Deliver(Call& call, const std::string&) override {
    // Must come before the reset, which would leave only the starting amount to credit.
    call.player.Credit(Balance::Coins, Amount(call));
    State(call) = NewState(call);
  }

 private:
  uint64_t Amount(Call& call) const { return State(call).at("amount"); }
};

}  // namespace

std::unique_ptr<Feature> MakePiggyBank() {
  return std::make_unique<PiggyBank>();
}

}  // namespace backend
