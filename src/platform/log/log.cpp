/*
 * Sends each log line to the newest capture on the calling thread, or to the console on stderr
 * when there is none. Captures enlist themselves when built and leave when destroyed; as the list
 * belongs to one thread, a capture must end on the thread that made it.
 */
#include "platform/log/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <string>
#include <vector>

#include "platform/async/cancellation.h"

namespace platform {
namespace {

thread_local std::vector<LogCapture*> captures;

void WriteToConsole(LogLevel level, std::string_view text) {
  static spdlog::logger console("casino", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  // Indexed by the value of LogLevel, so the order must follow that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  if (captures.empty()) {
    WriteToConsole(level, text);
  } else {
    captures.back()->sink(level, text);
  }
}

void LogUnhandled() {
  try {
    // Rethrows the exception in flight to sort it by type. With none in flight this would
    // terminate the program.
    throw;
  } catch (const Cancelled&) {
  } catch (const std::exception& error) {
    LogError(std::string(kUnhandledErrorPrefix) + error.what());
  } catch (...) {
    LogError(std::string(kUnhandledErrorPrefix) + "an exception of unknown type");
  }
}

LogCapture::LogCapture(Sink sink) : sink(std::move(sink)) {
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  // Erased by address, not popped, so captures may end in any order.
  std::erase(captures, this);
}

}  // namespace platform
