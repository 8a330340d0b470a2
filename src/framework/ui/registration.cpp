/*
 * Names the component types of the UI kit as template arguments to the registry that the caller
 * passes in. The function holds no state of its own. A type has to be declared before it can be
 * listed, so a new component needs both its header included here and an entry in one of the calls.
 */
#include "framework/ui/registration.h"

#include "framework/time/timer.h"
#include "framework/ui/animator_driven_skeleton_graphic.h"
#include "framework/ui/buttons.h"
#include "framework/ui/coin_collect_animation_view.h"
#include "framework/ui/custom_content_size_fitter.h"
#include "framework/ui/hint_view.h"
#include "framework/ui/notification_indicator.h"
#include "framework/ui/pagination_view.h"
#include "framework/ui/scene_events.h"
#include "framework/ui/scroll_view_with_arrows.h"
#include "framework/ui/wheel_rotator.h"
#include "platform/scene/component_registry.h"

namespace framework {

void RegisterUiKitComponents(ComponentRegistry& registry) {
  registry.Add<HoldingButton, SingleClickButton, MultiGraphics>();
  // Timer comes from the time directory, not from ui.
  registry.Add<Timer, HintView, HintViewGroup, NotificationIndicator>();
  registry.Add<PaginationView, PaginationPointView, ScrollViewWithArrows, CustomContentSizeFitter>();
  registry.Add<CoinCollectAnimationView, SpinTheWheelRotatorComponent, AnimatorDrivenSkeletonGraphic>();
  registry.Add<AnimatorEventProvider, LifecycleEventsComponent, AudioSourceResetHelper>();
}

}  // namespace framework
