#include "platform/host/outside.h"

#include <random>

#include "platform/host/desktop_device.h"
#include "platform/net/transports.h"

namespace platform {

Ref<IFileSystem> ShippedContent() {
  return MakeDiskFileSystem(ProgramFolder() + "/content");
}

Outside RealOutside(AppSettings settings, std::string dataFolder) {
  std::random_device entropy;
  const auto random = Make<SeededRandom>(uint64_t{entropy()} << 32 | entropy());
  const Ref<IFileSystem> files = MakeDiskFileSystem(std::move(dataFolder));
  return {.settings = Make<AppSettings>(std::move(settings)),
          .clock = Make<SystemClock>(),
          .random = random,
          .http = MakeCurlTransport(),
          .work = MakeThreadedWork(),
          .files = files,
          .content = ShippedContent(),
          .audio = OpenSoundDevice(),
          .device = Make<DesktopDevice>(Reach::Real, files, random),
          .culture = Culture::CreateSpecific(SystemLocaleName("LC_NUMERIC")),
          .pixelDecoding = PixelDecoding::WhileLoading};
}

}  // namespace platform
