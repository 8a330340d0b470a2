#pragma once

#include <optional>
#include <string>

#include "core/providers/build_providers.h"
#include "platform/text/text_pairs.h"

namespace core {

struct TokenDto;
template <class T>
class ISessionStorage;

class IBackendTokenProvider : public virtual Object {
 public:
  /// The API token, once the start-up has fetched it. A secret: never log it.
  virtual std::optional<std::string> GetToken() const = 0;
};

/// Builds the headers and bodies of backend requests. Finish one chain with `Generate` before starting the next.
class IFormBuilder : public virtual Object {
 public:
  virtual IFormBuilder& BuildAppBuildVersion() = 0;
  virtual IFormBuilder& BuildAppVersion() = 0;
  virtual IFormBuilder& BuildAppToken() = 0;
  /// Adds nothing in a production build.
  virtual IFormBuilder& BuildBuildType() = 0;
  virtual IFormBuilder& BuildAppPublicId() = 0;
  virtual IFormBuilder& BuildAppUniqueId() = 0;
  /// Adds nothing while there is no API token.
  virtual IFormBuilder& BuildAuthorization() = 0;

  virtual TextPairs GetDefaultHeaders() = 0;
  /// The default fields, followed by the caller's own. Throws if a name repeats.
  virtual TextPairs GetDefaultBody(const TextPairs& ownFields = {}) = 0;

  /// What has been built so far; the builder starts anew.
  virtual TextPairs Generate() = 0;
};

class BackendTokenProvider : public IBackendTokenProvider {
 public:
  explicit BackendTokenProvider(Ref<ISessionStorage<TokenDto>> backendTokenStorage)
      : backendTokenStorage(std::move(backendTokenStorage)) {}

  std::optional<std::string> GetToken() const override;

 private:
  Ref<ISessionStorage<TokenDto>> backendTokenStorage;
};

class FormBuilder : public IFormBuilder {
 public:
  FormBuilder(Ref<IAppBuildConfigurationProvider> appBuildConfigurationProvider,
              Ref<IAppVersionProvider> appVersionProvider, Ref<IBackendTokenProvider> backendTokenProvider,
              Ref<IAppIdProvider> appIdProvider);

  IFormBuilder& BuildAppBuildVersion() override;
  IFormBuilder& BuildAppVersion() override;
  IFormBuilder& BuildAppToken() override;
  IFormBuilder& BuildBuildType() override;
  IFormBuilder& BuildAppPublicId() override;
  IFormBuilder& BuildAppUniqueId() override;
  IFormBuilder& BuildAuthorization() override;
  TextPairs GetDefaultHeaders() override;
  TextPairs GetDefaultBody(const TextPairs& ownFields) override;
  TextPairs Generate() override { return std::exchange(result, {}); }

 private:
  IFormBuilder& Add(std::string key, std::string value);

  Ref<IAppBuildConfigurationProvider> appBuildConfigurationProvider;
  Ref<IAppVersionProvider> appVersionProvider;
  Ref<IBackendTokenProvider> backendTokenProvider;
  Ref<IAppIdProvider> appIdProvider;
  TextPairs result;
};

}  // namespace core
