#include "platform/host/outside.h"

#include <malloc.h>

#include <random>

#include "platform/host/desktop_device.h"
#include "platform/net/transports.h"

namespace platform {
namespace {

/// Pictures and downloads take megabytes for a moment. As it comes, the C library maps each afresh, or keeps it for the
/// thread that freed it, and a frame that touches new memory stalls on every page.
void ReuseLargeBlocks() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
}

}  // namespace

Ref<IFileSystem> ShippedContent() {
  return MakeDiskFileSystem(ProgramFolder() + "/content");
}

Outside RealOutside(AppSettings settings, std::string dataFolder) {
  ReuseLargeBlocks();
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
