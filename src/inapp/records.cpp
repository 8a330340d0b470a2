/*
 * Reads the in-app configuration from JSON and answers a message's questions about its window and
 * its assets. Popup content and button actions have converters of their own, because lists are cut
 * to their first entry there and the action's name selects the variant.
 */
#include "inapp/records.h"

#include <algorithm>

#include "core/records/from_fields.h"
#include "framework/time/time_helper.h"

namespace inapp {
namespace {

// Converts the whole array although only the first entry is kept; an empty array gives nullopt.
template <class Renderer>
std::optional<Renderer> ReadFirst(const Json& array) {
  const auto all = FromJson<std::vector<Renderer>>(array);
  return all.empty() ? std::nullopt : std::optional(all.front());
}

}  // namespace

std::optional<InAppMessagePopupWithCTADto> InAppMessagePopupDataDtoConvertor::ReadJson(const Json& json) {
  // Looked up with Find because a message may come without a banner. The button lists below stay
  // whole, as the manager picks the default renderer from them.
  const Json* banner = json.Find("bannerRenderer");
  return InAppMessagePopupWithCTADto{.textRendererDto = ReadFirst<TextRendererDto>(json["textRenderers"]),
                                     .backgroundRenderer = ReadFirst<ElementRendererDto>(json["backgroundRenderer"]),
                                     .CTARenderer = FromJson<std::vector<ElementRendererDto>>(json["ctaRenderer"]),
                                     .CloseRenderer = FromJson<std::vector<ElementRendererDto>>(json["closeRenderer"]),
                                     .bannerRenderer = banner ? ReadFirst<ElementRendererDto>(*banner) : std::nullopt};
}

// For example, action "openSlot" with openSlotId "7" gives InAppMessageOpenSlotData holding "7".
InAppMessageActionData InAppMessageActionDataConvertor::ReadJson(const Json& json) {
  const std::string action = json["action"].ToText();
  if (action == "openInApp") return InAppMessageOpenInAppMessageData{json["inAppMessageId"].ToText()};
  if (action == "openPaymentShop") return InAppMessageOpenShopActionData{};
  if (action == "openPuzzle") return InAppMessageOpenPuzzleData{};
  if (action == "openSlot") return InAppMessageOpenSlotData{json["openSlotId"].ToText()};
  if (action == "openOffer") {
    // The list may also come as a text that holds it.
    const Json reward = Json::Parse(json["reward"].ToText());
    return InAppMessagePurchaseActionData{json["offerId"].ToText(), RewardsConverter::ReadJson(reward)};
  }
  LogError("Can't cast in app message " + action);
  // With the dummy the message still shows, and its button just closes it.
  return InAppMessageDummyActionData{};
}

bool InAppMessageDto::IsInsideWindow(const IClock& clock) const {
  return TimeHelper::IsAvailable(clock, availableFrom, availableTo);
}

// The pointer leads into externalAssets, so it must not outlive the message.
const ExternalAssetDto* InAppMessageDto::FindAsset(std::string_view key) const {
  const auto asset = std::ranges::find(externalAssets, key, &ExternalAssetDto::key);
  return asset == externalAssets.end() ? nullptr : &*asset;
}

InAppMessagingDto InAppMessagingDto::ReadJson(const Json& json) {
  auto configuration = FromFields<InAppMessagingDto>(json);
  // Fields does not list `source`, so it is set by hand; without this WriteJson would not return
  // what was read, and the storage could not tell a change.
  configuration.source = json;
  return configuration;
}

}  // namespace inapp
