#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/text/text_pairs.h"

namespace core {

/// The ids of the managers that report to an outside service. The one without an id reports to the backend.
enum class AnalyticsTarget { attribution, social };

inline constexpr char kLobbyLoadedEvent[] = "lobby_loaded";
inline constexpr char kSlotLoadedEvent[] = "slot_loaded";  // with "slot_name" and "slot_id"

class IAnalyticsManager : public virtual Object {
 public:
  virtual Task<> LogEvent(std::string eventKey, TextPairs parameters = {}) = 0;

  /// `price` is in the currency of the parameter "currency"; "transactionId" names the purchase.
  virtual Task<> LogRevenue(double price, TextPairs parameters) = 0;
};

}  // namespace core
