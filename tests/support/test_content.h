#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/async/loop.h"
#include "platform/device/background_work.h"
#include "platform/device/file_system.h"
#include "platform/net/http.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_tree.h"

namespace platform {

/// An uncompressed zip file of these entries.
std::string MakeZip(const std::map<std::string, std::string>& entries);

/// A loop, a scene tree and an asset library over bundles that a test writes in memory.
class TestContent {
 public:
  TestContent();
  ~TestContent();

  /// Files are named "Folder/Name.kind": the key, then the kind. A bundle that is not shipped is served.
  void AddBundle(const std::string& name, const std::map<std::string, std::string>& files, bool isShipped = true,
                 const std::vector<std::string>& dependencies = {});
  /// Starts, or starts anew, on the bundles added so far.
  void OpenLibrary();

  void RunFrame();

  /// Runs frames until the task is done, and gives what awaiting it would.
  template <class T>
  T Finish(const Task<T>& task) {
    for (int frame = 0; !task.IsDone(); ++frame) {
      if (frame == 1000) throw std::logic_error("The task never ends");
      RunFrame();
    }
    return task.GetResult();
  }

  Loop loop;
  Ref<Container> container = Make<Container>();
  Ref<SceneTree> tree = Make<SceneTree>();
  Ref<ComponentRegistry> registry = Make<ComponentRegistry>();
  Ref<IFileSystem> shipped = MakeMemoryFileSystem();
  Ref<IFileSystem> dataFolder = MakeMemoryFileSystem();
  Ref<IBackgroundWork> work = MakeSimulatedWork();
  Ref<IHttpTransport> http;
  Ref<AssetLibrary> assets;

  Json catalog = Json::Object({{"bundles", Json::Array()}, {"assets", Json::Array()}});
  /// By the path under `kUrl`. Anything else is a 404.
  std::map<std::string, HttpResponse> served;
  std::vector<std::string> requested;

  static inline const std::string kUrl = "https://content.example/";
};

}  // namespace platform
