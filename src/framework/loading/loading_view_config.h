#pragma once

#include "framework/prelude.h"
#include "platform/render/sprite.h"
#include "platform/scene/config.h"

namespace framework {

/// Dresses the loading view for one screen. Each picture is optional.
struct LoadingViewConfig : Config {
  Ref<Sprite> Background;
  Ref<Sprite> ProgressBarFiller;
  Ref<Sprite> ProgressBarBackground;
  Ref<Sprite> ProgressBarForeground;

  void Fields(auto& field) {
    field("Background", Background);
    field("ProgressBarFiller", ProgressBarFiller);
    field("ProgressBarBackground", ProgressBarBackground);
    field("ProgressBarForeground", ProgressBarForeground);
  }
};

}  // namespace framework
