/*
 * Sets up a test with the modules installed and one canvas bundle added. A test adds its own
 * bundles, then calls OpenLibrary, as nothing is loadable before that.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/loading/loading_installer.h"
#include "framework/modules/core_installer.h"
#include "framework/popups/popups_installer.h"
#include "tests/support/test_content.h"

namespace framework {

/// The framework's three modules over content in memory, with the log's warnings and errors collected.
class FrameworkTest : public testing::Test, public TestContent {
 protected:
  FrameworkTest() {
    // TestContent leaves the registry unbound, so it is bound here.
    container->BindInstance<ComponentRegistry>(registry);
    container->Install<CoreGlobalInstaller>();
    container->Install<PopupsModuleGlobalInstaller>();
    container->Install<LoadingScreenGlobalInstaller>();
    eventBus = container->Resolve<IEventBus>();
    AddBundle("canvas", {{"Canvas.template", "{}"},
                         {"PopupsSystemModuleConfig.config", R"({"type": "PopupsModuleConfig", "canvas": "Canvas"})"}});
  }

  std::vector<std::string> problems;
  // Declared after `problems`, so it goes first and can't write to a dead vector.
  LogCapture capture{[this](LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) problems.emplace_back(text);
  }};
  Ref<IEventBus> eventBus;
};

}  // namespace framework
