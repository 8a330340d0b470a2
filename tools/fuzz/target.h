#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/drive/prelude.h"

namespace fuzz {

using namespace drive;

/// One input. In a file, the label is the first line and the bytes are the rest. Only the bytes are ever mutated.
struct Sample {
  std::string label;  // what the bytes are: a request's path, an asset's kind, a file's name
  std::string bytes;

  static Sample Parse(std::string_view file) {
    const size_t end = std::min(file.find('\n'), file.size());
    return {std::string(file.substr(0, end)), std::string(file.substr(std::min(end + 1, file.size())))};
  }
  std::string ToFile() const { return label + '\n' + bytes; }
};

/// Hands a sample to the game's own readers, and swallows the errors by which they refuse it. Any other exception is a
/// finding, as are a sanitizer's report, a hang and a run on memory.
using Reader = std::function<void(const Sample&)>;

struct Target {
  std::vector<Sample> (*makeSeeds)();
  Reader (*makeReader)();
};

extern const Target kReplies;    // the envelope, the user data, the start-up's records and the features' action data
extern const Target kSlot;       // a slot's state and spin, through to its view entity
extern const Target kInApp;      // the configuration of the in-app messages
extern const Target kTemplates;  // templates, configs, animators and skeletons, loaded and then played
extern const Target kBundles;    // the catalog and the zip files
extern const Target kStored;     // the files of the data folder

}  // namespace fuzz
