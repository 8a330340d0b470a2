#pragma once

#include "inapp/service.h"

namespace inapp {

/// A message that is complete, with the pictures and places that it is shown with.
struct InAppWithCtaDataEntity {
  std::string Id;
  std::vector<Ref<TriggerBase>> Trigger;
  InAppMessageActionData ClickAction;
  std::string Text;
  RectDto<float> TextContainer;
  ExternalAssetDto BackgroundAsset;
  ExternalAssetDto CtaButtonAsset;
  RectDto<float> CtaContainer;
  ExternalAssetDto CloseButtonAsset;
  RectDto<float> CloseContainer;
};

/// Chooses among the messages of the stored configuration. One that is incomplete is logged and left out.
class IInappMessagingManager : public virtual Object {
 public:
  /// Those inside their window, in the order of display.
  virtual std::vector<InAppWithCtaDataEntity> GetAllAvailablePopups() const = 0;
  virtual std::optional<InAppWithCtaDataEntity> GetById(std::string_view id) const = 0;
};

class InAppMessagingManager final : public IInappMessagingManager {
 public:
  InAppMessagingManager(Ref<IInappMessagingService> service, Ref<IClock> clock)
      : service(std::move(service)), clock(std::move(clock)) {}

  std::vector<InAppWithCtaDataEntity> GetAllAvailablePopups() const override;
  std::optional<InAppWithCtaDataEntity> GetById(std::string_view id) const override;

 private:
  static std::optional<InAppWithCtaDataEntity> Build(const InAppMessageDto& message);

  Ref<IInappMessagingService> service;
  Ref<IClock> clock;
};

}  // namespace inapp
