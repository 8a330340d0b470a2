#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/driver.h"

namespace drive {

/// Knows what each request did to the backend's wallet, and what the game was told of it. A calm top panel shows the
/// stored balance, always. The stored balance must be the backend's, or be off by exactly the coins of the requests
/// that one of these exempts, since no reply told the game better:
///
/// - `kLostReply`: the backend acted, and its reply was lost or damaged;
/// - `kOvertakenReply`: an older reply came last, and its user data replaced the newer;
/// - `kFailedRefetch`: a purchase was credited, and the user data could not be fetched after it;
/// - `kLateValidation`: a purchase of an earlier start was credited, which no refetch follows.
///
/// After a `kFalseAmount`, a reply whose user data states a wrong balance, nothing can be said of the stored one.
/// Every exemption ends once the stored balance is right.
class Auditor {
 public:
  static constexpr char kLostReply[] = "a lost reply";
  static constexpr char kOvertakenReply[] = "an overtaken reply";
  static constexpr char kFailedRefetch[] = "a failed refetch";
  static constexpr char kLateValidation[] = "a late validation";
  static constexpr char kFalseAmount[] = "a false amount";

  /// Without the backend in this process, the stored balance stands for the backend's.
  explicit Auditor(Driver& driver);
  Auditor(const Auditor&) = delete;
  ~Auditor();

  /// Nothing if `shown` or the stored balance is wrong; else the latest exemption that the stored one needs, or the
  /// empty text. Call it at rest, with the panel calm.
  std::optional<std::string> Judge(uint64_t shown);
  std::string Describe();

 private:
  struct Exchange {
    Ref<SentRequest> request;
    std::string trueReply;
    uint64_t coinsMoved;  // modulo 2^64, as are all differences here
  };

  void OnAnswered(Ref<SentRequest> request, const HttpResponse& response);
  void OnDelivered(Ref<SentRequest> request);
  void Exempt(const char* name, uint64_t coins);
  void NoteExemption(const char* name);
  uint64_t BackendCoins();

  Driver& driver;
  uint64_t wallet = 0;
  uint64_t lastPurchase = 0;
  std::vector<Exchange> exchanges;  // in the order in which the backend acted

  std::set<uint64_t> shortfalls{0};  // every sum of exempt coins
  bool hasFalseAmount = false;
  std::string exemption;
};

}  // namespace drive
