#pragma once

#include <string>
#include <string_view>

#include "platform/async/event.h"
#include "platform/async/object.h"
#include "platform/async/task.h"
#include "platform/text/text_pairs.h"

/// The outside services that the game reports to or hears from.

namespace platform {

struct PushMessage {
  std::string from;
};

class IPushService : public virtual Object {
 public:
  Event<std::string> OnTokenReceived;
  Event<PushMessage> OnMessageReceived;

  virtual void ClearDeliveredNotifications() = 0;

  /// Asks for the device's token, which arrives through OnTokenReceived on a later frame.
  virtual void Register() = 0;
};

class IMobileAnalytics : public virtual Object {
 public:
  static constexpr int kAvailable = 0;

  virtual std::string GetName() const = 0;
  virtual Task<int> CheckAndFixDependencies() = 0;  // kAvailable, or the code of what is wrong.
  virtual void SetCollectionEnabled(bool enabled) = 0;
};

struct AttributionConfig {
  enum class Environment { Production, Sandbox };
  enum class LogLevel { Verbose, Warnings };

  std::string appToken;
  Environment environment = Environment::Production;
  LogLevel logLevel = LogLevel::Warnings;
};

struct AttributionEvent {
  std::string eventToken;
  double revenue = 0;
  std::string currency;
  std::string transactionId;
};

class IAttributionService : public virtual Object {
 public:
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

class ISocialService : public virtual Object {
 public:
  Event<bool> OnGameShown;  // False while the service's own window covers the game.

  virtual bool IsInitialized() const = 0;
  virtual Task<> Initialize() = 0;  // Ends whether or not it worked: ask IsInitialized.
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, const TextPairs& parameters) = 0;
};

/// The lines and keys that would go with a crash report.
class ICrashLog : public virtual Object {
 public:
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void Log(std::string_view line) = 0;
};

}  // namespace platform
