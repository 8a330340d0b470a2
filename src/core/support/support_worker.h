#pragma once

#include <string>

#include "core/providers/build_providers.h"
#include "platform/text/text_pairs.h"

namespace core {

struct SupportEntity {
  std::string Subject;
  std::string IntroMessage;    // the first line, for the player to replace
  TextPairs AdditionalFields;  // a line each
};

class ISupportWorker : public virtual Object {
 public:
  /// Opens a prepared mail in the player's mail program. The game itself sends nothing.
  virtual void SendMailToSupport(const SupportEntity& entity) = 0;
};

/// Adds the facts that support needs to find the player.
class SupportWorker : public ISupportWorker {
 public:
  SupportWorker(Ref<IAppIdProvider> appIdProvider, Ref<AppSettings> settings, Ref<DeviceInfo> device,
                Ref<IUrlOpener> urlOpener);

  void SendMailToSupport(const SupportEntity& entity) override;

 private:
  std::string ComposeBody(const SupportEntity& entity) const;

  Ref<IAppIdProvider> appIdProvider;
  Ref<AppSettings> settings;
  Ref<DeviceInfo> device;
  Ref<IUrlOpener> urlOpener;
};

}  // namespace core
