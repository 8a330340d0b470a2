/*
 * Builds the desktop's services over one journal and hands them to a container. The constructor
 * makes them all at once, and binding then shares those same instances, except for the URL opener,
 * which waits for settings that only the container has.
 */
#include "platform/host/desktop_device.h"

#include "platform/assets/bundle.h"
#include "platform/di/container.h"

namespace platform {

// Members are initialised in the order of the header, so `prefs` exists by the time
// `DescribeDevice` reads it, and `push` by the time the body sets its token.
DesktopDevice::DesktopDevice(Reach reach, Ref<IFileSystem> files, Ref<IRandom> random, Ref<DeviceJournal> journal)
    : reach(reach),
      journal(journal),
      prefs(Make<FileKeyValueStore>(files)),
      info(Make<DeviceInfo>(DescribeDevice(reach, *prefs, *random))),
      screen(Make<DesktopScreen>(journal, reach)),
      crashLog(Make<DesktopCrashLog>(journal, reach)),
      store(Make<DesktopStore>(journal, files, random)) {
  // Stable for the device, like a real one, and it does not give away the id that logs the player in.
  push->token = Sha256("push " + info->uniqueId);
}

void DesktopDevice::BindServices(Container& container) const {
  container.BindInstance<IKeyValueStore>(prefs);
  container.BindInstance<DeviceInfo>(info);
  container.BindInstance<IScreen>(screen);
  // The lambda captures copies of the journal reference and the reach, not `this`, so it does not
  // depend on the device staying alive.
  container
      .BindFactory<IUrlOpener>([journal = journal, reach = reach](Container& from) {
        return Make<DesktopUrlOpener>(journal, from.Resolve<AppSettings>(), reach);
      })
      .Shared();
  container.BindInstance<ICrashLog>(crashLog);
  container.BindInstance<IStore>(store);
  container.BindInstance<IHaptics>(haptics);
  container.BindInstance<IPushService>(push);
  container.BindInstance<IMobileAnalytics>(analytics);
  container.BindInstance<IAttributionService>(attribution);
  container.BindInstance<ISocialService>(social);
}

}  // namespace platform
