#pragma once

#include "core/backend/error_view_manager.h"
#include "core/storage/session_storage.h"
#include "platform/device/app_settings.h"
#include "platform/device/desktop_services.h"
#include "platform/device/desktop_store.h"
#include "platform/di/container.h"
#include "platform/net/http.h"

namespace core {

/// The core's real wiring over a scripted backend and a simulated device, with no content.
class CoreFixture : public testing::Test {
 protected:
  CoreFixture();

  /// The connection-lost popup; the test closes it.
  struct Gate : IConnectionLostViewManager {
    Task<> ShowErrorPopup(CancellationToken) override { return showings.emplace_back().GetTask(); }
    std::vector<CompletionSource<>> showings;
  };

  /// Queues the next reply. A request beyond the queue gets an HTTP 500.
  void Reply(std::string body, int status = 200) { replies.push_back({status, std::move(body)}); }
  void RunFrames(int count = 10);

  template <class T>
  T Await(const Task<T>& task) {
    RunFrames();
    if (!task.IsDone()) throw std::logic_error("The task is still waiting");
    return task.GetResult();
  }

  /// The details of each time the device was asked for `action`.
  std::vector<TextPairs> DeviceCalls(std::string_view action) const;

  std::vector<std::string> log;
  LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
  Loop loop;
  std::deque<HttpResponse> replies;
  std::vector<HttpRequest> requests;
  int storageChanges = 0;
  Ref<AppSettings> settings = Make<AppSettings>(
      AppSettings{.backendUrl = "https://backend.example/", .appId = "app-id", .appToken = "app-secret"});
  Ref<DeviceJournal> journal = Make<DeviceJournal>();
  Ref<IFileSystem> files = MakeMemoryFileSystem();
  Ref<DesktopStore> store = Make<DesktopStore>(journal, files, Make<SeededRandom>(1));
  Ref<Gate> gate = Make<Gate>();
  Ref<Container> root = Make<Container>();

 private:
  HttpResponse Serve(const HttpRequest& request);
};

}  // namespace core
