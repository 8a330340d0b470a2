/*
 * Collects name and value pairs in one list, `result`, which headers and bodies share. The
 * building methods append through `Add`, which refuses a repeated name, and they return the
 * builder so that calls chain. `Generate` hands the list over and leaves it empty; the pairs of a
 * chain that was not finished would turn up in the next one.
 */
#include "core/backend/form_builder.h"

#include <stdexcept>

#include "core/records/envelope.h"
#include "core/storage/session_storage.h"

namespace core {

std::optional<std::string> BackendTokenProvider::GetToken() const {
  // A missing record and an empty `apiToken` both count as no token, so `BuildAuthorization` does
  // not send "Bearer " with nothing after it.
  const auto token = backendTokenStorage->Data();
  return token && !token->apiToken.empty() ? std::optional(token->apiToken) : std::nullopt;
}

FormBuilder::FormBuilder(Ref<IAppBuildConfigurationProvider> appBuildConfigurationProvider,
                         Ref<IAppVersionProvider> appVersionProvider, Ref<IBackendTokenProvider> backendTokenProvider,
                         Ref<IAppIdProvider> appIdProvider)
    : appBuildConfigurationProvider(std::move(appBuildConfigurationProvider)),
      appVersionProvider(std::move(appVersionProvider)),
      backendTokenProvider(std::move(backendTokenProvider)),
      appIdProvider(std::move(appIdProvider)) {}

IFormBuilder& FormBuilder::BuildAppBuildVersion() {
  return Add("APP-BUILD", appVersionProvider->GetAppBuildVersion());
}

IFormBuilder& FormBuilder::BuildAppVersion() {
  return Add("APP-VERSION", appVersionProvider->GetAppVersion());
}

IFormBuilder& FormBuilder::BuildAppToken() {
  return Add("APP-TOKEN", appBuildConfigurationProvider->GetAppToken());
}

IFormBuilder& FormBuilder::BuildBuildType() {
  // Giving back `*this` keeps the chain going when there is nothing to add.
  return appBuildConfigurationProvider->GetAppBuildType() == AppBuildType::Debug ? Add("APP-DEV", "true") : *this;
}

IFormBuilder& FormBuilder::BuildAppPublicId() {
  return Add("appPublicId", appIdProvider->GetAppPublicId());
}

IFormBuilder& FormBuilder::BuildAppUniqueId() {
  return Add("androidDID", appIdProvider->GetAppUniqueId());
}

IFormBuilder& FormBuilder::BuildAuthorization() {
  const auto token = backendTokenProvider->GetToken();
  return token ? Add("Authorization", "Bearer " + *token) : *this;
}

TextPairs FormBuilder::GetDefaultHeaders() {
  return BuildAppBuildVersion().BuildAppVersion().BuildBuildType().BuildAppToken().BuildAuthorization().Generate();
}

TextPairs FormBuilder::GetDefaultBody(const TextPairs& ownFields) {
  // Goes in first, so a caller's own field named `appPublicId` makes `Add` throw. Own fields a and
  // b give the order appPublicId, a, b.
  BuildAppPublicId();
  for (const auto& [key, value] : ownFields) Add(key, value);
  return Generate();
}

IFormBuilder& FormBuilder::Add(std::string key, std::string value) {
  if (FindValue(result, key)) {
    result.clear();  // the broken chain must not spoil the next request
    throw std::invalid_argument("The form already has the field " + key);
  }
  result.emplace_back(std::move(key), std::move(value));
  return *this;
}

}  // namespace core
