/*
 * Checks how long a view controller lives and how it cleans up, using cancellation sources as the
 * screens that own it. RegisterToken begins a showing, WaitForDeInitialize gives a task that ends
 * with it, and the disposables run when one of the registered tokens is cancelled.
 */
#include "core/controllers/view_manager.h"

#include "tests/support/framework_fixture.h"

namespace core {
namespace {

struct Controller : ViewManagerBase {
  using ViewManagerBase::AddToDisposables;
};

using ViewManagerTest = FrameworkTest;

TEST_F(ViewManagerTest, LivesUntilATokenIsCancelledAndThenCleansUpInOrder) {
  const CancellationSource screen, view;
  std::string trace;
  auto controller = Make<Controller>();
  const CancellationToken token = controller->RegisterToken({screen.Token(), view.Token()});
  controller->AddToDisposables([&] { trace += "a"; });
  controller->AddToDisposables([] { throw std::runtime_error("broken"); });
  controller->AddToDisposables([&] { trace += "b"; });
  const Task<> ended = controller->WaitForDeInitialize();
  // The temporary dies with this statement, so the test holds no strong reference. The controller
  // stays alive because the showing has not ended.
  const std::weak_ptr<Controller> weak = std::exchange(controller, nullptr);
  EXPECT_FALSE(weak.expired() || ended.IsDone());

  view.Cancel();
  // The showing is over already, so the second cancellation must not run the disposables again.
  screen.Cancel();
  // Disposables run in the order they were added, and the one that throws is reported without
  // stopping the next.
  EXPECT_EQ(trace, "ab");
  EXPECT_TRUE(token.IsCancelled() && ended.IsDone() && weak.expired());
  EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(ViewManagerTest, ACancelledTokenEndsTheShowingAtOnceAndTheNextBeginsAfresh) {
  const CancellationSource gone;
  gone.Cancel();
  const auto controller = Make<Controller>();
  EXPECT_TRUE(controller->RegisterToken({gone.Token()}).IsCancelled());
  EXPECT_TRUE(controller->WaitForDeInitialize().IsDone());

  // A default token is not cancelled, so the same controller is open again and its earlier end
  // does not carry over.
  EXPECT_FALSE(controller->RegisterToken({CancellationToken()}).IsCancelled());
  EXPECT_FALSE(controller->WaitForDeInitialize().IsDone());
}

}  // namespace
}  // namespace core
