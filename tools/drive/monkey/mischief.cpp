#include "tools/drive/monkey/mischief.h"

#include <limits>

namespace drive {
namespace {

// The empty path is whichever request comes next, which would mostly be a spin if it were the only one.
constexpr const char* kPaths[] = {"", "", "", "games-slots/user/", "games-slots/slot/", "get-slot-info",
                                  "get-app-info", "get-user-data", "subscription/"};

std::function<void(HttpResponse&)> Status(int status) {
  return [status](HttpResponse& response) { response = {.status = status}; };
}

void CollectHolders(Json& json, std::vector<Json*>& holders) {
  if (json.Size() == 0) return;
  holders.push_back(&json);
  for (size_t i = 0; i < json.Size(); ++i) CollectHolders(json.IsArray() ? json[i] : json[json.Members()[i].key], holders);
}

}  // namespace

void Mischief::Strike() {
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
    for (size_t i = 16; i < response.body.size(); i += 97) response.body[i] ^= 0x5a;
  };
  const std::function<void(HttpResponse&)> spoilers[] = {Status(404), cut, corrupt};
  for (const char* path : {".png", ".zip"}) {
    if (random->Range(0, 2) == 0) continue;
    // Some pass unharmed first, so that it is not always the same file.
    if (const int unharmed = random->Range(0, 20)) driver.network->faults.push_back({.path = path, .times = unharmed});
    driver.network->faults.push_back(
        {.path = path, .times = random->Range(1, 4), .rewrite = spoilers[random->Range(0, std::size(spoilers))]});
  }
}

Fault Mischief::RequestFault() {
  const Ref<Mischief> self = RefTo(this);
  switch (random->Range(0, 7)) {
    case 0:
      return {.times = random->Range(1, 3), .reachesBackend = false};
    case 1:
      return {.rewrite = [self](HttpResponse& response) {
        response = {.networkError = "The connection was lost"};
        self->OnBalanceExcused("a reply lost after the backend acted");
      }};
    case 2:
      return {.times = random->Range(1, 3), .reachesBackend = false, .rewrite = Status(500)};
    case 3:
    case 4:
      return {.delay = Seconds(random->Range(0.2f, 8.0f)), .rewrite = [self](HttpResponse&) {
                if (self->HasBeenOvertaken()) self->OnBalanceExcused("an older reply that replaces a newer one");
              }};
    default:
      return {.rewrite = [self](HttpResponse& response) { self->SpoilReply(response); }};
  }
}

void Mischief::SpoilReply(HttpResponse& response) {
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
  SpoilMember(*holders[random->Range(0, reach)]);
  response.body = reply.Dump();
  OnBalanceExcused("a reply that does not say what the backend did");
}

void Mischief::SpoilMember(Json& holder) {
  const size_t index = random->Range(0, static_cast<int>(holder.Size()));
  if (holder.IsArray()) {
    holder[index] = OddValue();
    return;
  }
  const std::string key = holder.Members()[index].key;
  if (random->Range(0, 3) == 0) {
    holder.Remove(key);
  } else {
    holder.Set(key, OddValue());
  }
}

Json Mischief::OddValue() {
  const Json values[] = {Json(), Json(true), Json(""), Json("odd"), Json::Array(), Json::Object(), Json(0), Json(-1), Json(99),
                         Json(0.5), Json(1e300), Json(std::numeric_limits<int>::max()),
                         Json(std::numeric_limits<uint64_t>::max())};
  return values[random->Range(0, std::size(values))];
}

bool Mischief::HasBeenOvertaken() const {
  // Seen from inside a delayed request, which has no status yet: has a later post been answered?
  const auto& requests = driver.network->requests;
  for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
    if ((*request)->method == "POST") return (*request)->status || driver.network->CountOut() > 1;
  }
  return false;
}

}  // namespace drive
