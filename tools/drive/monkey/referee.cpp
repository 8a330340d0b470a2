#include "tools/drive/monkey/referee.h"

#include "core/panels/top_panel_view.h"
#include "platform/text/format.h"
#include "tools/drive/monkey/screen.h"

namespace drive {
namespace {

constexpr char kSpinPath[] = "slot/spin";
constexpr char kSpinButton[] = "SpinButton";

// The controls that end a popup, the most certain first.
constexpr std::string_view kWaysOut[] = {"Close", "Ok"};

// What is in the lobby varies with the offers and the events, but not upwards so many times in a row.
constexpr int kRisesThatAreALeak = 5;

// Longer than a count-up, which passes through the right balance if a prize is added twice.
constexpr double kSteadySeconds = 1.2;

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

}  // namespace

Referee::Referee(Driver& driver, bool withFaults)
    : driver(driver), withFaults(withFaults), checkedLogLines(driver.log.size()) {}

void Referee::Watch(Seconds duration) {
  for (Seconds left = duration; left > 0s; left -= kGlance) {
    driver.Step(std::min(left, kGlance));
    CheckLog();
    NoticePurchases();
    NoticeNewPanel();
    CheckGrowth();
  }
}

void Referee::CheckLog() {
  for (; checkedLogLines < driver.log.size(); ++checkedLogLines) {
    const LogLine& line = driver.log[checkedLogLines];
    if (line.level != LogLevel::Error) continue;
    const bool isBug = line.text.starts_with(kUnhandledErrorPrefix) || Holds(line.text, "Handle<");
    if (isBug || !withFaults) throw DriveError("The game logged: " + line.text);
  }
}

void Referee::NoticePurchases() {
  const auto& requests = driver.network->requests;
  for (; checkedRequests < requests.size(); ++checkedRequests) {
    const SentRequest& request = *requests[checkedRequests];
    if (!request.status && IsRequestOut(driver)) return;
    if (request.status == 500 && PathMatches(request.path, "get-user-data"))
      ExcuseBalance("a purchase whose refetch failed");
    if (PathMatches(request.path, "subscription/") && request.body.Has("place") &&
        request.body["place"] == Json("none")) {
      ExcuseBalance("a late validation, which has no refetch");
    }
  }
}

void Referee::NoticeNewPanel() {
  if (panel) return;
  panel = driver.Game().tree->FindComponent<core::TopPanelView>();
  if (!panel || excuse.empty() || !driver.HasLocalBackend() || IsRequestOut(driver)) return;
  const Json player = driver.Control(Json::Object({{"get", "player"}}))["player"];
  if (driver.CoinsOnPanel() == player["coins"].AsUInt64() && driver.CoinsOnPanel() == StoredCoins(driver))
    excuse.clear();
}

void Referee::CheckGrowth() {
  if (!IsInLobby(driver)) lobbyIsMeasured = false;
  if (lobbyIsMeasured || !IsInLobby(driver) || !IsCalm(driver)) return;
  lobbyIsMeasured = true;
  ++tally["lobbyVisits"];

  const Json stats = driver.Stats();
  for (const char* what : {"tasks", "nodes", "objects", "textures", "assets", "assetLoads"}) {
    Growth& seen = growth[what];
    const uint64_t count = stats[what].AsUInt64();
    seen = {count, count > seen.last ? seen.rises + 1 : 0};
    if (seen.rises > kRisesThatAreALeak) {
      throw DriveError(
          Format("The {0} keep growing from one return to the lobby to the next, now to {1}", what, count));
    }
  }
}

void Referee::CheckBalance() {
  double steadySince = driver.Time();
  try {
    Strive("the shown balance to be the stored one", driver.Time() + kPatience.count(), [&] {
      if (!IsCalm(driver) || driver.CoinsOnPanel() != StoredCoins(driver)) steadySince = driver.Time();
      return !excuse.empty() || driver.Time() - steadySince >= kSteadySeconds;
    });
  } catch (const DriveError& error) {
    throw DriveError(
        Format("{0} (shown {1}, stored {2})", error.what(), driver.CoinsOnPanel().value_or(0), StoredCoins(driver)));
  }
  ++tally[excuse.empty() ? "balanceChecks" : "excused by " + excuse];
}

void Referee::CheckNotStuck() {
  const double deadline = driver.Time() + kPatience.count();
  Strive("the lobby", deadline, [&] { return IsInLobby(driver) && IsCalm(driver); }, [&] { TapIfReady("Bar/Back"); });
  Strive(
      "a slot", deadline, [&] { return driver.IsVisible(kSpinButton) && !IsLoading(driver); },
      [&] { TapIfReady(driver.IsTappable("DenkaroTile") ? "DenkaroTile" : "LeftArrow"); });

  // To a player without the coins for a bet, the popup that says so is the right answer.
  const size_t earlier = driver.network->requests.size();
  bool isRefused = false;
  const auto hasSpun = [&] {
    isRefused = isRefused || driver.IsVisible("NoMoneyPopup");
    return isRefused ||
           std::ranges::any_of(std::span(driver.network->requests).subspan(earlier), [](const auto& request) {
             return PathMatches(request->path, kSpinPath) && request->status == 200;
           });
  };
  Strive("a spin", deadline, hasSpun, [&] { TapIfReady(kSpinButton); });
  Strive("the end of the spin", deadline, [&] {
    const bool isOver = driver.IsTappable("BetPlus") || driver.IsTappable("BetMinus");
    const auto spins = std::ranges::count_if(std::span(driver.network->requests).subspan(earlier),
                                             [](const auto& request) { return PathMatches(request->path, kSpinPath); });
    return isOver || spins > 1 || IsInLobby(driver);  // free spins go straight on
  });
  ++tally["recoveries"];
}

void Referee::Strive(std::string_view goal, double deadline, const std::function<bool()>& isDone,
                     const std::function<void()>& act) {
  for (int glances = 0; !isDone(); ++glances) {
    if (driver.Time() > deadline) throw DriveError(Format("The player waits in vain for {0}", goal));
    if (glances % 4 == 0) {
      if (IsPopupShowing(driver)) {
        TapPopupAway();
      } else if (act) {
        act();
      }
    }
    Watch(kGlance);
  }
}

void Referee::TapPopupAway() {
  const std::vector<Control> controls = ReachableControls(driver);
  if (controls.empty()) return;
  // A popup without a way out is a game to be played: try its controls in turn.
  const Control* choice = &controls[popupTaps++ % controls.size()];
  for (const std::string_view name : kWaysOut) {
    const auto wayOut = std::ranges::find(controls, name, &Control::name);
    if (wayOut == controls.end()) continue;
    choice = &*wayOut;
    break;
  }
  driver.HoldAt(choice->point, Driver::kFrame);
}

void Referee::TapIfReady(std::string_view selector) {
  if (driver.IsTappable(selector)) driver.Tap(selector);
}

void Referee::ExcuseBalance(const std::string& reason) {
  excuse = reason;
}

void Referee::OnRestart() {
  growth.clear();
  lobbyIsMeasured = false;
  panel = nullptr;
  checkedRequests = driver.network->requests.size();
}

Json Referee::Tally() const {
  Json counts = Json::Object();
  for (const auto& [name, count] : tally) counts.Set(name, count);
  return counts;
}

}  // namespace drive
