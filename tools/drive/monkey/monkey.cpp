/*
 * Plays the game at random for a span of game time and returns counts of the checks, the moves by
 * place and the posts by path. Play runs in rounds, each ending in a restart or an inspection.
 * Within a round, moves pick points on the screen and mischief may strike between them, while a
 * referee watches and checks balances. One random source, derived from the driver's seed, makes
 * the choices here and seeds the mischief. A `DriveError` ends the run and is thrown on with the
 * seed and the time.
 */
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

Json ObjectOf(const std::map<std::string, int>& counts) {
  Json object = Json::Object();
  for (const auto& [name, count] : counts) object.Set(name, count);
  return object;
}

class Monkey {
 public:
  // Fields are initialised in the order of their declaration, so `random` must be declared before
  // `mischief` and the three values that draw from it. Changing that order, or adding a draw,
  // gives every seed a different run.
  Monkey(Driver& driver, const MonkeyOptions& options)
      : driver(driver),
        options(options),
        random(Make<SeededRandom>(driver.seed ^ 0x6d6f6e6b6579)),
        mischief(Make<Mischief>(driver, random->NextBits())),
        faultRate(options.withFaults ? random->Range(0.03f, 0.25f) : 0),
        spinAppeal(random->Range(2.0f, 20.0f)),
        puzzleLuck(Chance(0.3f) ? 0.2f : 0) {}

  Json Run() {
    const double end = driver.Time() + options.duration.count();
    // A game that is already running keeps its player, and its start is past preparing.
    if (!driver.IsRunning()) {
      if (driver.HasLocalBackend()) ChoosePlayer();
      PrepareStart();
    }
    referee.emplace(driver, options.withFaults);
    while (driver.Time() < end) {
      // A round lasts 10 to 50 seconds of game time, cut short at the end of the run. The last
      // move may still run past it.
      const double pause = std::min<double>(end, driver.Time() + random->Range(10.0f, 50.0f));
      while (driver.Time() < pause) PlayOneMove();
      if (Chance(0.06f)) {
        Restart();
      } else {
        Inspect(Chance(0.2f));
      }
    }
    // The run closes with the full inspection, whatever the last round ended in.
    Inspect(true);
    return Report();
  }

 private:
  // A share of 0 never comes true, which is how a `faultRate` or `puzzleLuck` of 0 turns its
  // feature off.
  bool Chance(float share) { return random->Range(0.0f, 1.0f) < share; }

  void Tell(const char* command, Json argument) { driver.Control(Json::Object({{command, std::move(argument)}})); }

