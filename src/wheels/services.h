/*
 * Declares the services that talk to the backend for the wheels. The base class holds the
 * requests, the check of a spin's reply and the read of the balances, and asks its derived class
 * for the two endpoints. The free wheel needs nothing more than these. The royal one also reads
 * its offer from the storage that the base shares with it, and starts payments.
 */
#pragma once

#include "core/backend/actions.h"
#include "core/payments/payment_worker.h"
#include "wheels/records.h"

namespace wheels {

/// A wheel's contact with the backend. A failed request is logged, and gives a record that holds only the error.
class IWheelOfFortuneService : public virtual Object {
 public:
  /// Stores nothing.
  virtual Task<WheelOfFortuneConfigActionDataDto> GetWheelOfFortuneConfigDto() = 0;
  /// One spin.
  virtual Task<WheelOFFortuneCollectActionDataDto> TryToCollect() = 0;
  /// As it is stored at the end of the frame.
  virtual Task<BalancesDto> GetUserBalance() = 0;
};

class IFreeWheelOfFortuneService : public virtual IWheelOfFortuneService {};

class IRoyalWheelOfFortuneService : public virtual IWheelOfFortuneService {
 public:
  // Adds no spin to the stored data by itself as far as callers may assume: they confirm with
  // `GetInitializeDto` that the bought spin has arrived.
  virtual Task<bool> TryPurchaseSpin(std::string place) = 0;
  /// As it is stored a frame from now.
  virtual Task<RoyalWheelOfFortuneInitializeDto> GetInitializeDto() = 0;
};

class BaseWheelOfFortuneService : public virtual IWheelOfFortuneService {
 public:
  // Takes the actions first, though `storage` is declared and so initialised first. The two don't
  // depend on each other.
  BaseWheelOfFortuneService(Ref<BackendActions> actions, Ref<ISessionStorage<UserDataDto>> storage)
      : storage(std::move(storage)), actions(std::move(actions)) {}

  Task<WheelOfFortuneConfigActionDataDto> GetWheelOfFortuneConfigDto() override;
  Task<WheelOFFortuneCollectActionDataDto> TryToCollect() override;
  Task<BalancesDto> GetUserBalance() override;

 protected:
  // Protected, because the royal service reads the product and the offer from it.
  Ref<ISessionStorage<UserDataDto>> storage;

 private:
  // Asked for at each request, and never from the constructor, where a call to a pure virtual
  // method would be undefined.
  virtual std::string GetConfigEndpoint() const = 0;
  // Also names the request in the log when a reply is incomplete.
  virtual std::string CollectEndpoint() const = 0;

  // Private, so derived classes reach the backend through the methods above and can't skip the
  // check of a spin's reply.
  Ref<BackendActions> actions;
};

class FreeWheelOfFortuneService final : public BaseWheelOfFortuneService, public IFreeWheelOfFortuneService {
 public:
  using BaseWheelOfFortuneService::BaseWheelOfFortuneService;

 private:
  // The two endpoints have to belong to the same wheel, since a spin's `sectorOffset` counts into
  // the wedges of this config.
  std::string GetConfigEndpoint() const override { return "games-slots/wheel/get-free-wheel-config"; }
  std::string CollectEndpoint() const override { return "games-slots/wheel/spin-free-wheel"; }
};

class RoyalWheelOfFortuneService final : public BaseWheelOfFortuneService, public IRoyalWheelOfFortuneService {
 public:
  RoyalWheelOfFortuneService(Ref<BackendActions> actions, Ref<ISessionStorage<UserDataDto>> storage,
                             Ref<IPaymentWorker> paymentWorker, Ref<IAppDebugProvider> debug);

  Task<bool> TryPurchaseSpin(std::string place) override;
  Task<RoyalWheelOfFortuneInitializeDto> GetInitializeDto() override;

 private:
  std::string GetConfigEndpoint() const override { return "games-slots/wheel/get-premium-wheel-config"; }
  std::string CollectEndpoint() const override { return "games-slots/wheel/spin-premium-wheel"; }

  // Used for purchases alone, as is `debug`. A spin that is already bought needs neither.
  Ref<IPaymentWorker> paymentWorker;
  Ref<IAppDebugProvider> debug;
};

}  // namespace wheels
