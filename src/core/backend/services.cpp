/*
 * Fetches the API token, the user data, the app info and the external content from the backend. A
 * service makes the request and gives a record or null; a manager calls its service and puts the
 * record into session storage. The token's service talks to `IBackendApiWorker` directly, while
 * the other services go through `BackendActions`. External content has a service but no manager
 * here, so this code does not store it.
 */
#include "core/backend/services.h"

#include "core/backend/api_worker.h"
#include "core/backend/form_builder.h"

namespace core {
namespace {

constexpr char GET_TOKEN_ENDPOINT[] = "user-v1/user/get-token";
constexpr char GET_USER_DATA_ENDPOINT[] = "games-slots/user/get-user-data";
constexpr char GET_APPINFO_ENDPOINT[] = "games-slots/slot/get-app-info";
constexpr char GET_EXTERNAL_CONTENT_ENDPOINT[] = "games-slots/slot/get-app-ui-config";

using EngineLoggedActions = WithId<BackendActions, BackendActions::Reporting::EngineLog>;

// The parameters are taken by value because a coroutine's frame keeps its own copies. The services
// return this task without awaiting it, so a reference to the temporary string made from the
// endpoint would dangle once the task is suspended.
template <class T>
Task<Ref<const T>> FetchRecord(Ref<BackendActions> actions, std::string path) {
  // A fetch without a value becomes a null record, which is what the managers test for.
  co_return (co_await actions->Fetch<Ref<const T>>(path)).value_or(nullptr);
}

// Builds its headers by hand instead of with `GetDefaultHeaders`: this request obtains the API
// token, so it carries no authorization, and it sends no APP-TOKEN either. Its body also adds the
// unique id, which the default body lacks.
class BackendAppTokenService : public IBackendAppTokenService {
 public:
  BackendAppTokenService(Ref<IFormBuilder> formBuilder, Ref<IBackendApiWorker> backendApiWorker)
      : formBuilder(std::move(formBuilder)), backendApiWorker(std::move(backendApiWorker)) {}

  Task<Ref<const TokenDto>> GetToken() override {
    // The order of the handlers matters: the first that matches runs, so the one for decoding
    // errors has to stay above the general one, which logs the error's own text.
    try {
      // `Generate` empties the builder, so the body on the next line starts without these headers.
      const TextPairs headers = formBuilder->BuildAppBuildVersion().BuildAppVersion().BuildBuildType().Generate();
      const TextPairs body = formBuilder->BuildAppPublicId().BuildAppUniqueId().Generate();
      const auto reply =
          co_await backendApiWorker->SendPostRequest<BackendTokenResponse>(GET_TOKEN_ENDPOINT, headers, body);
      if (reply.success) co_return reply.data;
    } catch (const JsonError&) {
      // A decoding error quotes the text at fault, which here may be the token.
      LogError(DescribeRequestFailure(GET_TOKEN_ENDPOINT, "the reply cannot be read"));
    } catch (const std::exception& error) {
      LogError(DescribeRequestFailure(GET_TOKEN_ENDPOINT, error.what()));
    }
    co_return nullptr;
  }

 private:
  Ref<IFormBuilder> formBuilder;
  Ref<IBackendApiWorker> backendApiWorker;
};

class BackendAppTokenManager : public IBackendAppTokenManager {
 public:
  BackendAppTokenManager(Ref<IBackendAppTokenService> backendAppTokenService,
                         Ref<ISessionStorage<TokenDto>> backendTokenStorage, Ref<IBackendTokenProvider> tokenProvider)
      : backendAppTokenService(std::move(backendAppTokenService)),
        backendTokenStorage(std::move(backendTokenStorage)),
        tokenProvider(std::move(tokenProvider)) {}

  Task<std::optional<std::string>> GetToken() override {
    // `BackendTokenProvider` reads the session storage written here, so the answer below reflects
    // the reply. A null reply is stored too; it leaves the provider without a token, and the next
    // call asks again.
    if (!tokenProvider->GetToken()) backendTokenStorage->UpdateStorage(co_await backendAppTokenService->GetToken());
    co_return tokenProvider->GetToken();
  }

