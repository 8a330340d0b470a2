/*
 * Checks what the framework's installers leave in a container: which services are shared, which
 * are made anew for each request, what exists before it is asked for, and in which order modules
 * may be installed.
 */
#include "framework/commands/command_executor.h"
#include "framework/numbers/big_number_formatter.h"
#include "framework/popups/popups_view_manager.h"
#include "tests/support/framework_fixture.h"

namespace framework {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct InstallersTest : FrameworkTest {
  InstallersTest() { OpenLibrary(); }
};

TEST_F(InstallersTest, TheCoreSharesTheBusAndGivesEachRunItsOwnExecutor) {
  const Ref<Container> core = container->Resolve<Container>("CoreModuleContainer");
  EXPECT_EQ(core->GetParent(), container);
  EXPECT_EQ(container->Resolve<IEventBus>(), container->Resolve<IEventBus>());
  // Executors and formatters differ on each Resolve, so state set on one does not reach another
  // user; the bus and the popup manager are shared.
  EXPECT_NE(container->Resolve<ICommandExecutor>(), container->Resolve<ICommandExecutor>());
  EXPECT_NE(container->Resolve<IBigNumberFormatter>(), container->Resolve<IBigNumberFormatter>());
  EXPECT_EQ(container->Resolve<IPopupsViewManager<PopupEntityBase>>(),
            container->Resolve<IPopupsViewManager<PopupEntityBase>>());
}

TEST_F(InstallersTest, TheQuitIsAnnouncedByANodeThatExistsBeforeAnybodyAsks) {
  // Nothing here resolves the tracker first, so installation itself must have created the node.
  EXPECT_TRUE(tree->GetPersistentRoot().Find("ApplicationCycleTracker"));
}

TEST_F(InstallersTest, AModuleNeedsTheCoreBeforeItAndTheCoreInstallsOnce) {
  const Ref<Container> fresh = Make<Container>();
  // The scene tree is bound but the core is not installed, so the missing SignalBus is what the
  // error names.
  fresh->BindInstance<SceneTree>(tree);
  EXPECT_THAT([&] { fresh->Install<PopupsModuleGlobalInstaller>(); },
              ThrowsMessage<std::exception>(HasSubstr("SignalBus")));
  EXPECT_THAT([&] { container->Install<CoreGlobalInstaller>(); },
              ThrowsMessage<std::logic_error>(HasSubstr("already installed")));
}

}  // namespace
}  // namespace framework
