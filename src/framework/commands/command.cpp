#include "framework/commands/command.h"

namespace framework {

BaseCommand::BaseCommand(int priority, std::string description) : priority(priority) {
  Description = std::move(description);
}

Task<> BaseCommand::RunAndReport() {
  std::exception_ptr failure;
  try {
    co_await Run();
  } catch (...) {
    failure = std::current_exception();
  }
  // Outside the try: a report starts the next command, whose errors are not this one's.
  if (failure) {
    OnFail(failure);
  } else {
    OnSuccess();
  }
}

}  // namespace framework
