/*
 * Keeps the in-app messaging configuration in session storage and preloads the pictures it names.
 * A fetch replaces the stored copy only when it succeeds. The preload reads that copy and never
 * fetches, so a fetch has to finish beforehand for new messages to be covered.
 */
#include "inapp/service.h"

namespace inapp {

Ref<const InAppMessagingDto> InAppMessagingService::GetFeatureConfigCached() const {
  const auto stored = storage->Data();
  return stored ? stored : Make<InAppMessagingDto>(InAppMessagingDto{.isFeatureAvailable = false});
}

Task<Ref<const InAppMessagingDto>> InAppMessagingService::GetFeatureConfig() {
  const auto result = co_await actions->Fetch<InAppMessagingDto>(GET_INAPP_CONFIG_ENDPOINT);
  if (!result) co_return nullptr;
  const auto configuration = Make<InAppMessagingDto>(*result);
  storage->UpdateStorage(configuration);
  co_return configuration;
}

Task<> InAppMessagingPreloadCommand::Run() {
  const auto configuration = service->GetFeatureConfigCached();
  if (!configuration->isFeatureAvailable) co_return;

  std::vector<ExternalAssetDto> current, remaining;
  for (const InAppMessageDto& message : configuration->inAppMessages) {
    auto& assets = message.IsInsideWindow(*clock) ? current : remaining;
    assets.insert(assets.end(), message.externalAssets.begin(), message.externalAssets.end());
  }
  co_await externalAssets->PreloadAllAssets(current, [this](float progress) { OnProgressChanged(progress); }, {});
  // Detached, so the command ends without waiting for these; with no progress callback, nothing
  // here calls back into a finished command.
  externalAssets->PreloadAllAssets(remaining, nullptr, {}).Detach();
}

}  // namespace inapp
