#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/async/object.h"
#include "platform/json/json.h"

namespace framework {
class INumberFormatter;
}

namespace core {

/// A prize that one module hands to another. Receivers tell prizes apart by their class.
class IReward : public virtual Object {
 public:
  virtual uint64_t Amount() const = 0;

  /// Empty until whoever shows the prize has chosen a format.
  virtual std::string AmountText() const = 0;
  virtual void SetFormat(Ref<INumberFormatter> formatter) = 0;

  /// Lets a stored record that holds prizes be compared. It cannot be read back.
  virtual Json WriteJson() const = 0;
};

using Rewards = std::vector<Ref<IReward>>;

class BaseReward : public IReward {
 public:
  explicit BaseReward(uint64_t amount) : amount(amount) {}

  uint64_t Amount() const override { return amount; }
  std::string AmountText() const override;
  void SetFormat(Ref<INumberFormatter> formatter) override { numberFormatter = std::move(formatter); }
  Json WriteJson() const override;

 private:
  Ref<INumberFormatter> numberFormatter;
  uint64_t amount;
};

class CoinsReward : public BaseReward {
 public:
  using BaseReward::BaseReward;
};

class FreeSpinsReward : public BaseReward {
 public:
  using BaseReward::BaseReward;
};

class MultiplierReward : public BaseReward {
 public:
  using BaseReward::BaseReward;
};

/// `Amount` counts pieces of any kind, `NewPuzzlesAmount` those that the player does not have yet.
class PuzzleReward : public BaseReward {
 public:
  PuzzleReward(uint64_t amount, uint64_t newPuzzlesAmount) : BaseReward(amount), newPuzzlesAmount(newPuzzlesAmount) {}

  uint64_t NewPuzzlesAmount() const { return newPuzzlesAmount; }
  Json WriteJson() const override;

 private:
  uint64_t newPuzzlesAmount;
};

/// The first prize of that class, or null: `FindReward<CoinsReward>(rewards)`.
template <class Reward>
Ref<Reward> FindReward(const Rewards& rewards) {
  for (const auto& reward : rewards) {
    if (auto found = std::dynamic_pointer_cast<Reward>(reward)) return found;
  }
  return nullptr;
}

/// The sum of the `CoinsReward`s; other prizes and null entries add nothing.
uint64_t SumCoins(const Rewards& rewards);

inline constexpr char kAnyPuzzleCode[] = "puzzleAny";
inline constexpr char kNewPuzzleCode[] = "puzzleNew";

/// Sums an array of balance entries into at most one `PuzzleReward`, then at most one `CoinsReward`.
struct RewardsConverter {
  static Rewards ReadJson(const Json& json);
};

}  // namespace core
