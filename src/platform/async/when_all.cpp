#include "platform/async/when_all.h"

#include "platform/log/log.h"

namespace platform {

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const std::exception& error) {
      // One cause, such as a lost connection, often fails several. Whoever handles the first has handled them all.
      if (first) {
        LogWarning(error.what());
      } else {
        first = std::current_exception();
      }
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace platform