  void ChoosePlayer() {
    // The purses lie orders of magnitude apart, so that both scarce and huge balances are played.
    constexpr uint64_t kPurses[] = {3'000, 500'000, 20'000'000, 900'000'000'000};
    if (Chance(0.25f)) return;  // a new one
    Tell("player",
         Json::Object({{"level", random->Range(2, 16)}, {"coins", kPurses[random->Range(0, std::size(kPurses))]}}));
  }

  void PrepareStart() {
    if (!options.withFaults) return;
    // This has to come before the game starts, as most downloads happen during the start. The
    // strikes after it number two thirds on average, since each follows with a chance of 0.4.
    mischief->SpoilDownloads();
    while (Chance(0.4f)) mischief->Strike();
  }

  void Restart() {
    // Neither call starts the game again; the next one that needs it does. The clock and the
    // faults set below are therefore in place before that start.
    Chance(0.5f) ? driver.Quit() : driver.Kill();
    referee->OnRestart();
    if (driver.HasLocalBackend()) driver.clock->Advance(std::chrono::hours(random->Range(0, 100)));
    PrepareStart();
  }

  void Inspect(bool recover) {
    // Queued faults and the forced spin are cleared before the checks, so that leftovers from play
    // do not disturb them.
    mischief->Stop();
    if (driver.HasLocalBackend()) Tell("force", Json::Object({{"spin", Json()}}));
    referee->CheckBalance();
    if (recover) referee->CheckNotStuck();
  }

  void PlayOneMove() {
    if (Chance(faultRate)) mischief->Strike();
    if (driver.HasLocalBackend() && Chance(0.005f)) driver.clock->Advance(std::chrono::hours(random->Range(1, 30)));
    // Counts the move under the place where it begins. The old count of 0 marks a first visit,
    // which is always drawn when drawing is on, so that each place has its textures made at least
    // once.
    const bool isNewPlace = moves[PlaceName(driver)]++ == 0;
    if (options.isDrawn && (isNewPlace || Chance(0.1f))) driver.Draw();

    const Vec2 point = ChoosePoint();
    const float kind = random->Range(0.0f, 1.0f);
    // One draw splits the kinds of move. Outside the lobby, below 0.06 is a drag, above 0.93 a
    // long hold, and the rest a tap; in the lobby drags reach up to 0.2.
    if (kind < (IsInLobby(driver) ? 0.2f : 0.06f)) {
      driver.DragFrom(point, {random->Range(-700.0f, 500.0f), random->Range(-200.0f, 200.0f)});
    } else if (kind > 0.93f) {
      driver.HoldAt(point, Seconds(random->Range(0.3f, 2.5f)));
    } else {
      driver.HoldAt(point, Driver::kFrame);
      // From 0.75 to 0.93 the tap is repeated at the same point after 0 to 7 frames, even if
      // something else has appeared there by then.
      if (kind > 0.75f) {
        driver.Step(Driver::kFrame * random->Range(0, 8));
        driver.HoldAt(point, Driver::kFrame);
      }
    }
    // Two in five waits are shorter than 0.2 seconds, so the next move often lands in the middle
    // of an animation or a request. A few of the others last up to 4 seconds.
    referee->Watch(
        Seconds(Chance(0.4f) ? random->Range(0.02f, 0.2f) : random->Range(0.2f, Chance(0.15f) ? 4.0f : 1.5f)));

    // The next scene's panel starts afresh, and would hide a wrong balance from the inspections.
    if (Chance(0.1f) && IsCalm(driver) && !IsInLobby(driver) == IsSlotIdle(driver)) referee->CheckBalance();
  }

  Json Report() const {
    std::map<std::string, int> posts;
    for (const Ref<SentRequest>& request : driver.network->requests) {
      if (request->method == "POST") ++posts[request->path];
    }
    return Json::Object(
        {{"checks", ObjectOf(referee->Tally())}, {"moves", ObjectOf(moves)}, {"posts", ObjectOf(posts)}});
  }

  /// Mostly a control, by preference one that has had few taps; else anywhere.
  Vec2 ChoosePoint() {
    const std::vector<Control> controls = ReachableControls(driver);
    if (controls.empty() || Chance(0.06f))
      return kDesignSize * Vec2{random->Range(0.0f, 1.0f), random->Range(0.0f, 1.0f)};

    const Control* choice = nullptr;
    float total = 0;
    // Picks in one pass with chances in proportion to appeal: each control replaces the choice
    // with its share of the total so far. With appeals 1, 1 and 2, the third wins with 2/4, and
    // the first stays with 1/2 times 1/2, a quarter. The test for no choice makes sure the first
    // is taken whatever the draw.
    for (const Control& control : controls) {
      total += Appeal(control);
      if (Chance(Appeal(control) / total) || !choice) choice = &control;
    }
    ++taps[choice->path];
    // The outcome must be forced before the tap that this point is for, or it would miss that
    // spin.
    if (choice->name == "SpinButton" && driver.HasLocalBackend()) BendLuck();
    return choice->point;
  }

  void BendLuck() {
    if (Chance(0.15f)) {
      const std::string outcome = kRareOutcomes[random->Range(0, std::size(kRareOutcomes))];
      Tell("force", Json::Object({{"spin", "maybe " + outcome}}));
    }
    // `puzzleLuck` is set once per run, at 0.2 in about three runs of ten and 0 in the others.
    if (Chance(puzzleLuck)) Tell("force", Json::Object({{"puzzleFind", Chance(0.7f) ? "piece" : "both"}}));
  }

  float Appeal(const Control& control) const {
    // This appeal does not fade with taps, so spinning stays the main activity through the whole
    // run.
    if (control.name == "SpinButton") return spinAppeal;
    const auto tapped = taps.find(control.path);
    // Falls from 1 to 1/2, 1/3 and so on with each tap. A tile tapped three times has 0.4 + 0.25 =
    // 0.65, while an untouched plain control has 1.1.
    const float novelty = tapped == taps.end() ? 1 : 1.0f / (1 + tapped->second);
    const bool leadsToSlots = control.IsTile() || control.name == "RightArrow";
    // The high floor keeps closing attractive after many taps, so that the play does not linger
    // behind a popup.
    if (control.name == "Close") return 0.6f + novelty;
    return (leadsToSlots ? 0.4f : 0.1f) + novelty;
  }

  Driver& driver;
  MonkeyOptions options;
  Ref<IRandom> random;
  Ref<Mischief> mischief;
  // Each seed has a temper of its own.
  float faultRate;
  float spinAppeal;
  float puzzleLuck;
  std::optional<Referee> referee;
  std::map<std::string, int> moves;  // by place
  std::map<std::string, int> taps;   // by path
};

}  // namespace

Json RunMonkey(Driver& driver, const MonkeyOptions& options) {
  // Faults need the local backend because only its wallet can show whether a wrong stored balance
  // is explained by one of them.
  if (options.withFaults && !driver.HasLocalBackend()) throw DriveError("Faults need the backend in this process");
  try {
    return Monkey(driver, options).Run();
  } catch (const DriveError& error) {
    // The cause may lie minutes before the end of the wait.
    for (const LogLine& line : driver.log) std::cerr << Format("{0,8:F2} {1}\n", line.time, line.text);
    std::cerr << driver.Story();
    // Running again needs the seed, so it goes into the message with the game time. Exceptions of
    // other types pass through without it.
    throw DriveError(Format("Seed {0}, at {1:F1} s: {2}", driver.seed, driver.Time(), error.what()));
  }
}

}  // namespace drive
