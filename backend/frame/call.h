#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "backend/backend.h"
#include "backend/frame/database.h"
#include "backend/frame/files.h"
#include "backend/frame/player.h"
#include "backend/frame/random.h"
#include "backend/frame/refusal.h"
#include "backend/frame/request.h"
#include "backend/slots/rules.h"

namespace backend {

class Feature;

inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 24 * kHour;

/// What outlives a request.
struct World {
  World(Settings settings, std::vector<std::unique_ptr<Feature>> features);
  ~World();

  const Settings settings;
  const Rules rules;
  Database database;
  ServedFiles files;
  Random random;
  const std::vector<std::unique_ptr<Feature>> features;

  // Set by control commands, and not stored.
  std::set<std::string> off;
  std::set<std::string> quiet;
  std::map<std::string, std::deque<Json>> forced;
};

/// One request of one player, with all that a feature needs to answer it.
class Call {
 public:
  /// Gives the player the state of every feature, and refreshes it.
  Call(World& world, Player player, Fields fields = {});

  /// The features that are not switched off, in the list's order.
  std::vector<Feature*> Features() const;

  /// The next outcome that the control command {"force": {"<topic>": outcome}} has queued, if any.
  std::optional<Json> TakeForced(const std::string& topic);

  /// The external-asset record of a served picture (see `ServedFiles::FindPicture`), valid at any time.
  Json PictureAsset(const std::string& key, const std::string& picture, const std::string& tag, bool preload = true);

  /// When the next day begins, in UTC.
  int64_t Midnight() const { return (now / kDay + 1) * kDay; }

  World& world;
  Player player;
  const Fields fields;
  /// Unix seconds.
  const int64_t now;
};

}  // namespace backend
