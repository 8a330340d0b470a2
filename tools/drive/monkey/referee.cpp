#include "tools/drive/monkey/referee.h"

#include "platform/text/format.h"
#include "tools/drive/monkey/screen.h"

namespace drive {
namespace {

constexpr char kSpinPath[] = "slot/spin";
constexpr char kSpinButton[] = "SpinButton";

// The controls that end a popup, the most certain first.
constexpr std::string_view kWaysOut[] = {"Close", "Ok"};

// What is alive in the lobby varies with the offers, the events and the last slot, and grows while services are first
// used; but not so many times without a fall.
constexpr int kRisesThatAreALeak = 9;

// The slot reports its free spins at this level when it opens.
constexpr std::string_view kHarmlessError = "FreeSpins ";

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

}  // namespace

Referee::Referee(Driver& driver, bool withFaults)
    : driver(driver), withFaults(withFaults), auditor(driver), checkedLogLines(driver.log.size()) {}

void Referee::Watch(Seconds duration) {
  for (Seconds left = duration; left > 0s; left -= kGlance) {
    driver.Step(std::min(left, kGlance));
    CheckLog();
    CheckGrowth();
  }
}

void Referee::CheckLog() {
  for (; checkedLogLines < driver.log.size(); ++checkedLogLines) {
    const LogLine& line = driver.log[checkedLogLines];
    if (line.level != LogLevel::Error || line.text.starts_with(kHarmlessError)) continue;
    const bool isBug = line.text.starts_with(kUnhandledErrorPrefix) || Holds(line.text, "Handle<");
    if (isBug || !withFaults) throw DriveError("The game logged: " + line.text);
  }
}

void Referee::CheckGrowth() {
  if (!IsInLobby(driver)) lobbyIsMeasured = false;
  if (lobbyIsMeasured || !IsInLobby(driver) || !IsCalm(driver)) return;
  lobbyIsMeasured = true;
  ++tally["lobby visits"];

  const Json stats = driver.Stats();
  Log(LogLevel::Info, "Alive in the lobby: " + stats.Dump());
  for (const char* what : {"tasks", "nodes", "objects", "textures", "assets", "assetLoads"}) {
    const uint64_t count = stats[what].AsUInt64();
    Growth& seen = growth.try_emplace(what, Growth{.last = count}).first->second;
    seen = {count, count < seen.last ? 0 : seen.rises + (count > seen.last)};
    if (seen.rises >= kRisesThatAreALeak) {
      throw DriveError(
          Format("The {0} keep growing from one return to the lobby to the next, now to {1}", what, count));
    }
  }
}

void Referee::CheckBalance() {
  std::optional<uint64_t> earlier;
  std::optional<std::string> exemption;
  try {
    // The panel holds to its own balance while spins follow one another: a player who looks ends auto spin.
    const auto endAutoSpin = [&] {
      if (IsAutoSpinning(driver)) TapIfReady(kSpinButton);
    };
    const auto isRight = [&] {
      // A count-up passes through the right balance if a prize is added twice.
      const bool isAtRest = IsCalm(driver) && IsPanelCalm(driver);
      const std::optional<uint64_t> shown = isAtRest ? driver.CoinsOnPanel() : std::nullopt;
      if (shown && shown == earlier) exemption = auditor.Judge(*shown);
      earlier = shown;
      return exemption.has_value();
    };
    // While spins follow one another, free spins or bonus games that open again, the panel is rightly held.
    for (int round = 1, spins = CountSpins();; ++round, spins = CountSpins()) {
      try {
        Strive("the right balance", driver.Time() + kPatience.count(), isRight, endAutoSpin);
        break;
      } catch (const DriveError&) {
        if (CountSpins() == spins || round == kSeriesRounds) throw;
      }
    }
  } catch (const DriveError& error) {
    throw DriveError(Format("{0} ({1})", error.what(), auditor.Describe()));
  }
  ++tally[exemption->empty() ? "exact balances" : "balances exempt for " + *exemption];
}

int Referee::CountSpins() const {
  return static_cast<int>(std::ranges::count_if(driver.network->requests, [](const auto& request) {
    return PathMatches(request->path, kSpinPath) && request->status == 200;
  }));
}

void Referee::CheckNotStuck() {
  if (driver.IsVisible(kSpinButton)) CompleteSpin(driver.Time() + kPatience.count());

  const double deadline = driver.Time() + kPatience.count();
  const auto reachLobby = [&] {
    Strive("the lobby", deadline, [&] { return IsInLobby(driver) && IsCalm(driver); }, [&] { TapIfReady("Bar/Back"); });
  };
  reachLobby();
  // User data that lists no slot, as a damaged reply at the start may, gives the coming-soon tile alone and nothing
  // to spin, until the lobby is built again; a player starts the game again.
  if (driver.FindAll("@LobbyMachineButtonView").size() == 1) {
    driver.Quit();
    OnRestart();
    ++tally["fresh starts from a lobby without slots"];
    reachLobby();
  }
  CompleteSpin(deadline);
  ++tally["recoveries"];
}

void Referee::CompleteSpin(double deadline) {
  const auto countSpins = [this, earlier = driver.network->requests.size()] {
    return std::ranges::count_if(std::span(driver.network->requests).subspan(earlier), [](const auto& request) {
      return PathMatches(request->path, kSpinPath) && request->status == 200;
    });
  };
  // To a player without the coins for a bet, the popup that says so is the right answer.
  Strive(
      "a spin", deadline,
      [&] { return countSpins() > 0 || (IsPopupShowing(driver) && driver.IsVisible("@NoMoneyPopupView")); },
      [&] {
        if (IsInLobby(driver)) return TapTowardsSlot();
        TapIfReady("BetMinus");  // the slot opens on the last bet, even if that is not on offer
        TapIfReady(kSpinButton);
      });
  // Free spins go straight on, and a level-up popup may lead to another slot.
  Strive("the end of the spin", deadline, [&] { return countSpins() > 1 || IsSlotIdle(driver) || IsInLobby(driver); });
}

void Referee::TapTowardsSlot() {
  if (driver.IsTappable("LeftArrow")) return driver.Tap("LeftArrow");
  std::vector<Control> tiles = ReachableControls(driver);
  std::erase_if(tiles, [](const Control& control) { return !control.IsTile(); });
  if (!tiles.empty()) driver.HoldAt(tiles[tileTaps++ % tiles.size()].point, Driver::kFrame);
}

void Referee::Strive(std::string_view goal, double deadline, const std::function<bool()>& isDone,
                     const std::function<void()>& act) {
  for (int glances = 0; !isDone(); ++glances) {
    if (driver.Time() > deadline) throw DriveError(Format("The player waits in vain for {0}", goal));
    if (glances % 2 == 1) {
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

void Referee::OnRestart() {
  growth.clear();
  lobbyIsMeasured = false;
}

}  // namespace drive