 private:
  Ref<IBackendAppTokenService> backendAppTokenService;
  Ref<ISessionStorage<TokenDto>> backendTokenStorage;
  Ref<IBackendTokenProvider> tokenProvider;
};

class BackendUserDataService : public IBackendUserDataService {
 public:
  // The id in the parameter's type picks the `BackendActions` made with an engine log worker; the
  // field keeps it as a plain reference.
  explicit BackendUserDataService(EngineLoggedActions actions) : actions(std::move(actions)) {}

  Task<Ref<const UserDataDto>> GetUserData() override {
    const auto result = co_await actions->Fetch(GET_USER_DATA_ENDPOINT);
    // A fetch can count as successful and still bring no user data, so that case is logged here.
    if (result && !result.userData) actions->LogFailure(GET_USER_DATA_ENDPOINT, "the reply has no user data");
    co_return result.userData;
  }

 private:
  Ref<BackendActions> actions;
};

class BackendUserDataManager : public IBackendUserDataManager {
 public:
  BackendUserDataManager(Ref<IBackendUserDataService> backendUserDataService,
                         Ref<ISessionStorage<UserDataDto>> backendUserDataStorage)
      : backendUserDataService(std::move(backendUserDataService)),
        backendUserDataStorage(std::move(backendUserDataStorage)) {}

  Task<Ref<const UserDataDto>> GetUserData() override {
    const auto userData = co_await backendUserDataService->GetUserData();
    if (userData) backendUserDataStorage->UpdateStorage(userData);
    co_return userData;
  }

 private:
  Ref<IBackendUserDataService> backendUserDataService;
  Ref<ISessionStorage<UserDataDto>> backendUserDataStorage;
};

class BackendAppInfoService : public IBackendAppInfoService {
 public:
  explicit BackendAppInfoService(EngineLoggedActions actions) : actions(std::move(actions)) {}

  Task<Ref<const AppInfoDto>> GetAppInfoDto() override {
    return FetchRecord<AppInfoDto>(actions, GET_APPINFO_ENDPOINT);
  }

 private:
  Ref<BackendActions> actions;
};

class BackendAppInfoManager : public IBackendAppInfoManager {
 public:
  BackendAppInfoManager(Ref<IBackendAppInfoService> appInfoService, Ref<ISessionStorage<AppInfoDto>> appInfoStorage)
      : appInfoService(std::move(appInfoService)), appInfoStorage(std::move(appInfoStorage)) {}

  Task<> RefreshAppInfo() override {
    if (const auto appInfo = co_await appInfoService->GetAppInfoDto()) appInfoStorage->UpdateStorage(appInfo);
  }

 private:
  Ref<IBackendAppInfoService> appInfoService;
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
};

class BackendExternalContentService : public IBackendExternalContentService {
 public:
  explicit BackendExternalContentService(EngineLoggedActions actions) : actions(std::move(actions)) {}

  Task<Ref<const ExternalContentDto>> GetExternalContentDto() override {
    return FetchRecord<ExternalContentDto>(actions, GET_EXTERNAL_CONTENT_ENDPOINT);
  }

 private:
  Ref<BackendActions> actions;
};

}  // namespace

void BindBackendServices(Container& container) {
  container.Bind<IBackendAppTokenManager, BackendAppTokenManager>().Shared();
  container.Bind<IBackendAppTokenService, BackendAppTokenService>().Shared();
  container.Bind<IBackendUserDataManager, BackendUserDataManager>().Shared();
  container.Bind<IBackendUserDataService, BackendUserDataService>().Shared();
  container.Bind<IBackendAppInfoManager, BackendAppInfoManager>();
  container.Bind<IBackendAppInfoService, BackendAppInfoService>();
  container.Bind<IBackendExternalContentService, BackendExternalContentService>();
}

}  // namespace core
