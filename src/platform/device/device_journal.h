#pragma once

#include <deque>
#include <string>

#include "platform/text/text_pairs.h"

namespace platform {

struct DeviceRecord {
  std::string action;  // The service and its operation: "haptics.play".
  TextPairs details;
};

/// What the desktop's stand-ins for a phone's services were asked, oldest first. It stays in memory.
class DeviceJournal {
 public:
  static constexpr size_t kCapacity = 2000;

  void Add(std::string action, TextPairs details = {}) {
    if (records.size() == kCapacity) records.pop_front();
    records.push_back({std::move(action), std::move(details)});
  }

  std::deque<DeviceRecord> records;
};

}  // namespace platform
