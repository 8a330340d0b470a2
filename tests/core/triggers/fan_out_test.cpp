/*
 * Checks how one signal type is spread over several asynchronous handlers. Each handler writes the
 * signal's letter and its own name to a shared trace, waits a frame and writes a space, so
 * overlapping runs would show as letters without a space between them.
 */
#include "core/triggers/signals_handler.h"
#include "tests/support/framework_fixture.h"

namespace core {
namespace {

struct OnLetterSignal : SignalBaseWithParameter<char> {};

/// Takes a frame, and fails on the signal that bears its name.
struct SlowHandler : ISignalsHandler<OnLetterSignal> {
  SlowHandler(char name, int order, std::string& trace) : name(name), order(order), trace(trace) {}

  int Order() const override { return order; }
  Task<> HandleSignal(OnLetterSignal signal) override {
    // Appends two characters, for example "1c" for signal 1 in handler c.
    trace += {signal.Model, name};
    co_await NextFrame();
    trace += ' ';
    // Thrown after the frame, so the failure arrives asynchronously and not out of Fire.
    if (signal.Model == name) throw std::runtime_error("refused");
  }

  char name;
  int order;
  std::string& trace;
};

struct RecordingDebugProvider : IAppDebugProvider {
  void Init() override {}
  void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

using FanOutTest = FrameworkTest;

TEST_F(FanOutTest, SignalsTakeTurnsAndAFailureEndsOnlyItsOwn) {
  std::string trace;
  const auto debug = Make<RecordingDebugProvider>();
  // Handler c is listed last but has the lowest order, so it runs first; a and b tie and keep
  // their list order.
  const std::vector<Ref<ISignalsHandler<OnLetterSignal>>> handlers{
      Make<SlowHandler>('a', 10, trace), Make<SlowHandler>('b', 10, trace), Make<SlowHandler>('c', 0, trace)};
  container->Resolve<SignalBus>()->Declare<OnLetterSignal>();
  Make<SubscribeWrapper<OnLetterSignal>>(eventBus, handlers, debug)->Subscribe();

  for (const char letter : {'1', 'a', '2'}) eventBus->Fire(OnLetterSignal{letter});
  // Firing three signals has started just the first handler of the first one; the others wait
  // their turn.
  EXPECT_EQ(trace, "1c");
  for (int frame = 0; frame < 10; ++frame) RunFrame();
  // Signal "a" stops at handler a, so "ab" is missing, while signal 2 still reaches all three
  // handlers.
  EXPECT_EQ(trace, "1c 1a 1b ac aa 2c 2a 2b ");
  EXPECT_THAT(debug->lines, testing::ElementsAre("refused"));
}

}  // namespace
}  // namespace core
