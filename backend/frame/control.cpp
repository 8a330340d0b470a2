/*
 * Runs control commands against a call's player and the shared world, and collects what they read
 * into one object. A read sees the changes of the commands before it, but not of those after. A
 * command that is not built in is taken as a feature's name and goes to that feature's `Control`.
 * Changes to the world are made in memory at once, and nothing here takes them back when a later
 * command throws.
 */
#include "backend/frame/control.h"

#include <algorithm>

#include "backend/frame/account.h"

namespace backend {
namespace {

Feature& FindFeature(const World& world, const std::string& name) {
  std::string known;
  for (const auto& feature : world.features) {
    if (feature->name == name) return *feature;
    known += " " + feature->name;
  }
  throw Refusal(kBadRequest, "Unknown command or feature '" + name + "'. The features are:" + known);
}

/// From a list of names, or true for all and false for none.
std::set<std::string> FeatureNames(const World& world, const Json& which) {
  std::set<std::string> names;
  if (which == true) {
    for (const auto& feature : world.features) names.insert(feature->name);
  } else if (which != false) {
    // A bare string works like a list of one, since iterating over a Json primitive yields the
    // value itself.
    for (const Json& name : which) names.insert(FindFeature(world, name).name);
  }
  return names;
}

/// Objects are merged and other values replaced. Only an empty object takes new keys, so that a misspelt key is an
/// error rather than a command that does nothing.
void Patch(Json& state, const Json& patch, const std::string& place) {
  // All numbers share one type name, so an integer may replace a fraction. A null state takes a
  // value of any type.
  if (!state.is_null() && std::string_view(state.type_name()) != patch.type_name()) {
    throw Refusal(kBadRequest, place + " must be of the type " + state.type_name());
  }
  // An empty object as the patch clears the state rather than merging nothing into it.
  if (!state.is_object() || state.empty() || patch.empty()) {
    state = patch;
    return;
  }
  for (const auto& [key, value] : patch.items()) {
    if (!state.contains(key)) throw Refusal(kBadRequest, place + " has no '" + key + "': " + Print(state));
    // The place grows with the depth: a text for the coins in {"player": {"coins": "x"}} is
    // refused with "player.coins must be of the type number".
    Patch(state[key], value, place + "." + key);
  }
}

void Force(World& world, const Json& outcomes) {
  for (const auto& [topic, outcome] : outcomes.items()) {
    auto forces = [&](const auto& feature) { return std::ranges::count(feature->forcible, topic) > 0; };
    if (std::ranges::none_of(world.features, forces)) throw Refusal(kBadRequest, "Cannot force '" + topic + "'");
    std::deque<Json>& queue = world.forced[topic];
    // Null empties the queue and an array adds its elements one by one. An outcome that is itself
    // an array therefore needs a second pair of brackets: [[1, 2]] queues the single outcome [1,
    // 2].
    if (outcome.is_null()) {
      queue.clear();
    } else if (outcome.is_array()) {
      queue.insert(queue.end(), outcome.begin(), outcome.end());
    } else {
      queue.push_back(outcome);
    }
  }
}

Json Read(Call& call, const std::string& record) {
  if (record == "player") return call.player.state;
  if (record == "userData") return UserData(call);
  if (record == "appInfo") return AppInfo(call);
  throw Refusal(kBadRequest, "Only player, userData and appInfo can be read");
}

}  // namespace

Json RunCommands(Call& call, const Json& commands) {
  World& world = call.world;
  Json read = Json::object();
  for (const auto& [command, argument] : commands.items()) {
    if (command == "player") {
      Patch(call.player.state, argument, command);
    } else if (command == "get") {
      read[argument.get<std::string>()] = Read(call, argument);
    } else if (command == "force") {
      Force(world, argument);
    } else if (command == "quiet") {
      world.quiet = FeatureNames(world, argument);
    } else if (command == "loud") {
      // `quiet` and `off` replace their whole set, while `loud` only takes names out of the quiet
      // one.
      for (const std::string& name : FeatureNames(world, argument)) world.quiet.erase(name);
    } else if (command == "off") {
      world.off = FeatureNames(world, argument);
      world.off.erase("slots");
    } else {
      read[command] = FindFeature(world, command).Control(call, argument);
    }
  }
  return read;
}

}  // namespace backend
