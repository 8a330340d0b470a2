#pragma once

#include "core/popups/popup_view_manager.h"
#include "core/records/app_info.h"
#include "core/triggers/triggers.h"
#include "framework/numbers/number_formatter.h"
#include "offers/offer_loaders.h"

namespace offers {

struct SpecialOfferPopupDto {
  uint64_t winAmount = 0;
  std::string sku;
};

using SpecialOfferPopupData = SpecialOfferPopupDto;

class ISpecialOfferPopupService : public virtual Object {
 public:
  /// Fails if the variant has no offer, or its offer no coins.
  virtual Task<SpecialOfferPopupDto> GetSpecialOfferPopupDto() = 0;
};

/// The product and the first coin prize of a variant's offer.
SpecialOfferPopupDto ReadOffer(const std::optional<SpecialOfferConfigDto>& config);

/// Reads the variant whose record in the stored app info is `kConfig`.
template <auto kConfig>
class SpecialOfferPopupService final : public ISpecialOfferPopupService {
 public:
  explicit SpecialOfferPopupService(Ref<ISessionStorage<AppInfoDto>> appInfoStorage)
      : appInfoStorage(std::move(appInfoStorage)) {}

  Task<SpecialOfferPopupDto> GetSpecialOfferPopupDto() override {
    co_return ReadOffer(appInfoStorage->DataOrEmpty()->specialOfferConfigDto.*kConfig);
  }

 private:
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
};

using PuzzleSpecialOfferPopupService = SpecialOfferPopupService<&SpecialOfferAppInfoConfigDto::puzzlesConfigDto>;
using DefaultSpecialOfferPopupService = SpecialOfferPopupService<&SpecialOfferAppInfoConfigDto::defaultConfigDto>;

class ISpecialOfferPopupManager : public virtual Object {
 public:
  virtual Task<SpecialOfferPopupData> GetSpecialOfferPopupData() = 0;
};

class SpecialOfferPopupManager final : public ISpecialOfferPopupManager {
 public:
  explicit SpecialOfferPopupManager(Ref<ISpecialOfferPopupService> popupService)
      : popupService(std::move(popupService)) {}

  Task<SpecialOfferPopupData> GetSpecialOfferPopupData() override { return popupService->GetSpecialOfferPopupDto(); }

 private:
  Ref<ISpecialOfferPopupService> popupService;
};

class ISpecialOfferPopupViewManager : public virtual Object {
 public:
  /// Opens on top of any popup. Completes once it shows or has been given up; a failure is logged.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
  /// Completes when the latest showing has ended.
  virtual Task<> WaitForClose() = 0;
  /// Shows the popup if the shop was closed without a purchase.
  virtual Task<> HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) = 0;
};

/// The offer popup's controller. It leaves the purchase to the shop.
class SpecialOfferPopupViewManager final : public ViewManagerPopupBase, public ISpecialOfferPopupViewManager {
 public:
  SpecialOfferPopupViewManager(Ref<IEventBus> eventBus, Ref<ISpecialOfferPopupLoader> loader,
                               Ref<ISpecialOfferPopupManager> manager, Ref<INumberFormatter> numberFormatter,
                               Ref<IAppDebugProvider> appDebugProvider);

  Task<> ShowPopup(CancellationToken token) override;
  Task<> WaitForClose() override { return WaitForDeInitialize(); }
  Task<> HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) override;

 private:
  Task<> OpenOffer(CancellationToken token);

  Ref<ISpecialOfferPopupLoader> loader;
  Ref<ISpecialOfferPopupManager> manager;
  Ref<INumberFormatter> numberFormatter;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace offers
