#pragma once

#include "tools/drive/network.h"
#include "tools/fuzz/target.h"

namespace fuzz {

/// What the real game and backend made while the tours were walked: the source of the seeds.
struct Recording {
  std::vector<SentRequest> requests;  // those with a reply
  std::vector<Sample> files;          // of the data folder, but for the downloads
};

/// Walks the tours at the first call, from the project's root.
const Recording& RecordTours();

}  // namespace fuzz
