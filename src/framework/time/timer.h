#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/device/clock.h"
#include "platform/ui/text.h"

namespace framework {

/// Counts down to a moment in the text of its own node: "3 DAYS", "47:59:59", "59:59". The last text stays.
/// It goes by game time, and reads the clock again whenever the window regains focus. Being disabled stops it.
class Timer : public Component {
 public:
  static constexpr const char* DEFAULT_OUTPUT_FORMAT = "{0}";

  /// From inside `StartCounting`, if the moment has passed already.
  Event<> OnCountingEnd;

  void Inject(Ref<IClock> wallClock) { clock = std::move(wallClock); }

  /// Replaces the running countdown. `format` takes the time as "{0}"; none keeps the present format.
  void StartCounting(uint64_t availableAt, std::optional<std::string> format = std::nullopt);

 private:
  void OnCreated() override;
  void OnDisabled() override { countingAnimation.Cancel(); }
  void OnDestroyed() override;
  void OnFocusGained();

  Task<> CountDown(CancellationToken token);

  Ref<IClock> clock;
  CancellationSource countingAnimation;
  uint64_t cachedAvailableAt = 0;
  std::string outputFormat = DEFAULT_OUTPUT_FORMAT;
};

}  // namespace framework
