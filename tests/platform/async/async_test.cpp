/*
 * Checks the tasks, tokens, events and semaphore that run on a single Loop. Tests leave coroutines
 * waiting on completion sources or delays, then complete, cancel or advance frames and compare the
 * order of the entries in a trace. Completing a source resumes its waiters within the call, so
 * many tests need no frame at all. Objects write to the trace when they are freed, which makes
 * ownership visible too.
 */
#include "platform/async/async.h"

#include <gmock/gmock.h>

#include "platform/async/semaphore.h"
#include "platform/async/when_all.h"
#include "platform/log/log.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class AsyncTest : public testing::Test {
 protected:
  void Frames(int count) {
    while (count-- > 0) {
      loop.Update(1.0 / 60);
      loop.EndFrame();
    }
  }

  Trace trace;
  Trace errors;
  LogCapture capture{[this](LogLevel, std::string_view text) { errors.emplace_back(text); }};
  // Declared last and so destroyed first: whatever the loop still frees can write to the trace and
  // the log above.
  Loop loop;
};

class Controller : public virtual Object {
 public:
  explicit Controller(Trace* trace) : trace(trace) {}
  ~Controller() override { trace->push_back("freed"); }

  Task<> Run(Task<int> answer) {
    // Runs when the coroutine finishes, but not when the loop frees it while it waits, as the
    // shutdown test shows.
    const ScopeExit guard([this] { trace->push_back("guard"); });
    trace->push_back(std::to_string(co_await answer));
  }

  void Note(int value) { trace->push_back("note " + std::to_string(value)); }

 private:
  Trace* trace;
};

Task<> Append(Trace* trace, std::string text, Task<> after) {
  co_await after;
  trace->push_back(text);
}

Task<int> Fail(Task<> after) {
  // With an empty task there is nothing to wait for, so the failure comes within the call.
  co_await after;
  throw std::runtime_error("broken");
}

Task<bool> Survives(Task<> task, CancellationToken token) {
  co_return co_await UnlessCancelled(task.Until(token));
}

Task<> Hold(Semaphore* gate, Trace* trace, std::string name, Task<> work) {
  // The permit lives in the coroutine's frame, so it is given back however the work ends, by
  // cancellation too.
  const auto permit = co_await gate->Acquire();
  trace->push_back(name);
  co_await work;
}

TEST_F(AsyncTest, AnOwnerlessControllerSurvivesItsWaitAndIsFreedAfterwards) {
  CompletionSource<int> answer;
  // Nothing else refers to the controller, so the waiting task has to keep it alive. It is freed
  // only after the guard, which still uses it.
  Make<Controller>(&trace)->Run(answer.GetTask()).Detach();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(loop.LiveTaskCount(), 1u);

  EXPECT_TRUE(answer.TryComplete(7));
  EXPECT_FALSE(answer.TryComplete(8));
  EXPECT_THAT(trace, ElementsAre("7", "guard", "freed"));
  EXPECT_EQ(loop.LiveTaskCount(), 0u);
}

TEST_F(AsyncTest, ShutdownFreesWaitingTasksAndCyclesWithoutRunningThem) {
  struct Looped : Controller {
    using Controller::Controller;
    Event<int> event;
  };
  // Three objects are left that nothing outside can reach: one held by a task whose source is
  // gone, one subscribed to its own event and so part of a cycle, and one held by a token
  // callback. Shutdown must free all three, and the trace must show neither a note nor the guard.
  Make<Controller>(&trace)->Run(CompletionSource<int>().GetTask()).Detach();
  {
    const auto looped = Make<Looped>(&trace);
    looped->event.Subscribe(looped.get(), &Controller::Note);
    LinkTokens(CancellationSource().Token(), {}).Register([held = Make<Controller>(&trace)] { held->Note(1); });
  }
  EXPECT_THAT(trace, IsEmpty());
  loop.Shutdown();
  EXPECT_THAT(trace, ElementsAre("freed", "freed", "freed"));
}

TEST_F(AsyncTest, OnlyErrorsThatNobodyAwaitsAreLogged) {
  CompletionSource<> go, cancelled;
  Fail(go.GetTask()).Detach();
  Fail(cancelled.GetTask()).Detach();
  // GetResult hands the error to the caller, so it counts as seen. The detached task that is
  // cancelled never reaches its throw and logs nothing either.
  EXPECT_THROW(Fail({}).GetResult(), std::runtime_error);
  cancelled.TryCancel();
  EXPECT_THAT(errors, IsEmpty());
  go.TryComplete();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("broken")));
}

