/*
 * Turns the stored configuration into popups that are ready to show. Messages are filtered by
 * their window, sorted by priority and then checked and copied by Build, which turns down
 * incomplete ones. A lookup by id searches the same list, so a message that is out of its window
 * or incomplete cannot be found that way either. Nothing is kept between calls.
 */
#include "inapp/manager.h"

#include <algorithm>

namespace inapp {
namespace {

// The pointer leads into the given vector. Renderers of another type, such as Focused, are passed
// over.
const ElementRendererDto* FirstDefault(const std::vector<ElementRendererDto>& renderers) {
  const auto renderer = std::ranges::find(renderers, ElementRendererType::Default, &ElementRendererDto::type);
  return renderer == renderers.end() ? nullptr : &*renderer;
}

}  // namespace

std::vector<InAppWithCtaDataEntity> InAppMessagingManager::GetAllAvailablePopups() const {
  const auto configuration = service->GetFeatureConfigCached();
  std::vector<const InAppMessageDto*> current;
  for (const InAppMessageDto& message : configuration->inAppMessages) {
    if (message.IsInsideWindow(*clock)) current.push_back(&message);
  }
  // Stable, so equal priorities keep the order of the configuration: priorities 2, 1, 2 give the
  // second message, then the first, then the third.
  std::ranges::stable_sort(current, {}, &InAppMessageDto::priority);

  std::vector<InAppWithCtaDataEntity> popups;
  for (const InAppMessageDto* message : current) {
    if (auto popup = Build(*message)) {
      popups.push_back(std::move(*popup));
    } else {
      LogError("In-app message " + message->id + " lacks its content, a renderer, a rect or an asset");
    }
  }
  return popups;
}

std::optional<InAppWithCtaDataEntity> InAppMessagingManager::GetById(std::string_view id) const {
  // Builds the whole list for one lookup, so incomplete messages are logged here too. If an id
  // occurs twice, the first in display order wins.
  const auto popups = GetAllAvailablePopups();
  const auto popup = std::ranges::find(popups, id, &InAppWithCtaDataEntity::Id);
  return popup == popups.end() ? std::nullopt : std::optional(*popup);
}

std::optional<InAppWithCtaDataEntity> InAppMessagingManager::Build(const InAppMessageDto& message) {
  if (!message.contentData || !message.contentData->backgroundRenderer) return std::nullopt;
  const InAppMessagePopupWithCTADto& content = *message.contentData;
  const ElementRendererDto* cta = FirstDefault(content.CTARenderer);
  const ElementRendererDto* close = FirstDefault(content.CloseRenderer);
  // Both buttons need a rect, whereas the background needs none because the template places it.
  if (!cta || !cta->container || !close || !close->container) return std::nullopt;

  const TextRendererDto text = content.textRendererDto.value_or(TextRendererDto{});
  // Text is optional: a missing renderer or an empty text passes without a rect, but a text with
  // no place to go rejects the message.
  if (!text.text.empty() && !text.container) return std::nullopt;

  const ExternalAssetDto* backgroundAsset = message.FindAsset(content.backgroundRenderer->assetKey);
  const ExternalAssetDto* ctaAsset = message.FindAsset(cta->assetKey);
  const ExternalAssetDto* closeAsset = message.FindAsset(close->assetKey);
  if (!backgroundAsset || !ctaAsset || !closeAsset) return std::nullopt;

  InAppWithCtaDataEntity popup{.Id = message.id,
                               .Trigger = message.trigger,
                               .ClickAction = message.actionData,
                               .Text = text.text,
                               .TextContainer = text.container.value_or(RectDto<float>{}),
                               .BackgroundAsset = *backgroundAsset,
                               .CtaButtonAsset = *ctaAsset,
                               .CtaContainer = *cta->container,
                               .CloseButtonAsset = *closeAsset,
                               .CloseContainer = *close->container};
  // ShowByTrigger dereferences each trigger, so nulls must go. A message left without triggers can
  // still be shown by id.
  std::erase(popup.Trigger, nullptr);
  return popup;
}

}  // namespace inapp
