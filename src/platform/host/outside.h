#pragma once

#include "platform/audio/audio_output.h"
#include "platform/device/app_settings.h"
#include "platform/device/background_work.h"
#include "platform/device/clock.h"
#include "platform/device/file_system.h"
#include "platform/device/random.h"
#include "platform/net/http.h"
#include "platform/text/culture.h"
#include "platform/ui/registration.h"

namespace platform {

class Container;

/// One kind of machine.
class IDevice : public virtual Object {
 public:
  /// Binds `DeviceInfo`, `IKeyValueStore`, `IStore`, and the interfaces of device.h and online_services.h.
  virtual void BindServices(Container& container) const = 0;
};

/// All that the game can reach beyond its own memory. Nothing else tells a real run from a simulated one.
struct Outside {
  Ref<AppSettings> settings;
  Ref<IClock> clock;
  Ref<IRandom> random;
  Ref<IHttpTransport> http;
  Ref<IBackgroundWork> work;
  Ref<IFileSystem> files;    // the player's data folder
  Ref<IFileSystem> content;  // the catalog and the shipped bundles
  Ref<IAudioOutput> audio;
  Ref<IDevice> device;
  Culture culture{.name = "en-US"};
  PixelDecoding pixelDecoding = PixelDecoding::WhenDrawn;
};

/// The content that the build put beside the running program.
Ref<IFileSystem> ShippedContent();

/// This machine: its clock, sockets, threads, sound device and language.
Outside RealOutside(AppSettings settings, std::string dataFolder);

}  // namespace platform
