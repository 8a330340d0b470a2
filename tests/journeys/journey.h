#pragma once

#include <gmock/gmock.h>

#include "tests/support/json_printer.h"
#include "tools/drive/driver.h"

namespace journeys {

using namespace drive;

/// The whole game, played as a person would against a backend that does as it is told:
///
///     TEST_F(Journey, TheHourlyBonusIsPaidOnce) {
///       Backend(R"({"quiet": true})");
///       StartInLobby();
///       Tap("HourlyButton");
///       EXPECT_EQ(WaitForRequest("collect-hourly").body["type"], "coins");
///       WaitForBalance();
///     }
///
/// All of `Driver` is at hand. A wait that runs out ends the test. So that nothing passes by luck, a journey also
/// fails on an error in the log that it did not announce, and on a token there; it then prints what was sent, logged
/// and shown.
class Journey : public testing::Test, public Driver {
 protected:
  using Driver::Driver;

  void TearDown() override;

  /// `Control`, from JSON text. Call it before the game starts for what the player should begin with.
  Json Backend(std::string_view commands) { return Control(Json::Parse(commands)); }

  /// Starts the game unless it runs, and waits until that scene is there and no loading view hides it.
  void WaitForScene(std::string_view name);
  void StartInLobby() { WaitForScene("LobbyScene"); }

  /// Waits until the node takes a tap, as a player does, and taps it. `TapNow` is for the player who does not.
  void Tap(std::string_view selector);
  void TapNow(std::string_view selector) { Driver::Tap(selector); }

  void WaitForText(std::string_view selector, std::string_view text);

  /// The component of that class on the first visible node that has one, once there is such a node.
  template <class T>
  Handle<T> View() {
    return Wait("@" + TypeName<T>())->template GetComponent<T>();
  }

  /// From the root container, or from that of a module.
  template <class T>
  Ref<T> Resolve(const BindingId& id = {}) {
    return Game().container->Resolve<T>(id);
  }
  template <class T>
  Ref<T> ResolveIn(const std::string& subContainerName) {
    return Resolve<Container>(subContainerName)->Resolve<T>();
  }

  /// Runs frames until the task is done, and gives what awaiting it would.
  template <class T>
  T Await(const Task<T>& task) {
    WaitUntil([&] { return task.IsDone(); }, "a task");
    return task.GetResult();
  }

  // What the game has done so far, oldest first. For paths, see `PathMatches`.

  std::vector<SentRequest> Requests(std::string_view path = "") const;
  std::vector<std::string> RequestPaths() const;
  /// The `number`-th request on that path, once it has its reply.
  SentRequest WaitForRequest(std::string_view path, size_t number = 1);
  std::vector<std::string> SoundsPlayed() const;
  /// The details of each time that a service was asked for `action`, such as "haptics.play".
  std::vector<TextPairs> DeviceRecords(std::string_view action) const;
  bool HasLogged(std::string_view part) const;

  /// Announces errors that hold this text; by the end of the journey there must have been one. An unhandled error
  /// is never one of them: a journey that means to provoke one says so with `ExpectUnhandledError`.
  void ExpectError(std::string part) { expectedErrors.push_back(std::move(part)); }
  void ExpectUnhandledError(std::string part) { expectedUnhandledErrors.push_back(std::move(part)); }

  // Coins

  uint64_t ShownCoins();
  uint64_t BackendCoins();
  /// Until the top panel shows what the backend holds, and checks that it stays so.
  void WaitForBalance();

 private:
  void CheckLog() const;

  std::vector<std::string> expectedErrors;
  std::vector<std::string> expectedUnhandledErrors;
};

}  // namespace journeys
