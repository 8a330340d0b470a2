// What libFuzzer calls. It leaves flags with two dashes to us:
//   casino-fuzz --seeds=DIR              writes every target's seeds into DIR/NAME/, and ends
//   casino-fuzz --target=NAME CORPUS...  fuzzes; given files in place of folders, it replays them

#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/assets/bundle.h"
#include "platform/device/file_system.h"
#include "tools/fuzz/mutator.h"
#include "tools/fuzz/target.h"

using namespace fuzz;

namespace {

// The keys are both the names that --target takes and the folders that the seeds go into. The map
// holds addresses and not copies, so it does not matter whether the targets, defined in other
// files, are initialized before it.
const std::map<std::string, const Target*> kTargets{{"replies", &kReplies}, {"slot", &kSlot},
                                                    {"inapp", &kInApp},     {"templates", &kTemplates},
                                                    {"bundles", &kBundles}, {"stored", &kStored}};

// Null until a known --target is met. LLVMFuzzerInitialize ends the program if it stays null,
// which is why the calls after it use it unchecked.
const Reader* reader = nullptr;  // never freed: libFuzzer ends the program from wherever it is

void WriteSeeds(const std::string& folder) {
  const Ref<IFileSystem> files = MakeDiskFileSystem(folder);
  for (const auto& [name, target] : kTargets) {
    const std::vector<Sample> seeds = target->makeSeeds();
    if (seeds.empty()) throw std::logic_error("There are no seeds for " + name);
    // The name comes from a hash of label and bytes together, so equal seeds share one file, while
    // the same bytes under another label get their own.
    for (const Sample& seed : seeds) files->Write(name + "/" + Sha256(seed.ToFile()).substr(0, 16), seed.ToFile());
  }
}

Sample SampleOf(const uint8_t* data, size_t size) {
  return Sample::Parse({reinterpret_cast<const char*>(data), size});
}

// Gives the count of bytes written, at most the capacity. The label goes first, so a cut takes the
// end of the bytes: a label of 9, the line break and 20 bytes make 30, and a capacity of 25 drops
// the last 5.
size_t Put(const Sample& sample, uint8_t* out, size_t capacity) {
  return sample.ToFile().copy(reinterpret_cast<char*>(out), capacity);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (const std::string flag : std::span(*argv, *argc)) {
    // Without an equals sign, find gives npos, and adding one wraps it to 0, so the value is the
    // whole flag and no check below matches it.
    const std::string value = flag.substr(flag.find('=') + 1);
    if (flag.starts_with("--seeds=")) {
      WriteSeeds(value);
      std::exit(0);
    }
    // An unknown name leaves the reader null, and so ends in the list of names below.
    if (flag.starts_with("--target=") && kTargets.contains(value))
      reader = new Reader(kTargets.at(value)->makeReader());
  }
  if (reader) return 0;
  std::cerr << "Give --seeds=DIR, or --target=NAME with one of:";
  for (const auto& [name, target] : kTargets) std::cerr << ' ' << name;
  std::cerr << '\n';
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (*reader)(SampleOf(data, size));
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
  // The sample owns copies of its text, so Put may write over the same buffer that it was read
  // from.
  Sample sample = SampleOf(data, size);
  sample.bytes = Mutator(seed).Mutate(sample.bytes);
  return Put(sample, data, capacity);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* donor, size_t donorSize,
                                            uint8_t* out, size_t capacity, unsigned seed) {
  Sample sample = SampleOf(data, size);
  // The result keeps the first sample's label; the donor gives only bytes.
  sample.bytes = Mutator(seed).Cross(sample.bytes, SampleOf(donor, donorSize).bytes);
  return Put(sample, out, capacity);
}
