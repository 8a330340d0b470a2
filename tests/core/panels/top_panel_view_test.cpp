/*
 * Shows the top panel and checks two animators as time passes: the daily coins, which depend on a
 * moment in Unix seconds, and the piggy bank, which depends on a progress value. Each test sets a
 * value on the panel, steps time and reads the name of the animator's current state.
 */
#include "core/panels/top_panel_view.h"

#include "core/installers.h"
#include "platform/scene/component_registry.h"
#include "tests/support/engine_test.h"

namespace core {
namespace {

/// The shipped panel on its own.
class TopPanelViewTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    // The panel's components must be registered before the node is shown, as the node is built
    // from them.
    GameCoreModuleGlobalInstaller::RegisterComponents(*container->Resolve<ComponentRegistry>());
    node = Show("TopPanelModule/TopPanel");
    panel = node->GetComponent<TopPanelView>();
    panel->Init("LEVEL 1", 0, 0, 0, Make<RawNumberFormatter>(), false);
  }

  uint64_t UnixNow() const {
    // Rounded down, so the real time can be up to a second ahead of this value.
    return std::chrono::floor<std::chrono::seconds>(clock->UtcNow()).time_since_epoch().count();
  }

  std::string AnimatorState(std::string_view path) {
    return node->Find(path)->GetComponent<anim::Animator>()->GetCurrentState()->name;
  }

  Handle<Node> node;
  Handle<TopPanelView> panel;
};

TEST_F(TopPanelViewTest, TheDailyCoinsLightUpByThemselvesWhenTheyBecomeAvailable) {
  const uint64_t start = UnixNow();
  panel->SetDailyCoinsAnimator(false, start + 30);
  panel->SetDailyCoinsAnimator(false, start + 60);  // the later moment replaces the earlier one
  // The first moment, 30, has passed and the second, 60, has not, so Off shows that the first was
  // dropped. The next step reaches 61 seconds.
  Step(45s);
  EXPECT_EQ(AnimatorState("Bar/Shop/DailyCoins"), "Off");
  Step(16s);
  EXPECT_EQ(AnimatorState("Bar/Shop/DailyCoins"), "On");

  panel->SetDailyCoinsAnimator(false, start);  // available already, whatever the flag says
  Step(200ms);
  EXPECT_EQ(AnimatorState("Bar/Shop/DailyCoins"), "On");
}

TEST_F(TopPanelViewTest, OnlyAFullPiggyBarCallsItsCompletion) {
  // Both values get the same 600 ms, so the different states come from the progress alone.
  panel->UpdatePiggyBankProgress(0.999f);
  Step(600ms);
  EXPECT_EQ(AnimatorState("Bar/PiggyBank/Icon"), "Idle");
  panel->UpdatePiggyBankProgress(1);
  Step(600ms);
  EXPECT_EQ(AnimatorState("Bar/PiggyBank/Icon"), "Full");
}

}  // namespace
}  // namespace core
