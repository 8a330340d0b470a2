#pragma once

#include "tools/drive/driver.h"

namespace drive {

/// Seeded faults of the network, the backend's replies, the store, the clock and the machine.
class Mischief : public virtual Object {
 public:
  Mischief(Driver& driver, uint64_t seed) : driver(driver), random(Make<SeededRandom>(seed)) {}

  /// Lets one fault loose. Those of the network lie in wait for the next request on their path.
  void Strike();
  /// Spoils some of the downloads to come, most of which happen while the game starts.
  void SpoilDownloads();
  void Stop() { driver.network->faults.clear(); }

 private:
  Fault RequestFault();
  void SpoilReply(HttpResponse& response);
  void SpoilMember(Json& holder);
  Json OddValue();

  Driver& driver;
  Ref<IRandom> random;
};

}  // namespace drive
