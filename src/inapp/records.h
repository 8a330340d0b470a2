#pragma once

#include <variant>

#include "core/records/external_content.h"
#include "core/rewards/rewards.h"
#include "core/triggers/triggers.h"
#include "inapp/prelude.h"
#include "platform/device/clock.h"

// The configuration of the in-app messages: popups that the backend describes completely. It is only ever read.

namespace inapp {

template <class T>
struct RectDto {
  T x{};  // from the popup's centre, y up
  T y{};
  T width{};  // 0 by 0 keeps the template's size
  T height{};

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
    field("width", width);
    field("height", height);
  }
};

enum class ElementRendererType { Default, Focused };

struct ElementRendererDto {
  std::string assetKey;  // of one of the message's external assets
  ElementRendererType type = ElementRendererType::Default;
  std::optional<RectDto<float>> container;

  void Fields(auto& field) {
    field("assetKey", assetKey);
    field("type", type);
    field("rect", container);
  }
};

struct TextRendererDto {
  std::string text;
  std::optional<RectDto<float>> container;

  void Fields(auto& field) {
    field("text", text);
    field("rect", container);
  }
};

/// A message's popup and, if it has one, its banner in the lobby.
struct InAppMessagePopupWithCTADto {
  std::optional<TextRendererDto> textRendererDto;
  std::optional<ElementRendererDto> backgroundRenderer;
  std::vector<ElementRendererDto> CTARenderer;
  std::vector<ElementRendererDto> CloseRenderer;
  std::optional<ElementRendererDto> bannerRenderer;
};

struct InAppMessagePopupDataDtoConvertor {
  static std::optional<InAppMessagePopupWithCTADto> ReadJson(const Json& json);
};

// What the call-to-action button does, besides closing the popup.

struct InAppMessageDummyActionData {};
struct InAppMessageOpenShopActionData {};
struct InAppMessageOpenPuzzleData {};

struct InAppMessageOpenInAppMessageData {
  std::string inAppMessageId;
};

struct InAppMessageOpenSlotData {
  std::string SlotId;
};

struct InAppMessagePurchaseActionData {
  std::string skuId;
  Rewards rewards;
};

using InAppMessageActionData =
    std::variant<InAppMessageDummyActionData, InAppMessageOpenShopActionData, InAppMessageOpenPuzzleData,
                 InAppMessageOpenInAppMessageData, InAppMessageOpenSlotData, InAppMessagePurchaseActionData>;

/// An unknown action is logged and read as the dummy.
struct InAppMessageActionDataConvertor {
  static InAppMessageActionData ReadJson(const Json& json);
};

struct InAppMessageDto {
  std::string id;
  int priority = 0;            // the lowest shows first
  uint64_t availableFrom = 0;  // Unix seconds
  uint64_t availableTo = 0;
  InAppMessageActionData actionData;
  std::vector<Ref<TriggerBase>> trigger;
  std::vector<ExternalAssetDto> externalAssets;
  std::optional<InAppMessagePopupWithCTADto> contentData;

  bool IsInsideWindow(const IClock& clock) const;

  /// The first asset with that key, or null.
  const ExternalAssetDto* FindAsset(std::string_view key) const;

  void Fields(auto& field) {
    field("id", id);
    field("priority", priority);
    field("availableFrom", availableFrom);
    field("availableTo", availableTo);
    field("inAppMessageActionData", actionData, InAppMessageActionDataConvertor{});
    field("inAppMessageActivationTriggers", trigger);
    field("externalAssets", externalAssets);
    field("contentData", contentData, InAppMessagePopupDataDtoConvertor{});
  }
};

struct InAppMessagingDto {
  bool isFeatureAvailable = true;
  std::vector<InAppMessageDto> inAppMessages;
  Json source;

  void Fields(auto& field) {
    field("isFeatureAvailable", isFeatureAvailable);
    field("inAppMessages", inAppMessages);
  }

  /// One unreadable message rejects the whole configuration.
  static InAppMessagingDto ReadJson(const Json& json);
  /// What it was read from, which is how the storage tells a change.
  Json WriteJson() const { return source; }
};

}  // namespace inapp
