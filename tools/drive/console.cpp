/*
 * Turns lines of text into calls on the driver and writes one line of JSON for each. Answer is the
 * hinge: CarryOut returns a report or throws, and Answer makes either into an object with "ok" and
 * the time. The reports on requests, log and sounds share a scheme in which the console remembers
 * how many records it has told, so each answer holds just the new ones.
 */
#include "tools/drive/console.h"

#include <iomanip>
#include <sstream>

#include "platform/json/enum_names.h"
#include "tools/drive/monkey/monkey.h"

namespace drive {
namespace {

/// A word, or several in double quotes.
std::string ReadWord(std::istream& arguments, const std::string& what) {
  // Without quotes the word ends at the next space. Within them a backslash escapes a quote.
  std::string word;
  if (!(arguments >> std::quoted(word))) throw DriveError("The command lacks " + what);
  return word;
}

int ReadNumber(std::istream& arguments, const std::string& what) {
  int number = 0;
  if (!(arguments >> number)) throw DriveError("The command lacks a whole number for " + what);
  return number;
}

// Given in whole milliseconds: 1500 becomes 1.5 s.
Seconds ReadDuration(std::istream& arguments) {
  return std::chrono::milliseconds(ReadNumber(arguments, "the milliseconds"));
}

// The patience may be left out: if nothing but spaces is left on the line, the default holds.
// Anything else there must be a number.
Seconds ReadPatience(std::istream& arguments) {
  return (arguments >> std::ws).eof() ? Driver::kPatience : ReadDuration(arguments);
}

// The seconds come first and are required; the two words may follow in either order.
MonkeyOptions ReadMonkeyOptions(std::istream& arguments) {
  MonkeyOptions options{.duration = Seconds(ReadNumber(arguments, "the seconds"))};
  for (std::string word; arguments >> word;) {
    if (word != "faults" && word != "drawn") throw DriveError("The monkey knows only \"faults\" and \"drawn\"");
    (word == "faults" ? options.withFaults : options.isDrawn) = true;
  }
  return options;
}

/// To the millisecond.
Json TimeOf(double seconds) {
  return std::round(seconds * 1000) / 1000;
}

Json ObjectOf(const TextPairs& pairs) {
  Json object = Json::Object();
  for (const auto& [name, value] : pairs) object.Set(name, value);
  return object;
}

/// Answers end up in logs, where no token belongs.
Json WithoutSecrets(Json fields) {
  for (const char* name : {"APP-TOKEN", "Authorization", "appToken", "token"}) {
    if (fields.Has(name)) fields.Set(name, "(secret)");
  }
  return fields;
}

// With 5 records of which 3 were told, this returns the last two and sets `told` to 5. The records
// may grow between calls but not shrink below `told`. The span points into the vector, so it has
// to be used up before another frame adds to it.
template <class Record>
std::span<const Record> Untold(const std::vector<Record>& records, size_t& told) {
  return std::span(records).subspan(std::exchange(told, records.size()));
}

}  // namespace

bool Console::Run(std::istream& commands, std::ostream& answers) {
  bool succeeded = true;
  // Skipping white space first passes over empty lines and indentation; at the end of the input it
  // makes getline fail, which ends the loop.
  for (std::string line; std::getline(commands >> std::ws, line);) {
    if (line.starts_with('#')) continue;
    const Json answer = Answer(line);
    succeeded = succeeded && answer["ok"].AsBool();
    // The flush lets a program at the other end of a pipe read this answer before it sends the
    // next command.
    answers << answer.Dump() << std::endl;
  }
  return succeeded;
}

Json Console::Answer(const std::string& line) {
  // An index, since the log can move in memory as it grows during the command.
  const size_t firstLogLine = driver.log.size();
  Json answer = Json::Object({{"ok", true}});
  std::string problems;
  try {
    std::istringstream words(line);
    const Json result = CarryOut(ReadWord(words, "its name"), words);
    for (const auto& [key, value] : result.Members()) answer.Set(key, value);
  } catch (const std::exception& error) {
    problems = error.what();
  }
  // An error logged by the game need not throw, so the command's own log lines are searched too,
  // also after an exception. Several problems are joined with "; ".
  for (const LogLine& logged : std::span(driver.log).subspan(firstLogLine)) {
    if (logged.text.starts_with(kUnhandledErrorPrefix)) problems += (problems.empty() ? "" : "; ") + logged.text;
  }
  // Replaces the whole answer, so a failed command reports none of its results.
  if (!problems.empty()) answer = Json::Object({{"ok", false}, {"command", line}, {"error", problems}});
  answer.Set("time", TimeOf(driver.Time()));
  return answer;
}

Json Console::CarryOut(const std::string& command, std::istream& arguments) {
  if (command == "tree") return Json::Object({{"nodes", driver.Tree()}});
  if (command == "requests") return Json::Object({{"requests", NewRequests()}});
  if (command == "log") return Json::Object({{"log", NewLogLines()}});
  if (command == "sounds") return Json::Object({{"sounds", NewSounds()}});
  if (command == "device") return Json::Object({{"device", NewDeviceRecords()}});
  if (command == "stats") return driver.Stats();
  if (command == "monkey") return RunMonkey(driver, ReadMonkeyOptions(arguments));
  // Takes the rest of the line as it stands, because reading it word by word would strip the
  // quotes from the JSON.
  if (command == "backend") return driver.Control(Json::Parse(std::string(std::istreambuf_iterator(arguments), {})));

  if (command == "step") {
    driver.Step(ReadDuration(arguments));
  } else if (command == "shot") {
    driver.Shot(ReadWord(arguments, "a file"));
  } else if (command == "restart") {
    // Only ends the running game; the next command that needs one starts it again on the same
    // files.
    driver.Quit();
  } else if (command == "showcase") {
    driver.SwitchToShowcase();
  } else if (command == "wait" || command == "gone" || command == "ready" || command == "tap" || command == "hold" ||
             command == "drag") {
    ActOn(ReadWord(arguments, "a selector"), command, arguments);
  } else {
    throw DriveError("There is no such command; see casino-drive --help");
  }
  return Json::Object();
}

// CarryOut has already checked the name, so exactly one of these applies.
void Console::ActOn(const std::string& selector, const std::string& command, std::istream& arguments) {
  if (command == "wait") driver.Wait(selector, ReadPatience(arguments));
  if (command == "gone") driver.WaitGone(selector, ReadPatience(arguments));
  if (command == "ready") driver.WaitTappable(selector, ReadPatience(arguments));
  if (command == "tap") driver.Tap(selector);
  if (command == "hold") driver.Hold(selector, ReadDuration(arguments));
  // Braces evaluate their elements from left to right, so DX is read before DY. The arguments of a
  // plain function call would give no such order.
  if (command == "drag")
    driver.Drag(selector, {float(ReadNumber(arguments, "DX")), float(ReadNumber(arguments, "DY"))});
}

// A request is told once. If it is still out by then its status is null, and the reply's status
// does not follow later.
Json Console::NewRequests() {
  Json list = Json::Array();
  for (const Ref<SentRequest>& request : Untold(driver.network->requests, toldRequests)) {
    list.Push(Json::Object({{"time", TimeOf(request->time)},
                            {"method", request->method},
                            {"path", request->path},
                            {"headers", WithoutSecrets(ObjectOf(request->headers))},
                            {"body", WithoutSecrets(request->body)},
                            {"status", request->status ? Json(*request->status) : Json()}}));
  }
  return list;
}

Json Console::NewLogLines() {
  Json list = Json::Array();
  for (const LogLine& line : Untold(driver.log, toldLogLines)) {
    list.Push(Json::Object({{"time", TimeOf(line.time)}, {"level", EnumName(line.level)}, {"text", line.text}}));
  }
  return list;
}

Json Console::NewSounds() {
  Json list = Json::Array();
  for (const RecordingAudioOutput::Played& sound : Untold(driver.sounds, toldSounds)) {
    list.Push(Json::Object({{"time", TimeOf(sound.time)}, {"clip", sound.clip}, {"loop", sound.loop}}));
  }
  return list;
}

// Takes the records out of the journal instead of counting them, so it needs no counter. Those of
// "crash.log" are dropped on the way.
Json Console::NewDeviceRecords() {
  Json list = Json::Array();
  for (const DeviceRecord& record : std::exchange(driver.device->journal->records, {})) {
    if (record.action != "crash.log")
      list.Push(Json::Object({{"action", record.action}, {"details", ObjectOf(record.details)}}));
  }
  return list;
}

}  // namespace drive
