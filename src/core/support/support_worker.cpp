#include "core/support/support_worker.h"

#include "platform/net/url.h"

namespace core {

SupportWorker::SupportWorker(Ref<IAppIdProvider> appIdProvider, Ref<AppSettings> settings, Ref<DeviceInfo> device,
                             Ref<IUrlOpener> urlOpener)
    : appIdProvider(std::move(appIdProvider)),
      settings(std::move(settings)),
      device(std::move(device)),
      urlOpener(std::move(urlOpener)) {}

void SupportWorker::SendMailToSupport(const SupportEntity& entity) {
  urlOpener->OpenUrl("mailto:" + settings->supportAddress + "?subject=" + EscapeUrl(entity.Subject) +
                     "&body=" + EscapeUrl(ComposeBody(entity)));
}

std::string SupportWorker::ComposeBody(const SupportEntity& entity) const {
  std::string body;
  const auto addLine = [&body](const std::string& line) { body += line + "\n"; };
  addLine(entity.IntroMessage);
  addLine("");
  addLine("DO NOT REMOVE/CHANGE THIS PART");
  addLine("Model: " + device->model);
  addLine("App unique id : " + appIdProvider->GetAppUniqueId());
  addLine("OS: " + device->operatingSystem);
  addLine(settings->buildType == AppBuildType::Debug ? "This is development build!!" : "This is production build!!");
  for (const auto& [key, value] : entity.AdditionalFields) addLine(key + " : " + value);
  return body;
}

}  // namespace core
