/*
 * Keeps a ledger of how far the game's stored balance may rightly differ from the backend's. The
 * network calls `OnAnswered` when the backend has acted, which records the coins moved, and
 * `OnDelivered` when the game gets the outcome, which exempts those coins if the reply was altered
 * or came out of order. `Judge` then accepts a difference only if it is one of the sums of exempt
 * coins, or if a false amount was told. The wallet is read again after each request other than a
 * GET, so the ledger depends on seeing them in the order in which the backend acted.
 */
#include "tools/drive/monkey/auditor.h"

#include "platform/text/format.h"
#include "tools/drive/monkey/screen.h"

namespace drive {
namespace {

constexpr char kReceiptPath[] = "subscription/";
constexpr char kUserDataPath[] = "get-user-data";

// What is in the name of a key that states coins or says what a number counts, in lower case.
constexpr std::string_view kMoneyWords[] = {"amount", "balance", "bet",    "bonus", "coin",  "gift",
                                            "level",  "prize",   "reward", "total", "value", "win"};

bool NamesMoney(std::string key) {
  for (char& letter : key) letter = static_cast<char>(std::tolower(letter));
  return std::ranges::any_of(kMoneyWords, [&](std::string_view word) { return key.find(word) != key.npos; });
}

/// Whether `told` differs from `truth` at or below a key that names money. Null stands for what is missing.
bool MisstatesMoney(const Json& truth, const Json& told, bool isMoney = false) {
  // Stands in for an absent member, so that a removed amount is compared as null and counts as
  // misstated.
  static const Json missing;
  if (truth == told) return false;
  if (isMoney) return true;
  for (size_t i = 0; i < truth.Size(); ++i) {
    const std::string key = truth.IsObject() ? truth.Members()[i].key : "";
    const Json* other = truth.IsObject() ? told.Find(key) : told.IsArray() && i < told.Size() ? &told[i] : nullptr;
    // Only the nearest key decides, since a difference below a money key has already returned
    // true. With `{"coin": {"value": 5}}` against `{"coin": {"value": 6}}`, the key `coin` is
    // enough. Array elements pass an empty key, which names no money.
    if (MisstatesMoney(truth.IsObject() ? truth[key] : truth[i], other ? *other : missing, NamesMoney(key)))
      return true;
  }
  return false;
}

// Once a key is missing, the place stays null through the remaining keys. A value that is not an
// object counts as missing too.
const Json* FindPlace(const Json& json, std::initializer_list<std::string_view> keys) {
  const Json* place = &json;
  for (const std::string_view key : keys) place = place ? place->Find(key) : nullptr;
  return place && place->IsObject() ? place : nullptr;
}

/// Only in the balance that the game stores, and only if it came: without it a reply is merely lost. A wrong sum
/// elsewhere moves the panel only until it meets the stored balance.
bool HasFalseAmount(const Json& truth, const Json& told) {
  const std::initializer_list<std::string_view> keys = {"data", "userData", "balances", "coin"};
  const Json* original = FindPlace(truth, keys);
  const Json* received = FindPlace(told, keys);
  return original && received && MisstatesMoney(*original, *received);
}

}  // namespace

Auditor::Auditor(Driver& driver) : driver(driver) {
  if (!driver.HasLocalBackend()) return;
  // The wallet needs its starting value before the first answer, as each movement is the
  // difference from the value before.
  wallet = BackendCoins();
  driver.network->onAnswered = std::bind_front(&Auditor::OnAnswered, this);
  driver.network->onDelivered = std::bind_front(&Auditor::OnDelivered, this);
}

Auditor::~Auditor() {
  // Both callbacks are bound to this object, and the network may outlive it.
  driver.network->onAnswered = nullptr;
  driver.network->onDelivered = nullptr;
}

void Auditor::OnAnswered(Ref<SentRequest> request, const HttpResponse& response) {
  if (request->method == "GET") return;
  if (driver.network->CountOut() == 1) exchanges.clear();
  // Stores the new balance and yields the old in one step. A fall from 500 to 400 is kept as 2^64
  // - 100, which the cast in the log line shows as -100.
  const uint64_t before = std::exchange(wallet, BackendCoins());
  exchanges.push_back({request, response.body, wallet - before});
  if (wallet == before) return;
  Log(LogLevel::Info, Format("{0} moves {1}: {2}", request->path, static_cast<int64_t>(wallet - before), Describe()));
  if (!PathMatches(request->path, kReceiptPath)) return;
  // Kept until user data is delivered with a status other than 0, which shows whether the game
  // learned of the purchase.
  lastPurchase = wallet - before;
  if (request->body["place"] == Json("none")) Exempt(kLateValidation, lastPurchase);
}

void Auditor::OnDelivered(Ref<SentRequest> request) {
  const auto exchange = std::ranges::find(exchanges, request, &Exchange::request);
  const bool hasActed = exchange != exchanges.end();
  // The texts are compared whole, so a reply with any change in it counts as untrue, even where no
  // amount was touched.
  const bool isTrue = hasActed && request->replyText == exchange->trueReply;
  if (PathMatches(request->path, kUserDataPath) && request->status != 0) {
    // The purchase is taken out whether or not the reply is true, so one purchase is exempted here
    // at most once. A status of 0 leaves it in place for a later fetch.
    if (const uint64_t coins = std::exchange(lastPurchase, 0); !isTrue) Exempt(kFailedRefetch, coins);
  }
  if (!hasActed) return;

  if (!isTrue) Exempt(kLostReply, exchange->coinsMoved);
  if (!isTrue && request->status == 200 && HasFalseAmount(Json::Parse(exchange->trueReply), request->Reply())) {
    hasFalseAmount = true;
    NoteExemption(kFalseAmount);
  }
  bool isOvertaken = false;
  // Exchanges stand in the order in which the backend acted, so a later one that already has a
  // status reached the game first. Say A moves -100 and B +250, from 1000 to 1150: if A's reply
  // comes last, the game stores 900 and is short by B's 250.
  for (const Exchange& later : std::span(exchange + 1, exchanges.end())) {
    if (!later.request->status) continue;
    isOvertaken = true;
    Exempt(kOvertakenReply, later.coinsMoved);
  }
  if (isOvertaken) Exempt(kOvertakenReply, -exchange->coinsMoved);
}

void Auditor::Exempt(const char* name, uint64_t coins) {
  if (coins == 0) return;
  // Runs over a copy, because sums inserted into the set being walked could be visited in turn and
  // grow without end. From {0}, exempting 100 gives {0, 100}, and then 250 gives {0, 100, 250,
  // 350}.
  for (const uint64_t sum : std::set(shortfalls)) shortfalls.insert(sum + coins);
  NoteExemption(name);
}

void Auditor::NoteExemption(const char* name) {
  exemption = name;
  Log(LogLevel::Info, Format("The auditor notes {0}", name));
}

std::optional<std::string> Auditor::Judge(uint64_t shown) {
  const uint64_t stored = StoredUser(driver)->balances.coin.value;
  // A panel that disagrees with the stored balance is wrong whatever the requests did, so no
  // exemption is looked up.
  if (shown != stored) return std::nullopt;
  const uint64_t truth = driver.HasLocalBackend() ? wallet : stored;
  if (stored == truth) {
    // Both balances agree again, so old exemptions must not excuse a later difference. The 0 has
    // to stay, as new sums are built upon it.
    shortfalls = {0};
    hasFalseAmount = false;
    return "";
  }
  // The subtraction wraps just as the recorded movements do. If a bet of 100 was lost on the way
  // back, the truth is 900 and the stored balance 1000, and the difference 2^64 - 100 is the very
  // number exempted.
  if (shortfalls.contains(truth - stored)) return exemption;
  return hasFalseAmount ? std::optional(kFalseAmount) : std::nullopt;
}

std::string Auditor::Describe() {
  return Format("shown {0}, stored {1}, at the backend {2}", driver.CoinsOnPanel().value_or(0),
                StoredUser(driver)->balances.coin.value, wallet);
}

uint64_t Auditor::BackendCoins() {
  return driver.Control(Json::Object({{"get", "player"}}))["player"]["coins"].AsUInt64();
}

}  // namespace drive
