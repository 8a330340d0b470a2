/*
 * Sets up the game's engine with simulated surroundings, where a request gets status 200 and the
 * current reply as its body. The random seed is fixed.
 */
#include "tools/fuzz/idle_game.h"

#include "app/game.h"
#include "platform/host/desktop_device.h"
#include "platform/net/transports.h"

namespace fuzz {
namespace {

// The transport holds a reference to the reply, so assigning the string changes later answers.
// IdleGame declares it before the engine, and so destroys it after.
Outside SimulatedOutside(Ref<IFileSystem> content, const std::string& reply) {
  const auto random = Make<SeededRandom>(1);
  const auto files = MakeMemoryFileSystem();
  return {.settings = Make<AppSettings>("https://backend.example/", "id", "token"),
          .clock = Make<VirtualClock>(),
          .random = random,
          .http = MakeSimulatedTransport([&reply](const HttpRequest&) { return HttpResponse{200, reply}; }),
          .work = MakeSimulatedWork(),
          .files = files,
          .content = std::move(content),
          .audio = Make<RecordingAudioOutput>(),
          .device = Make<DesktopDevice>(Reach::Simulated, files, random)};
}

}  // namespace

IdleGame::IdleGame(Ref<IFileSystem> content) : engine(SimulatedOutside(std::move(content), reply)) {
  InstallModules(*engine.container);
}

}  // namespace fuzz
