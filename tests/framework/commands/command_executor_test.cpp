/*
 * Checks that an executor runs a list of commands one after another by priority and reports each
 * result and then the whole. Scripted commands report synchronously, or throw, from Execute, while
 * waiting commands end when the test settles their task. Results are collected in one trace string
 * such as "okA failB true", which makes their order part of each check.
 */
#include "framework/commands/command_executor.h"

#include "tests/support/framework_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Does what its script says, with none of `BaseCommand`'s care.
struct ScriptedCommand : ICommand {
  void Execute() override { script(*this); }
  void Undo() override {
    *trace += "undo" + Description + " ";
    // An Undo that throws must not stop the executor from going on to the next command.
    throw std::logic_error("no undo");
  }
  // A command without a script counts as unavailable.
  bool IsAvailable() const override { return static_cast<bool>(script); }
  int Priority() const override { return priority; }

  int priority = 0;
  std::function<void(ICommand&)> script;
  std::string* trace = nullptr;
};

struct WaitingCommand : BaseCommand {
  WaitingCommand(std::string name, Task<> step) : BaseCommand(0, std::move(name)), step(std::move(step)) {}
  // Hands out the task given at construction, so the test decides when and how the command ends.
  Task<> Run() override { return step; }
  Task<> step;
};

void Succeed(ICommand& command) {
  command.OnSuccess();
}

struct CommandExecutorTest : FrameworkTest {
  Ref<ICommand> Command(std::string name, int priority, std::function<void(ICommand&)> script) {
    const auto command = Make<ScriptedCommand>();
    command->Description = std::move(name);
    command->priority = priority;
    command->script = std::move(script);
    command->trace = &trace;
    return command;
  }

  /// Nobody keeps the executor.
  std::weak_ptr<ICommandExecutor> Start(CommandList commands) {
    // This is the one strong reference the test holds, and it goes when Start returns. A run that
    // waits for a command therefore has to keep its executor alive by itself.
    const auto executor = container->Resolve<ICommandExecutor>();
    executor->Initialize(std::move(commands));
    // Subscribed before StartExecution because synchronous commands finish inside that call.
    executor->OnCommandCompleted.Subscribe([this](const auto& done) { trace += "ok" + done->Description + " "; });
    executor->OnCommandFailed.Subscribe(
        [this](const auto& failed, const auto&) { trace += "fail" + failed->Description + " "; });
    executor->OnAllCompleted.Subscribe([this](bool allSucceeded) { trace += allSucceeded ? "true" : "false"; });
    executor->StartExecution();
    return executor;
  }

  std::string trace;
};

TEST_F(CommandExecutorTest, RunsTheAvailableOnesByPriorityAndKeepsTheOrderOfEquals) {
  // Lower numbers run first: B and C at 10 in list order, then D at 50 and A at 100. X is
  // unavailable and is skipped without spoiling the final "true".
  Start({Command("A", 100, Succeed), Command("B", 10, Succeed), Command("C", 10, Succeed), Command("X", 20, nullptr),
         Command("D", 50, Succeed)});
  EXPECT_EQ(trace, "okB okC okD okA true");
  EXPECT_THROW(Start({nullptr}), std::invalid_argument);
}

TEST_F(CommandExecutorTest, AThrowCountsAsTheOneFailureOfACommandThatHasNotReported) {
  // The first report decides: the second OnSuccess is ignored, and the later throw is logged
  // without turning the success into a failure.
  const auto reportTwiceAndThrow = [](ICommand& command) {
    command.OnSuccess();
    command.OnSuccess();
    throw std::runtime_error("afterwards");
  };
  Start({Command("A", 1, reportTwiceAndThrow), Command("B", 2, [](ICommand&) { throw std::runtime_error("broken"); }),
         Command("C", 3, Succeed)});
  // B never reported, so its throw becomes a failure and it is undone; C still runs, but the
  // overall result is false.
  EXPECT_EQ(trace, "okA failB undoB okC false");
  EXPECT_THAT(problems, ElementsAre("Command failed! B with message runtime_error: broken", HasSubstr("no undo"),
                                    HasSubstr("afterwards")));
}

TEST_F(CommandExecutorTest, AnAwaitedStepThatFailsOrIsCancelledFailsItsCommand) {
  const CompletionSource<> a, b, c;
  const auto executor = Start({Make<WaitingCommand>("A", a.GetTask()), Make<WaitingCommand>("B", b.GetTask()),
                               Make<WaitingCommand>("C", c.GetTask())});
  a.TryFail(std::runtime_error("offline"));
  // Cancelling a step counts as a failure of its command, just as an error does.
  b.TryCancel();
  EXPECT_EQ(trace, "failA failB ");
  c.TryComplete();
  EXPECT_EQ(trace, "failA failB okC false");
  // Once the last command has ended nothing holds the executor any longer.
  EXPECT_TRUE(executor.expired());
}

}  // namespace
}  // namespace framework
