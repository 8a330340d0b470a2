/*
 * Loads every asset in the catalog and instantiates each template that is not abstract, to find
 * broken assets and missing injections in one run. The start-up is held at the first scene, so the
 * game itself does little meanwhile. Failures are added per asset and the loop goes on, so one run
 * reports them all.
 */
#include "platform/assets/catalog.h"

#include "framework/modules/global_installer.h"
#include "platform/assets/asset_library.h"
#include "platform/scene/template.h"
#include "tests/journeys/journey.h"

namespace journeys {
namespace {

/// Which module a template belongs to is written down nowhere, so each container is tried until one can inject it.
void InstantiateInSomeModule(const Ref<Template>& source, Engine& game) {
  auto containers = game.container->ResolveAll<Container>(kModuleContainersId);
  // The game's own container is tried before those of the modules.
  containers.insert(containers.begin(), game.container);
  std::set<std::string> refusals;
  for (const Ref<Container>& container : containers) {
    // Runs on success and on a throw alike, so the remains of one attempt are gone before the next
    // container is tried.
    const ScopeExit tidy([&] { game.tree->DestroyDoomed(); });
    try {
      return Instantiate(source, container)->Destroy();
    } catch (const std::exception& error) {
      refusals.insert(error.what());
    }
  }
  ADD_FAILURE() << "No module can inject " << source->GetKey() << ": " << testing::PrintToString(refusals);
}

TEST_F(Journey, EveryAssetLoadsAndEveryTemplateWakes) {
  network->faults.push_back({.path = "user/get-token", .delay = std::chrono::hours(1)});  // holds the start-up
  WaitUntil([&] { return !Game().tree->GetSceneName().empty(); }, "the first scene");

  AssetLibrary& assets = *Game().assets;
  std::vector<Task<Ref<Asset>>> loads;
  // All loads are started before the first is awaited.
  for (const auto& [key, info] : assets.GetCatalog().GetAssets()) loads.push_back(assets.Load(key));

  int instantiated = 0;
  for (const Task<Ref<Asset>>& load : loads) {
    try {
      const auto source = std::dynamic_pointer_cast<Template>(Await(load));
      if (!source || source->IsAbstract()) continue;
      // Marks where this template's log lines begin, so that its key can be added to them below.
      const size_t logged = log.size();
      InstantiateInSomeModule(source, Game());
      ++instantiated;
      for (LogLine& line : std::span(log).subspan(logged)) line.text += " (in " + source->GetKey() + ")";
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
    }
  }
  EXPECT_GT(instantiated, 0);
}

}  // namespace
}  // namespace journeys
