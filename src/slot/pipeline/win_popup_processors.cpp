/*
 * Decides whether a finished spin deserves a win, jackpot or five-of-a-kind popup, and keeps the
 * stage waiting until that popup's task is done. In each processor IsAvailable reads the result
 * flags and Process then relies on that answer without repeating the test. JackpotPrize computes
 * the sum that the jackpot popup shows.
 */
#include "slot/pipeline/win_popup_processors.h"

#include <limits>

#include "slot/pipeline/icon_celebration.h"

namespace slot {
namespace {

WinType WinTypeOf(const SpinResultViewEntity& result) {
  // The order of the tests settles which popup appears if several flags are set: big comes before
  // huge, and huge before IsMegaWin, which is shown as EpicWin.
  if (result.IsBigWin) return WinType::BigWin;
  if (result.IsHugeWin) return WinType::HugeWin;
  return result.IsMegaWin ? WinType::EpicWin : WinType::None;
}

double WonMultiplier(const JackpotViewEntity& jackpots) {
  switch (jackpots.jackpot) {
    case Jackpot::Mini:
      return jackpots.jackpotMiniMult;
    case Jackpot::Minor:
      return jackpots.jackpotMinorMult;
    case Jackpot::Major:
      return jackpots.jackpotMajorMult;
    case Jackpot::Grand:
      return jackpots.jackpotGrandMult;
    case Jackpot::None:
      break;
  }
  // Without a won jackpot the multiplier is 0, and so is the prize.
  return 0;
}

}  // namespace

bool WinPostProcessor::IsAvailable(const SlotViewEntity& entity) const {
  return available && WinTypeOf(*entity.SpinResultViewEntity) != WinType::None;
}

EntityTask WinPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const SpinResultViewEntity& result = *entity->SpinResultViewEntity;
  co_await winPopupViewManager->ShowPopup(result.WinAmount, WinTypeOf(result), token);
  co_return entity;
}

bool JackpotPopupPostProcessor::IsAvailable(const SlotViewEntity& entity) const {
  // The decorator may be absent, so it is tested here; Process dereferences it unchecked.
  const auto jackpots = entity.GetDecoratorEntity<JackpotViewEntity>();
  return available && jackpots && jackpots->jackpot != Jackpot::None;
}

EntityTask JackpotPopupPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  co_await CelebrateIcons(entity->MachineViewEntity, IconIds::kJackpot, IconSounds::Silent, token);

  const auto jackpots = entity->GetDecoratorEntity<JackpotViewEntity>();
  const uint64_t prize = JackpotPrize(*jackpots, entity->SpinResultViewEntity->Bet);
  co_await jackpotPopupViewManager->ShowPopup(entity->Name, prize, jackpots->jackpot, token);
  co_return entity;
}

bool FiveOfAKindPostProcessor::IsAvailable(const SlotViewEntity& entity) const {
  return available && entity.SpinResultViewEntity->IsFiveOfAKind;
}

EntityTask FiveOfAKindPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  co_await viewManager->Show(token);
  co_return entity;
}

uint64_t JackpotPrize(const JackpotViewEntity& jackpots, uint64_t bet) {
  constexpr uint64_t kMostCoins = std::numeric_limits<uint64_t>::max();
  // A multiplier of 12.5 and a bet of 25 give 312.5, which is cut to 312 coins.
  const double prize = WonMultiplier(jackpots) * static_cast<double>(bet);
  // As a double, the greatest uint64_t rounds up to 2^64, which no longer fits, hence `>=`.
  // Converting a value that large would be undefined behavior.
  if (prize >= static_cast<double>(kMostCoins)) return kMostCoins;
  // Negative values and NaN fail this comparison and become 0, so they do not reach the cast
  // either.
  return prize > 0 ? static_cast<uint64_t>(prize) : 0;
}

}  // namespace slot
