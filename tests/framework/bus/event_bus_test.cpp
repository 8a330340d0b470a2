/*
 * Checks signals and requests on the event bus. Plain signals go to the subscribers of their exact
 * type, while a request also carries a callback through which a subscriber or server answers and
 * which completes the sender's task. The tests share one listener that records what it hears, and
 * run frames where an answer comes later.
 */
#include "tests/support/framework_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct OnWordSignal : SignalBaseWithParameter<std::string> {};
struct OnUndeclaredSignal : SignalBase {};
struct DoubleRequest : EventBusRequest<int> {
  int Number = 0;
};
struct PauseRequest : EventBusRequest<DummyResponse> {};

struct Listener : virtual Object {
  void First(const OnWordSignal& signal) { heard += "1" + signal.Model; }
  void Second() { heard += "2"; }
  void Third() { heard += "3"; }

  // Succeeds, fails on 13 or is cancelled on a negative number, in each case after a frame, so the
  // bus has to handle an outcome that arrives late.
  Task<int> Double(DoubleRequest request) {
    co_await NextFrame();
    if (request.Number == 13) throw std::runtime_error("unlucky");
    if (request.Number < 0) throw Cancelled();
    co_return request.Number * 2;
  }

  // Answers before the wait unless the number is 13, then throws in both cases. For 13 the guard
  // is destroyed without having sent anything, which is when it supplies the default answer.
  Task<> AnswerEarly(DoubleRequest request) {
    AnswerGuard answer(request);
    if (request.Number != 13) answer.Send(request.Number * 2);
    co_await NextFrame();
    throw std::runtime_error("late");
  }

  std::string heard;
};

struct EventBusTest : FrameworkTest {
  // OnUndeclaredSignal is missing from this list, which is what makes firing it an error.
  EventBusTest() { container->Resolve<SignalBus>()->Declare<OnWordSignal, SignalBase, DoubleRequest, PauseRequest>(); }

  Ref<Listener> owner = Make<Listener>();
  Listener* listener = owner.get();
};

TEST_F(EventBusTest, DeliversTheExactTypeToTheSubscribersOfThatMoment) {
  // OnWordSignal derives from SignalBase, but this subscription hears none of the words, since
  // delivery goes by exact type.
  eventBus->Subscribe<SignalBase>(listener, &Listener::Third);
  eventBus->Subscribe<OnWordSignal>(listener, &Listener::First);
  eventBus->Subscribe<OnWordSignal>(listener, [this](const OnWordSignal& signal) {
    if (signal.Model != "b") return;
    // Changes made during delivery count in opposite ways: Second is dropped at once and misses
    // "b", while Third is first heard with "c". The words give "1a2", "1b" and "1c3".
    eventBus->Unsubscribe<OnWordSignal>(listener, &Listener::Second);
    eventBus->Subscribe<OnWordSignal>(listener, &Listener::Third);
  });
  eventBus->Subscribe<OnWordSignal>(listener, &Listener::Second);
  for (const char* word : {"a", "b", "c"}) eventBus->Fire(OnWordSignal{word});
  EXPECT_EQ(listener->heard, "1a21b1c3");
}

TEST_F(EventBusTest, MisuseNamesTheType) {
  const auto names = [](const char* type) { return ThrowsMessage<std::logic_error>(HasSubstr(type)); };
  EXPECT_THAT([&] { eventBus->Fire(OnUndeclaredSignal{}); }, names("OnUndeclaredSignal"));
  // Nothing is subscribed yet, so removing it is an error, as is subscribing the same method twice
  // below.
  EXPECT_THAT([&] { eventBus->Unsubscribe<OnWordSignal>(listener, &Listener::First); }, names("OnWordSignal"));
  eventBus->Subscribe<OnWordSignal>(listener, &Listener::First);
  EXPECT_THAT([&] { eventBus->Subscribe<OnWordSignal>(listener, &Listener::First); }, names("OnWordSignal"));
  EXPECT_THROW(SignalBus::Install(*container), std::logic_error);

  // Nobody answers this request, so its task stays open and the problem is reported under the
  // request's name.
  EXPECT_FALSE(eventBus->FireAsync(PauseRequest{}).IsDone());
  EXPECT_THAT(problems, ElementsAre(HasSubstr("PauseRequest")));
}

TEST_F(EventBusTest, AChildBusReachesItsParentsSubscribers) {
  eventBus->Subscribe<OnWordSignal>(listener, &Listener::First);
  const Ref<Container> child = container->CreateChild();
  // The child gets a bus of its own on which OnWordSignal is not declared; the declaration and the
  // subscriber are found in the parent.
  SignalBus::Install(*child);
  child->Resolve<SignalBus>()->Fire(OnWordSignal{"a"});
  EXPECT_EQ(listener->heard, "1a");
}

TEST_F(EventBusTest, TheSendersHandlerHearsEveryAnswerAndItsTaskTheFirst) {
  eventBus->Subscribe<DoubleRequest>(listener, [](const DoubleRequest& request) {
    request.Callback(1);
    request.Callback(2);
  });
  const DoubleRequest request;
  std::vector<int> answers;
  request.Callback.Subscribe([&](int answer) { answers.push_back(answer); });
  // The answer is there without running a frame because the subscriber replies during the call.
  EXPECT_EQ(eventBus->FireAsync(request).GetResult(), 1);
  EXPECT_THAT(answers, ElementsAre(1, 2));
}

TEST_F(EventBusTest, AServerThatFailsOrIsCancelledGivesTheOffAnswer) {
  eventBus->Serve<DoubleRequest>(listener, &Listener::Double);
  eventBus->Serve<PauseRequest>(listener, [] { throw std::runtime_error("at once"); });
  EXPECT_EQ(Finish(eventBus->FireAsync(DoubleRequest{.Number = 4})), 8);
  // A failure gives the default answer 0 and is reported; the cancelled request below also gives 0
  // but leaves no report.
  EXPECT_EQ(Finish(eventBus->FireAsyncLite(DoubleRequest{.Number = 13})), 0);
  EXPECT_EQ(Finish(eventBus->FireAsync(DoubleRequest{.Number = -1})), 0);
  // Even a server that throws before returning a task leaves the sender with a completed request.
  EXPECT_TRUE(eventBus->FireAsync(PauseRequest{}).HasSucceeded());
  EXPECT_THAT(problems, ElementsAre(HasSubstr("unlucky"), HasSubstr("at once")));
}

TEST_F(EventBusTest, AGuardAnswersOnce) {
  eventBus->Subscribe<DoubleRequest>(listener, &Listener::AnswerEarly);
  std::vector<int> answers;
  for (const int number : {4, 13}) {
    const DoubleRequest request{.Number = number};
    request.Callback.Subscribe([&](int answer) { answers.push_back(answer); });
    eventBus->Fire(request);
  }
  // For 4 the answer 8 arrived during Fire. The request with 13 is answered with 0 a frame later,
  // and the late throw adds no second answer for 4.
  EXPECT_THAT(answers, ElementsAre(8));
  RunFrame();
  EXPECT_THAT(answers, ElementsAre(8, 0));
}

TEST_F(EventBusTest, QuittingIsAnnouncedAlsoAfterASceneChange) {
  eventBus->Subscribe<OnApplicationQuitSignal>(listener, &Listener::Second);
  // The announcer must survive the replacement of the scene, or the quit would go unheard.
  Finish(tree->ReplaceScene("Next"));
  tree->OnQuit();
  EXPECT_EQ(listener->heard, "2");
}

}  // namespace
}  // namespace framework
