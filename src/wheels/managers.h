/*
 * Declares the managers that stand between the wheels' services and their view managers, with the
 * plain structs they hand over. The shared base does the reading and the spinning for the free and
 * the royal wheel, and gets its service from the derived constructor. The interfaces inherit
 * virtually, so that a final class joins the base's methods and its own interface in a single
 * `IWheelOfFortuneManager`. The royal manager alone deals with offers and purchases.
 */
#pragma once

#include "core/rewards/rewards.h"
#include "framework/numbers/number_formatter.h"
#include "wheels/services.h"

// From the backend's records to what the wheels' popups show.

namespace wheels {

struct WheelOfFortuneViewEntity {
  struct SectorEntity {
    std::string text;
    // A key for the colour config, not a colour value.
    std::string colorName;
    bool isMaxPrize = false;
  };

  std::vector<SectorEntity> sectors;
  WheelOfFortuneBalanceData balanceData;
  std::string maxAmountText;
};

/// A failed spin sets nothing but `isInvalidBalance`.
struct WheelOFFortuneCollectEntity {
  // Makes the view turn the wheel back to its start, besides enabling the button.
  bool isInvalidBalance = false;
  bool isSuccess = false;
  // Counts from 0 in the order of `WheelOfFortuneViewEntity::sectors`, which follows the config's
  // wedges. The view checks the range before it uses this.
  int sectorOffset = 0;
  bool isRespin = false;
  WheelOfFortuneBalanceData balancesBefore;
  WheelOfFortuneBalanceData balancesAfter;
  // Null after a failed spin, so `isSuccess` has to be checked before this is used.
  Ref<IReward> reward;
  bool isMaxBonus = false;
};

struct RoyalWheelOfFortuneInitializeEntity {
  // True for a waiting spin as well as for one on sale, so `instantSpin` implies it.
  bool hasOpportunityToSpin = false;
  bool instantSpin = false;  // a bought spin is waiting
  float price = 0;
};

class IWheelOfFortuneManager : public virtual Object {
 public:
  /// Fails unless the backend sends sectors that each have a prize.
  virtual Task<WheelOfFortuneViewEntity> GetWheelOfFortuneViewEntity() = 0;
  // Spends a spin. A refusal by the backend comes back with `isSuccess` false, not as an
  // exception.
  virtual Task<WheelOFFortuneCollectEntity> TryToCollect() = 0;
};

class IFreeWheelOfFortuneManager : public virtual IWheelOfFortuneManager {};

class IRoyalWheelOfFortuneManager : public virtual IWheelOfFortuneManager {
 public:
  virtual Task<RoyalWheelOfFortuneInitializeEntity> GetInitializeEntity() = 0;
  // False without any payment when no spin is left to buy. Otherwise the service's answer is
  // passed on.
  virtual Task<bool> Purchase(std::string place) = 0;
  /// Whether a spin needs no purchase.
  virtual Task<bool> IsFreeSpins() = 0;
};

using ShortFormatter = WithId<INumberFormatter, NumberFormatterType::Short>;

class BaseWheelOfFortuneManager : public virtual IWheelOfFortuneManager {
 public:
  Task<WheelOfFortuneViewEntity> GetWheelOfFortuneViewEntity() override;
  Task<WheelOFFortuneCollectEntity> TryToCollect() override;

 protected:
  // Protected, as the class serves only as a base for the wheels' own managers.
  BaseWheelOfFortuneManager(Ref<IWheelOfFortuneService> service, Ref<INumberFormatter> numberFormatter)
      : service(std::move(service)), numberFormatter(std::move(numberFormatter)) {}

 private:
  Ref<IWheelOfFortuneService> service;
  Ref<INumberFormatter> numberFormatter;
};

class FreeWheelOfFortuneManager final : public BaseWheelOfFortuneManager, public IFreeWheelOfFortuneManager {
 public:
  FreeWheelOfFortuneManager(Ref<IFreeWheelOfFortuneService> service, ShortFormatter numberFormatter)
      : BaseWheelOfFortuneManager(std::move(service), std::move(numberFormatter)) {}
};

class RoyalWheelOfFortuneManager final : public BaseWheelOfFortuneManager, public IRoyalWheelOfFortuneManager {
 public:
  // `service` is copied to the base and not moved, because `royalService` is set from it
  // afterwards.
  RoyalWheelOfFortuneManager(Ref<IRoyalWheelOfFortuneService> service, ShortFormatter numberFormatter)
      : BaseWheelOfFortuneManager(service, std::move(numberFormatter)), royalService(service) {}

  /// Without a bought spin it fails, and asks the backend nothing.
  Task<WheelOFFortuneCollectEntity> TryToCollect() override;
  Task<RoyalWheelOfFortuneInitializeEntity> GetInitializeEntity() override;
  Task<bool> Purchase(std::string place) override;
  Task<bool> IsFreeSpins() override;

 private:
  // The same object as the base's private `service`, kept under the type that knows the offer and
  // the purchase.
  Ref<IRoyalWheelOfFortuneService> royalService;
};

}  // namespace wheels
