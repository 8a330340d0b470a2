#pragma once

#include "platform/assets/asset.h"
#include "platform/json/math_fields.h"

namespace platform {

/// The base of an asset that is nothing but its `Fields`, read from a `.config.json`. Everybody who loads it shares one
/// object, so do not change it.
class Config : public Asset {
 private:
  friend class ConfigReader;

  Json source;  // for the configs that extend this one
};

}  // namespace platform
