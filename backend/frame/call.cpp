/*
 * Sets up what a request works with: the world that outlives it, and a call that joins that world
 * to one player. Constructing a call fixes the time, adds missing feature state and refreshes the
 * active features, so a handler starts from a complete player.
 */
#include "backend/frame/call.h"

#include <ctime>

#include "backend/frame/feature.h"

namespace backend {

// Members are initialised in the order of their declaration, so `settings` must stay first. The
// others read `this->settings`, because the parameter of that name has been moved from.
World::World(Settings settings, std::vector<std::unique_ptr<Feature>> features)
    : settings(std::move(settings)),
      rules(LoadRules(this->settings.rulesFolder)),
      database(this->settings.dataFolder),
      files(this->settings),
      random(this->settings.seed),
      features(std::move(features)) {}

// Defined here because destroying the features needs the complete type, which the header only
// declares.
World::~World() = default;

Call::Call(World& world, Player player, Fields fields)
    : world(world),
      player(std::move(player)),
      fields(std::move(fields)),
      now(world.settings.clock ? world.settings.clock() : std::time(nullptr)) {
  Json& state = this->player.state;
  // Switched-off features get their state too, and all of it exists before the first `Refresh`.
  for (const auto& feature : world.features) {
    if (!state.contains(feature->name)) state[feature->name] = feature->NewState(*this);
  }
  for (Feature* feature : Features()) feature->Refresh(*this);
}

std::vector<Feature*> Call::Features() const {
  std::vector<Feature*> active;
  for (const auto& feature : world.features) {
    if (!world.off.contains(feature->name)) active.push_back(feature.get());
  }
  return active;
}

std::optional<Json> Call::TakeForced(const std::string& topic) {
  std::deque<Json>& queue = world.forced[topic];
  if (queue.empty()) return std::nullopt;
  std::optional<Json> outcome(std::in_place, std::move(queue.front()));
  queue.pop_front();
  return outcome;
}

Json Call::PictureAsset(const std::string& key, const std::string& picture, const std::string& tag, bool preload) {
  constexpr int64_t kYear2100 = 4'102'444'800;
  const ServedFiles::Picture& file = world.files.FindPicture(picture);
  return {{"key", key},
          {"url", file.url},
          {"hash", file.hash},
          {"preloadingAvailableAt", 0},
          {"expiredAt", kYear2100},
          {"assetType", "sprite"},
          {"assetTag", tag},
          {"isRequiredForPreloading", preload}};
}

}  // namespace backend
