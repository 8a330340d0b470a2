#include "tools/drive/monkey/monkey.h"

#include <iostream>

#include "platform/text/format.h"
#include "tools/drive/monkey/mischief.h"
#include "tools/drive/monkey/referee.h"
#include "tools/drive/monkey/screen.h"

namespace drive {
namespace {

// What would hardly come up in a few minutes of play by itself.
constexpr const char* kRareOutcomes[] = {"bigWin",  "megaWin",        "fiveOfAKind", "freeSpins",
                                         "levelUp", "bigWin levelUp", "fullBar",     "fullBar",
                                         "respins", "bonusRespin",    "jackpotMini", "anticipation"};

class Monkey {
 public:
  Monkey(Driver& driver, const MonkeyOptions& options)
      : driver(driver),
        options(options),
        random(Make<SeededRandom>(driver.seed ^ 0x6d6f6e6b6579)),
        mischief(Make<Mischief>(driver, random->NextBits())),
        referee(Make<Referee>(driver, options.withFaults)) {
    mischief->OnBalanceExcused.Subscribe(referee.get(), &Referee::ExcuseBalance);
  }

  Json Run() {
    const double end = driver.Time() + options.duration.count();
    if (!driver.IsRunning()) {
      if (driver.HasLocalBackend()) ChoosePlayer();
      PrepareStart();
    }
    while (driver.Time() < end) {
      const double pause = std::min<double>(end, driver.Time() + random->Range(10.0f, 50.0f));
      while (driver.Time() < pause) PlayOneMove();
      if (Chance(0.08f)) {
        Restart();
      } else {
        Inspect(Chance(0.2f));
      }
    }
    Inspect(true);

    Json tally = referee->Tally();
    tally.Set("moves", moves);
    tally.Set("controls", taps.size());
    tally.Set("requests", driver.network->requests.size());
    return tally;
  }

 private:
  bool Chance(float share) { return random->Range(0.0f, 1.0f) < share; }

  void Tell(const char* command, Json argument) { driver.Control(Json::Object({{command, std::move(argument)}})); }

  void ChoosePlayer() {
    constexpr uint64_t kPurses[] = {3'000, 500'000, 20'000'000, 900'000'000'000};
    if (Chance(0.25f)) return;  // a new one
    Tell("player",
         Json::Object({{"level", random->Range(2, 16)}, {"coins", kPurses[random->Range(0, std::size(kPurses))]}}));
  }

  void PrepareStart() {
    if (!options.withFaults) return;
    mischief->SpoilDownloads();
    while (Chance(0.4f)) mischief->Strike();
  }

  void Restart() {
    Chance(0.5f) ? driver.Quit() : driver.Kill();
    referee->OnRestart();
    if (driver.HasLocalBackend()) driver.clock->Advance(std::chrono::hours(random->Range(0, 100)));
    PrepareStart();
  }

  void Inspect(bool recover) {
    mischief->Stop();
    if (driver.HasLocalBackend()) Tell("force", Json::Object({{"spin", Json()}}));
    referee->CheckBalance();
    if (recover) referee->CheckNotStuck();
  }

  void PlayOneMove() {
    if (options.withFaults && Chance(0.07f)) mischief->Strike();
    if (driver.HasLocalBackend() && Chance(0.005f)) driver.clock->Advance(std::chrono::hours(random->Range(1, 30)));
    ++moves;

    const Vec2 point = ChoosePoint();
    const float kind = random->Range(0.0f, 1.0f);
    if (kind < 0.08f) {
      driver.DragFrom(point, {random->Range(-700.0f, 500.0f), random->Range(-200.0f, 200.0f)});
    } else if (kind < 0.14f) {
      driver.HoldAt(point, Seconds(random->Range(0.3f, 2.5f)));
    } else {
      driver.HoldAt(point, Driver::kFrame);
      if (kind < 0.30f) {
        driver.Step(Driver::kFrame * random->Range(0, 8));
        driver.HoldAt(point, Driver::kFrame);
      }
    }
    referee->Watch(Seconds(Chance(0.3f) ? random->Range(0.02f, 0.2f) : random->Range(0.2f, 2.0f)));
  }

  /// Mostly a control, by preference one that has had few taps; else anywhere.
  Vec2 ChoosePoint() {
    const std::vector<Control> controls = ReachableControls(driver);
    if (controls.empty() || Chance(0.06f))
      return kDesignSize * Vec2{random->Range(0.0f, 1.0f), random->Range(0.0f, 1.0f)};

    const Control* choice = nullptr;
    float total = 0;
    for (const Control& control : controls) {
      total += Appeal(control);
      if (Chance(Appeal(control) / total) || !choice) choice = &control;
    }
    ++taps[choice->path];
    if (choice->name == "SpinButton" && driver.HasLocalBackend() && Chance(0.2f)) {
      const std::string outcome = kRareOutcomes[random->Range(0, std::size(kRareOutcomes))];
      Tell("force", Json::Object({{"spin", "maybe " + outcome}}));
    }
    return choice->point;
  }

  float Appeal(const Control& control) const {
    if (control.name == "SpinButton") return 4;
    const auto tapped = taps.find(control.path);
    const float novelty = tapped == taps.end() ? 1 : 1.0f / (1 + tapped->second);
    const bool leadsToSlots = control.name.find("Tile") != std::string::npos || control.name == "RightArrow";
    return (leadsToSlots ? 0.4f : 0.15f) + novelty;
  }

  Driver& driver;
  MonkeyOptions options;
  Ref<IRandom> random;
  Ref<Mischief> mischief;
  Ref<Referee> referee;
  int moves = 0;
  std::map<std::string, int> taps;  // by path
};

}  // namespace

Json RunMonkey(Driver& driver, const MonkeyOptions& options) {
  if (options.withFaults && !driver.HasLocalBackend()) throw DriveError("Faults need the backend in this process");
  try {
    return Monkey(driver, options).Run();
  } catch (const DriveError& error) {
    std::cerr << driver.Story();
    throw DriveError(Format("Seed {0}, at {1:F1} s: {2}", driver.seed, driver.Time(), error.what()));
  }
}

}  // namespace drive
