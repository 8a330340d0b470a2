/*
 * Declares the set of desktop services that share one journal, held as public members so that the
 * owner can reach the concrete types behind the interfaces.
 */
#pragma once

#include "platform/device/desktop_services.h"
#include "platform/device/desktop_store.h"
#include "platform/host/outside.h"

namespace platform {

/// The desktop's services for one run of the game, around one journal.
class DesktopDevice : public IDevice {
 public:
  DesktopDevice(Reach reach, Ref<IFileSystem> files, Ref<IRandom> random,
                Ref<DeviceJournal> journal = Make<DeviceJournal>());

  void BindServices(Container& container) const override;

  const Reach reach;
  // Has to stay above the services: the default initialisers below read this member.
  const Ref<DeviceJournal> journal;
  // Has to stay above `info`, which is described from it during construction.
  const Ref<IKeyValueStore> prefs;
  const Ref<DeviceInfo> info;
  const Ref<DesktopScreen> screen;
  const Ref<DesktopCrashLog> crashLog;
  const Ref<DesktopStore> store;
  const Ref<DesktopHaptics> haptics = Make<DesktopHaptics>(journal);
  const Ref<DesktopPushService> push = Make<DesktopPushService>(journal);
  const Ref<DesktopAnalytics> analytics = Make<DesktopAnalytics>(journal);
  const Ref<DesktopAttribution> attribution = Make<DesktopAttribution>(journal);
  const Ref<DesktopSocialService> social = Make<DesktopSocialService>(journal);
};

}  // namespace platform
