/*
 * Gives callers short logging calls that all end in one virtual method, Write. Those with a
 * channel pass through WriteOn, which builds the prefixed line first. A new sink therefore has to
 * implement just Init and Write.
 */
#pragma once

#include <string_view>

#include "core/prelude.h"

namespace core {

/// The channels that several modules share. Others name their own.
struct AppDebugProviderChannels {
  static constexpr std::string_view PRELOADING_COMMANDS = "PreloadingCommands";
  static constexpr std::string_view BACKEND_API = "BackendApi";
  static constexpr std::string_view POPUPS = "POPUPS";
  static constexpr std::string_view LOBBY = "LOBBY";
  static constexpr std::string_view SLOTS = "SLOTS";
};

/// The game's log. A line with a channel reads "[channel]: message".
class IAppDebugProvider : public virtual Object {
 public:
  virtual void Init() = 0;
  // The view may point at a temporary string that WriteOn built, so an implementation that keeps
  // the line must copy it.
  virtual void Write(LogLevel level, std::string_view line) = 0;

  void Log(std::string_view message) { Write(LogLevel::Info, message); }
  void Log(std::string_view channel, std::string_view message) { WriteOn(channel, LogLevel::Info, message); }
  void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
  void LogWarning(std::string_view channel, std::string_view message) { WriteOn(channel, LogLevel::Warning, message); }
  void LogError(std::string_view message) { Write(LogLevel::Error, message); }
  void LogError(std::string_view channel, std::string_view message) { WriteOn(channel, LogLevel::Error, message); }

 private:
  void WriteOn(std::string_view channel, LogLevel level, std::string_view message);
};

}  // namespace core
