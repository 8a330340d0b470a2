#pragma once

#include <memory>
#include <vector>

#include "backend/frame/feature.h"

namespace backend {

/// Every feature, in the order in which their hooks run.
std::vector<std::unique_ptr<Feature>> MakeFeatures();

}  // namespace backend
