/*
 * Carries out the commands that concern the world around the game. Those about the network become
 * entries in the network's list of faults and take effect later, when requests are made; the
 * others act at once on the clock, the device or the running game. Each kind of fault is read from
 * JSON into its own struct, which FaultFor turns into the common Fault. An unknown name is no
 * error here, but is handed back to the caller.
 */
#include "tools/drive/control.h"

#include "platform/json/fields.h"

namespace drive {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Target {
  std::string path;
  int times = 1;

  // Names the keys that may appear. The derived structs call this first, as the strict reading
  // would otherwise refuse "path" and "times".
  void Fields(auto& field) {
    field("path", path);
    field("times", times);
  }
};

struct Failure : Target {
  int status = 0;  // 0 is a lost connection
  bool afterBackend = false;

  void Fields(auto& field) {
    Target::Fields(field);
    field("status", status);
    field("afterBackend", afterBackend);
  }
};

struct Lag : Target {
  double ms = 0;

  void Fields(auto& field) {
    Target::Fields(field);
    field("ms", ms);
  }
};

struct Rewrite : Target {
  std::optional<Json> body;  // a text is taken as it is
  OrderedMap<Json> set;
  std::vector<std::string> remove;

  void Fields(auto& field) {
    Target::Fields(field);
    field("body", body);
    field("set", set);
    field("remove", remove);
  }
};

/// A misspelt key is an error, rather than a fault that never strikes.
template <class T>
T ReadStrictly(const Json& json) {
  T value;
  JsonContext context;
  context.strict = true;
  ReadInto(json, value, context);
  return value;
}

/// Follows a place such as "data.items.0.prize" to what holds its last step, and leaves that step in `place`.
Json& HolderOf(Json& json, std::string& place) {
  // For "data.items.0.prize" it steps into "data", "items" and element 0, and returns that element
  // with `place` cut down to "prize". In an array stoul reads "0.prize" as 0, since it stops at
  // the dot.
  const size_t dot = place.find('.');
  if (dot == place.npos) return json;
  Json& next = json.IsArray() ? json[std::stoul(place)] : json[place.substr(0, dot)];
  return HolderOf(next, place.erase(0, dot + 1));
}

void Apply(const Rewrite& rewrite, HttpResponse& response) {
  // The new body goes in first, so "set" and "remove" work on it rather than on the backend's.
  if (rewrite.body) response.body = rewrite.body->IsString() ? rewrite.body->AsString() : rewrite.body->Dump();
  // Leaves before the parsing, so that a body which is no JSON can be sent on purpose.
  if (rewrite.set.empty() && rewrite.remove.empty()) return;
  try {
    Json reply = Json::Parse(response.body);
    // Copies `place`, as HolderOf shortens it while the fault may be used again.
    for (auto [place, value] : rewrite.set) {
      Json& holder = HolderOf(reply, place);
      (holder.IsArray() ? holder[std::stoul(place)] : holder.Set(place, {})) = value;
    }
    for (std::string place : rewrite.remove) {
      Json& holder = HolderOf(reply, place);
      if (!holder.Has(place)) throw JsonError("there is nothing to remove", place);
      holder.Remove(place);
    }
    // Reached only when every change succeeded; after an error none of "set" and "remove" shows in
    // the reply.
    response.body = reply.Dump();
  } catch (const std::exception& error) {
    // Runs in the midst of the network's work, so the error is logged instead of thrown. The
    // prefix makes Console::Answer fail the command during which it happens.
    LogError(std::string(kUnhandledErrorPrefix) + "the reply on " + rewrite.path +
             " cannot be rewritten: " + error.what());
  }
}

// Replaces the whole response, so nothing of the backend's own reply is left. The lambda holds a
// copy because it runs after the command is over.
Fault FaultFor(const Failure& failure) {
  HttpResponse spoilt{.status = failure.status};
  if (spoilt.IsNetworkError()) spoilt.networkError = "The connection was lost";
  return {.path = failure.path,
          .times = failure.times,
          .reachesBackend = failure.afterBackend,
          .rewrite = [spoilt](HttpResponse& response) { response = spoilt; }};
}

Fault FaultFor(const Lag& lag) {
  return {.path = lag.path, .times = lag.times, .delay = Milliseconds(lag.ms)};
}

Fault FaultFor(const Rewrite& rewrite) {
  return {.path = rewrite.path, .times = rewrite.times, .rewrite = [rewrite](HttpResponse& response) {
            Apply(rewrite, response);
          }};
}

}  // namespace

bool ControlOutside(Driver& driver, std::string_view name, const Json& argument) {
  std::vector<Fault>& faults = driver.network->faults;
  if (name == "fail") {
    faults.push_back(FaultFor(ReadStrictly<Failure>(argument)));
  } else if (name == "delay") {
    faults.push_back(FaultFor(ReadStrictly<Lag>(argument)));
  } else if (name == "rewrite") {
    faults.push_back(FaultFor(ReadStrictly<Rewrite>(argument)));
  } else if (name == "clearFaults") {
    faults.clear();
  } else if (name == "moveClock") {
    // Moves the clock alone: no frame runs, and the driver's own time stays.
    driver.clock->Advance(std::chrono::seconds(FromJson<int>(argument)));
  } else if (name == "longFrame") {
    driver.LongFrame(Milliseconds(FromJson<unsigned>(argument)));
  } else if (name == "failPurchase") {
    driver.device->store->FailNextPurchase(argument.AsString());
  } else if (name == "failStore") {
    driver.device->store->FailNextInitialization(argument.AsString());
  } else {
    return false;
  }
  return true;
}

}  // namespace drive
