#include <gmock/gmock.h>

#include "lobby/lobby_loading.h"
#include "platform/async/loop.h"

namespace lobby {
namespace {

using testing::ElementsAre;

/// Everything that happens, in order.
using Journal = std::vector<std::string>;

struct HeldLobby : ILobbyViewManager {
  explicit HeldLobby(Ref<Journal> journal) : journal(std::move(journal)) {}
  Task<> Show(std::string fromScreenName, CancellationToken) override {
    journal->push_back("show from " + fromScreenName);
    // Stays pending until the test completes it, which lets the test look at the journal while the
    // lobby is still being shown.
    return shown.GetTask();
  }
  Ref<Journal> journal;
  CompletionSource<> shown;
};

/// Never done with an event, as a backend that does not answer.
struct StalledAnalytics : IAnalyticsManager {
  explicit StalledAnalytics(Ref<Journal> journal) : journal(std::move(journal)) {}
  Task<> LogEvent(std::string eventKey, TextPairs) override {
    journal->push_back("event " + eventKey);
    return never.GetTask();
  }
  Task<> LogRevenue(double, TextPairs) override { return never.GetTask(); }
  Ref<Journal> journal;
  CompletionSource<> never;
};

TEST(LobbyLoading, TheCommandShowsTheLobbyBetweenItsTwoStepsAndDoesNotWaitForTheEvent) {
  const Loop loop;
  const auto journal = Make<Journal>();
  const auto lobby = Make<HeldLobby>(journal);
  const auto command = Make<ShowLobbyCommand>(Make<StalledAnalytics>(journal), lobby, Make<StartOver>(nullptr, nullptr),
                                              FromScreenName(Make<std::string>("Tarnel")));
  command->OnProgressChanged.Subscribe(
      command.get(), [journal](float progress) { journal->push_back("progress " + std::to_string(progress)); });
  command->OnSuccess.Subscribe(command.get(), [journal] { journal->push_back("success"); });

  EXPECT_EQ(command->Priority(), 1000);
  EXPECT_EQ(command->Description, "ShowLobbyCommand");
  command->Execute();
  // The command is now waiting for the lobby, so neither the second progress step nor the event
  // may be in the journal yet.
  EXPECT_THAT(*journal, ElementsAre("progress 0.400000", "show from Tarnel"));
  // The rest runs within this call, as no loop step follows. The event's task never completes, so
  // "success" after it shows that the command does not wait for it.
  lobby->shown.TryComplete();
  EXPECT_THAT(*journal, ElementsAre("progress 0.400000", "show from Tarnel", "progress 0.900000", "event lobby_loaded",
                                    "success"));
}

TEST(LobbyLoading, TheWayBackLoadsTheLookThatTheScreenBeingLeftShips) {
  const std::pair<const char*, const char*> keys[] = {
      {"Tarnel", "TarnelModule/LobbyLoadingConfig"},
      {" Sarvendi kelmo ", "SarvendikelmoModule/LobbyLoadingConfig"},
      {"", "Module/LobbyLoadingConfig"},
  };
  for (const auto& [screen, key] : keys) {
    const LobbySceneLoadingViewFactoryKeysProvider provider(FromScreenName(Make<std::string>(screen)));
    EXPECT_EQ(provider.GetConfigKey(), key);
    EXPECT_EQ(provider.GetLoaderKey(), "GameLoadingModule/DefaultLoaderView");
  }
}

}  // namespace
}  // namespace lobby
