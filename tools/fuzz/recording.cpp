/*
 * Plays each tour's lines as console commands in a driver of its own, then gathers the requests
 * that were answered with a JSON object and the files left in three folders. All tours add to one
 * recording, which is kept for later calls.
 */
#include "tools/fuzz/recording.h"

#include <sstream>

#include "tools/drive/console.h"

namespace fuzz {
namespace {

void Walk(const std::string& tour, Recording& recording) {
  Driver driver;
  Console console(driver);
  std::istringstream commands(tour);
  for (std::string line; std::getline(commands >> std::ws, line);) {
    if (line.starts_with('#') || line.starts_with("shot ")) continue;
    // A failed command ends only this tour, and what it made until then is still gathered.
    if (!console.Answer(line)["ok"].AsBool()) break;
  }
  driver.Quit();

  for (const Ref<SentRequest>& request : driver.network->requests) {
    if (request->status == 200 && request->replyText.starts_with('{')) recording.requests.push_back(*request);
  }
  for (const std::string folder : {"", "prefs", "store"}) {
    for (const std::string& file : driver.files->List(folder)) {
      const std::string name = folder.empty() ? file : folder + "/" + file;
      recording.files.push_back({name, driver.files->Read(name).value()});
    }
  }
}

}  // namespace

const Recording& RecordTours() {
  static const Recording kRecording = [] {
    Recording recording;
    const Ref<IFileSystem> tours = MakeDiskFileSystem("tools/drive/tours");
    for (const std::string& name : tours->List("")) Walk(tours->Read(name).value(), recording);
    return recording;
  }();
  return kRecording;
}

}  // namespace fuzz
