#pragma once

#include <iosfwd>

#include "tools/drive/driver.h"

namespace drive {

/// The driver's commands as text: one to a line, each answered by one JSON object that holds "ok".
class Console {
 public:
  explicit Console(Driver& driver) : driver(driver) {}

  /// Answers every line but the empty ones and the comments, which start with "#". False if any command failed.
  bool Run(std::istream& commands, std::ostream& answers);

  /// A command also fails when, while it ran, the game logged an error that nobody handled.
  Json Answer(const std::string& line);

 private:
  Json CarryOut(const std::string& command, std::istream& arguments);
  void ActOn(const std::string& selector, const std::string& command, std::istream& arguments);
  Json NewRequests();
  Json NewLogLines();
  Json NewSounds();
  Json NewDeviceRecords();

  Driver& driver;
  size_t toldRequests = 0;
  size_t toldLogLines = 0;
  size_t toldSounds = 0;
};

}  // namespace drive