TEST_F(AsyncTest, WaitersResumeInOrderAndOneMayGiveUp) {
  CancellationSource source;
  const Task<> delay = DelayTask(500ms);
  Append(&trace, "first", delay).Detach();
  const Task<bool> impatient = Survives(delay, source.Token());
  Append(&trace, "second", delay).Detach();

  source.Cancel();
  // Giving up takes effect at once, without a frame, and leaves the other two waiters in their
  // order.
  EXPECT_FALSE(impatient.GetResult());
  Frames(29);
  EXPECT_THAT(trace, IsEmpty());
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("first", "second"));
}

TEST_F(AsyncTest, DelaysFollowTheTimeScaleAndTheirToken) {
  CancellationSource source;
  loop.SetTimeScale(2);
  const Task<> scaled = DelayTask(1s);
  const Task<> cancelled = DelayTask(1s, source.Token());
  source.Cancel();
  // Thirty frames are half a second, which the time scale of 2 turns into the full second.
  Frames(30);
  EXPECT_TRUE(scaled.HasSucceeded());
  EXPECT_TRUE(cancelled.IsCancelled());
}

TEST_F(AsyncTest, WhenAllWaitsForTheLastEvenAfterAFailure) {
  CompletionSource<std::string> slow;
  const auto mixed = WhenAll(CompletedTask(1), Task<>(), slow.GetTask());
  // The first task has failed already, yet the whole must stay open until the slow one ends.
  const auto failing = WhenAll(Fail({}), slow.GetTask());
  EXPECT_FALSE(failing.IsDone());
  slow.TryComplete("late");
  EXPECT_EQ(mixed.GetResult(), std::tuple(1, std::monostate(), "late"));
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(AsyncTest, WhenAllLeavesNoLaterFailureUnhandled) {
  std::vector<LogLevel> logged;
  const LogCapture capture([&](LogLevel level, std::string_view) { logged.push_back(level); });
  EXPECT_THROW(WhenAll(Fail({}), Fail({})).GetResult(), std::runtime_error);
  // The caller receives one of the two errors; the other must not vanish and is logged as a
  // warning.
  EXPECT_THAT(logged, ElementsAre(LogLevel::Warning));
}

TEST_F(AsyncTest, SemaphoreAdmitsInOrderAndSkipsAbandonedPlaces) {
  Semaphore gate;
  CompletionSource<> work;
  Hold(&gate, &trace, "a", work.GetTask()).Detach();
  // Queues for a permit that nobody will use. When its turn comes, the place must not hold up b
  // and c.
  gate.Acquire().Detach();
  Hold(&gate, &trace, "b", {}).Detach();
  Hold(&gate, &trace, "c", {}).Detach();
  EXPECT_THAT(trace, ElementsAre("a"));
  work.TryCancel();
  EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
}

TEST_F(AsyncTest, TokenCallbacksRunInOrderAndCanBeRemovedMeanwhile) {
  CancellationSource screen;
  const CancellationToken linked = LinkTokens(screen.Token(), {});
  CancellationRegistration first, second;
  // The callback disposes of itself and still uses its captures, then removes the next one and
  // throws. The third must run all the same.
  first = linked.Register([&] {
    first.Dispose();
    second.Dispose();
    throw std::runtime_error("broken");
  });
  second = linked.Register([&] { trace.push_back("removed"); });
  LinkTokens(linked, {}).Register([&] { trace.push_back("through a dropped link"); });

  screen.Cancel();
  // The token is cancelled already, so the callback runs while it is being registered.
  LinkTokens({}, linked).Register([&] { trace.push_back("late"); });
  EXPECT_THAT(trace, ElementsAre("through a dropped link", "late"));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("broken")));
}

TEST_F(AsyncTest, AnEventOwnsPlainSubscribersAndSurvivesItsHandlers) {
  auto event = std::make_unique<Event<int>>();
  Controller* removed = nullptr;
  // This handler runs first. It removes the second controller, adds a handler and destroys the
  // event in the middle of the call: the first controller must still get its note, the others
  // none.
  event->Subscribe([&] {
    EXPECT_TRUE(event->Unsubscribe(removed, &Controller::Note));
    event->Subscribe([&] { trace.push_back("added meanwhile"); });
    event.reset();
  });
  for (int i = 0; i < 2; ++i) {
    const auto controller = Make<Controller>(&trace);
    // The event holds the only lasting reference to each controller, which keeps the raw pointer
    // valid until the handler uses it.
    event->Subscribe(removed = controller.get(), &Controller::Note);
  }
  (*event)(5);
  EXPECT_THAT(trace, ElementsAre("note 5", "freed", "freed"));
}

}  // namespace
}  // namespace platform
