/*
 * Gives the journeys their waits, their queries and the checks that end each test. The waits poll
 * a condition through `WaitUntil` while the game runs, and the queries copy out of the recorded
 * requests, sounds, device records and log, so a result stays as it was when later frames add
 * more. `TearDown` stops the game before `CheckLog` judges the log, so what is logged while
 * quitting counts too.
 */
#include "tests/journeys/journey.h"

#include <iostream>

#include "framework/loading/loading_view.h"
#include "platform/text/format.h"

namespace journeys {
namespace {

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

}  // namespace

void Journey::TearDown() {
  // Taken while the game still runs, but printed only after `CheckLog`, whose own failures also
  // call for it.
  const std::string story = Story();
  Quit();
  CheckLog();
  if (HasFailure()) std::cout << story;
}

void Journey::CheckLog() const {
  std::set<std::string> secrets{settings->appToken, device->push->token};
  for (const Ref<SentRequest>& request : network->requests) {
    // The token follows the seven characters of "Bearer ". Only a header longer than 20 characters
    // counts, so at least 14 characters are left to search for, and a missing or short value is
    // passed over.
    if (const std::string bearer = request->Header("Authorization"); bearer.size() > 20)
      secrets.insert(bearer.substr(7));
  }
  // An unhandled error never counts as an expected one, whatever its text.
  std::set<std::string> unmet(expectedErrors.begin(), expectedErrors.end());
  std::set<std::string> unmetUnhandled(expectedUnhandledErrors.begin(), expectedUnhandledErrors.end());
  for (const LogLine& line : log) {
    for (const std::string& secret : secrets)
      EXPECT_FALSE(Holds(line.text, secret)) << "A token is logged: " << line.text;
    if (line.level != LogLevel::Error) continue;
    const bool isUnhandled = line.text.starts_with(kUnhandledErrorPrefix);
    bool isExpected = false;
    for (const std::string& part : isUnhandled ? expectedUnhandledErrors : expectedErrors) {
      // The loop goes on after a match, so one line can meet several announcements. A part stays
      // in the expected list after it is met, so the same error may be logged repeatedly.
      if (!Holds(line.text, part)) continue;
      isExpected = true;
      (isUnhandled ? unmetUnhandled : unmet).erase(part);
    }
    if (!isExpected) ADD_FAILURE() << (isUnhandled ? "Not handled: " : "Logged without ExpectError: ") << line.text;
  }
  for (const std::string& part : unmet) ADD_FAILURE() << "No handled error was logged that holds: " << part;
  for (const std::string& part : unmetUnhandled) ADD_FAILURE() << "No unhandled error was logged that holds: " << part;
}

void Journey::WaitForScene(std::string_view name) {
  WaitUntil([&] { return Game().tree->GetSceneName() == name && !Game().tree->FindComponent<ILoadingView>(); },
            Format("the scene {0}", name));
}

void Journey::Tap(std::string_view selector) {
  WaitTappable(selector);
  TapNow(selector);
}

void Journey::WaitForText(std::string_view selector, std::string_view text) {
  WaitUntil([&] { return IsVisible(selector) && Text(selector) == text; },
            Format("{0} to show \"{1}\"", selector, text));
}

std::vector<SentRequest> Journey::Requests(std::string_view path) const {
  std::vector<SentRequest> found;
  for (const Ref<SentRequest>& request : network->requests) {
    if (PathMatches(request->path, path)) found.push_back(*request);
  }
  return found;
}

std::vector<std::string> Journey::RequestPaths() const {
  std::vector<std::string> paths;
  for (const Ref<SentRequest>& request : network->requests) paths.push_back(request->path);
  return paths;
}

SentRequest Journey::WaitForRequest(std::string_view path, size_t number) {
  std::vector<SentRequest> found;
  // `number` counts from 1 and must not be 0: the second request is `found[1]`. The size is
  // checked before the index is used, and `found` is filled inside the condition, so the entry
  // returned is the one that passed it.
  WaitUntil([&] { return (found = Requests(path)).size() >= number && found[number - 1].status; },
            Format("reply {0} on {1}", number, path));
  return found[number - 1];
}

std::vector<std::string> Journey::SoundsPlayed() const {
  std::vector<std::string> clips;
  for (const RecordingAudioOutput::Played& sound : sounds) clips.push_back(sound.clip);
  return clips;
}

std::vector<TextPairs> Journey::DeviceRecords(std::string_view action) const {
  std::vector<TextPairs> found;
  for (const DeviceRecord& record : device->journal->records) {
    if (record.action == action) found.push_back(record.details);
  }
  return found;
}

bool Journey::HasLogged(std::string_view part) const {
  return std::any_of(log.begin(), log.end(), [&](const LogLine& line) { return Holds(line.text, part); });
}

uint64_t Journey::ShownCoins() {
  const std::optional<uint64_t> coins = CoinsOnPanel();
  if (!coins) throw DriveError("There is no top panel");
  return *coins;
}

uint64_t Journey::BackendCoins() {
  return Backend(R"({"get": "player"})")["player"]["coins"].AsUInt64();
}

void Journey::WaitForBalance() {
  // The backend is asked again at each poll, so the target may move during the wait. Without a
  // panel the optional is empty and equals no number, so the wait goes on.
  WaitUntil([&] { return CoinsOnPanel() == BackendCoins(); }, Format("a shown balance of {0:n0}", BackendCoins()));
  Step(3s);  // longer than coins fly and count: a prize that is added twice passes through the right balance
  EXPECT_EQ(ShownCoins(), BackendCoins());
}

}  // namespace journeys
