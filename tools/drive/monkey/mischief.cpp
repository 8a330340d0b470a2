/*
 * Draws faults from a seeded source and either applies them at once, to the clock, the frame or
 * the store, or queues them on the network. A queued fault can withhold a request from the
 * backend, delay it, or rewrite the response after the backend has acted. Reply spoiling parses
 * the JSON, changes one member somewhere in it and writes it back. As every choice comes from the
 * one random source, adding or reordering a draw changes all that follow for a seed.
 */
#include "tools/drive/monkey/mischief.h"

#include <limits>

#include "platform/text/format.h"

namespace drive {
namespace {

// The empty path is whichever request comes next, which would mostly be a spin if it were the only one.
constexpr const char* kPaths[] = {"",
                                  "",
                                  "",
                                  "games-slots/user/",
                                  "games-slots/slot/",
                                  "get-slot-info",
                                  "get-app-info",
                                  "get-user-data",
                                  "subscription/"};

std::function<void(HttpResponse&)> Status(int status) {
  // Replaces the whole response, so the body and any network error go as well.
  return [status](HttpResponse& response) { response = {.status = status}; };
}

void CollectHolders(Json& json, std::vector<Json*>& holders) {
  // Scalars and empty containers are left out, so each holder listed has at least one member to
  // pick. The pointers lead into the tree itself, which must not change shape until one has been
  // used.
  if (json.Size() == 0) return;
  holders.push_back(&json);
  for (size_t i = 0; i < json.Size(); ++i)
    CollectHolders(json.IsArray() ? json[i] : json[json.Members()[i].key], holders);
}

}  // namespace

void Mischief::Strike() {
  // The upper bound of an integer range is left out: of the twelve equally likely values, three
  // have cases of their own and the other nine make a network fault.
  switch (random->Range(0, 12)) {
    case 0:
      driver.clock->Advance(std::chrono::seconds(random->Range(-86'400, 10 * 86'400)));
      break;
    case 1:
      driver.LongFrame(Seconds(random->Range(0.1f, 5.0f)));
      break;
    case 2:
      driver.device->store->FailNextPurchase("UserCancelled");
      break;
    default:
      Fault fault = RequestFault();
      fault.path = kPaths[random->Range(0, std::size(kPaths))];
      driver.network->faults.push_back(std::move(fault));
  }
}

void Mischief::SpoilDownloads() {
  const auto cut = [](HttpResponse& response) { response.body.resize(response.body.size() / 2); };
  const auto corrupt = [](HttpResponse& response) {
    // The length stays the same while scattered bytes change: a body of 200 bytes is altered at 16
    // and 113. One of 16 bytes or fewer passes unchanged.
    for (size_t i = 16; i < response.body.size(); i += 97) response.body[i] ^= 0x5a;
  };
  const std::function<void(HttpResponse&)> spoilers[] = {Status(404), cut, corrupt};
  for (const char* path : {".png", ".zip"}) {
    if (random->Range(0, 2) == 0) continue;
    // Some pass unharmed first, so that it is not always the same file.
    if (const int unharmed = random->Range(0, 20)) driver.network->faults.push_back({.path = path, .times = unharmed});
    // Queued after the harmless entry for the same path, which has no rewrite and is there to use
    // up the first matches.
    driver.network->faults.push_back(
        {.path = path, .times = random->Range(1, 4), .rewrite = spoilers[random->Range(0, std::size(spoilers))]});
  }
}

Fault Mischief::RequestFault() {
  // Of ten equal chances, three spoil a reply's content and three only delay. The other four make
  // the request fail, with or without the backend having acted.
  switch (random->Range(0, 10)) {
    case 0:
      return {.times = random->Range(1, 3), .reachesBackend = false};
    case 1:
      // The request still reaches the backend, so coins may move though the game hears only of a
      // failure. The auditor exempts this as a lost reply.
      return {.rewrite = [](HttpResponse& response) { response = {.networkError = "The connection was lost"}; }};
    case 2:
      // Unlike the next case, the backend never sees the request here, so the same status leaves
      // its wallet alone.
      return {.times = random->Range(1, 3), .reachesBackend = false, .rewrite = Status(500)};
    case 3:
      return {.rewrite = Status(500)};
    case 4:
    case 5:
      return {.delay = Seconds(random->Range(0.2f, 8.0f))};
    case 6:
      return {.times = random->Range(3, 20), .delay = Seconds(random->Range(0.1f, 2.0f))};
    default:
      // The fault waits in the network's queue and may be applied long after this call, so it
      // holds a reference that keeps this object alive.
      return {.rewrite = [self = RefTo(this)](HttpResponse& response) { self->SpoilReply(response); }};
  }
}

void Mischief::SpoilReply(HttpResponse& response) {
  // Only a body that starts as a JSON object is parsed; others, such as pictures or an empty body,
  // pass as they are.
  if (!response.body.starts_with('{')) return;
  Json reply = Json::Parse(response.body);

  // The user data is most of every reply; half of the time, aim at the action's own data.
  Json* data = reply.Find("data");
  Json* actionData = data ? data->Find("actionData") : nullptr;
  std::vector<Json*> holders;
  CollectHolders(actionData && random->Range(0, 2) == 0 ? *actionData : reply, holders);
  if (holders.empty()) return;

  // The holders are listed from the top down, and the top few matter most.
  const int reach = random->Range(0, 3) == 0 ? std::min<int>(3, holders.size()) : holders.size();
  // The holder is part of `reply`, so the change shows when `reply` is written out below.
  SpoilMember(*holders[random->Range(0, reach)]);
  response.body = reply.Dump();
}

void Mischief::SpoilMember(Json& holder) {
  const size_t index = random->Range(0, static_cast<int>(holder.Size()));
  const std::string key = holder.IsArray() ? std::to_string(index) : holder.Members()[index].key;
  // One time in three an object loses the member. Array elements are only ever replaced, so arrays
  // keep their length.
  if (holder.IsObject() && random->Range(0, 3) == 0) {
    holder.Remove(key);
    Log(LogLevel::Info, Format("Mischief removes {0}", key));
  } else {
    const Json& value = (holder.IsArray() ? holder[index] : holder[key]) = OddValue();
    Log(LogLevel::Info, Format("Mischief sets {0} to {1}", key, value.Dump()));
  }
}

// Mixes wrong types, empty containers, a negative, a fraction and numbers at or beyond the limits
// of integers, with equal chances.
Json Mischief::OddValue() {
  const Json values[] = {Json(),
                         Json(true),
                         Json(""),
                         Json("odd"),
                         Json::Array(),
                         Json::Object(),
                         Json(0),
                         Json(-1),
                         Json(99),
                         Json(0.5),
                         Json(1e300),
                         Json(std::numeric_limits<int>::max()),
                         Json(std::numeric_limits<uint64_t>::max())};
  return values[random->Range(0, std::size(values))];
}

}  // namespace drive
