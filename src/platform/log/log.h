#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// The engine's log: the console, unless a `LogCapture` is alive on this thread.
void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) {
  Log(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
  Log(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
  Log(LogLevel::Error, text);
}

/// Logs the exception being handled as an error that nobody expected. Call it from a `catch (...)`. A cancellation is
/// not an error and stays silent.
void LogUnhandled();
inline constexpr std::string_view kUnhandledErrorPrefix = "Unhandled error: ";

/// Takes this thread's log lines for as long as it lives. The newest capture wins.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

 private:
  friend void Log(LogLevel level, std::string_view text);

  Sink sink;
};

}  // namespace platform
