/*
 * Drives the framework's widgets in the showcase scene with fixed sample values. The components
 * get their services through Inject, their settings and widgets through the named Fields, and
 * their actions through the named Operations. The popup and wheel demos act when an operation is
 * called, while the widgets demo acts once on start.
 */
#include "tools/drive/showcase/demos.h"

#include "framework/bus/event_bus.h"
#include "framework/popups/popup_requests.h"
#include "framework/time/timer.h"
#include "framework/ui/coin_collect_animation_view.h"
#include "framework/ui/notification_indicator.h"
#include "framework/ui/pagination_view.h"
#include "framework/ui/scroll_view_with_arrows.h"
#include "framework/ui/wheel_rotator.h"
#include "platform/device/clock.h"
#include "platform/scene/template.h"
#include "platform/text/format.h"
#include "platform/ui/text.h"

namespace drive {
namespace {

/// Asks for all its popups at once.
class PopupOpener : public Component {
 public:
  void Inject(Ref<IEventBus> bus) { eventBus = std::move(bus); }

  void Fields(auto& field) {
    // These strings are the names by which a field is set from outside, so renaming one means
    // changing the content that uses it.
    field("popups", popups);
    field("forced", forced);
  }

  void Operations(auto& operation) { operation("Open", &PopupOpener::Open); }

 private:
  // Fires one request per popup, in list order and without waiting between them, all under the
  // same rule. An empty list fires nothing.
  void Open() {
    const char* rule = forced ? PopupRuleKeys::ForceShowRule : PopupRuleKeys::ShowIfNoVisiblePopupsRule;
    for (const Ref<Template>& popup : popups) {
      eventBus->Fire(
          OpenPopupRequest{.popupData = Make<PopupEntityWithAssetTemplate>(popup, rule, PopupsCanvasType::Scene)});
    }
  }

  Ref<IEventBus> eventBus;
  std::vector<Ref<Template>> popups;
  bool forced = false;
};

/// Starts the widgets that wait for code.
class WidgetsDemo : public Component {
 public:
  void Inject(Ref<IClock> wallClock) { clock = std::move(wallClock); }

  void Fields(auto& field) {
    field("timer", timer);
    field("notification", notification);
    field("pagination", pagination);
    field("pages", pages);
    field("scroll", scroll);
  }

 private:
  void OnStart() override {
    // The timer gets a point in Unix time, not a duration: now plus 7,200 seconds, or two hours.
    timer->StartCounting(clock->UnixSeconds() + 2 * 60 * 60);
    notification->SetNotificationCount(3);
    pagination->SetPages(pages);
    scroll->Init(0);
  }

  Ref<IClock> clock;
  Handle<Timer> timer;
  Handle<NotificationIndicator> notification;
  Handle<PaginationView> pagination;
  std::vector<Handle<Node>> pages;
  Handle<ScrollViewWithArrows> scroll;
};

/// Turns the wheel to its fifth sector, and flies that prize into the balance.
class WheelDemo : public Component {
 public:
  void Fields(auto& field) {
    field("rotator", rotator);
    field("coins", coins);
    field("balance", balance);
  }

  void Operations(auto& operation) { operation("Spin", &WheelDemo::Spin); }

 private:
  // An operation returns nothing to wait on, so the task is detached and runs on by itself after
  // this call returns.
  void Spin() { SpinAndPay().Detach(); }

  Task<> SpinAndPay() {
    rotator->Init(12);
    co_await rotator->StartRotating();
    // Sectors count from 0, so 4 is the fifth. The wait keeps the coins from flying before
    // StopRotating has finished.
    co_await rotator->StopRotating(4);
    coins->CollectCoins(10, {this, &WheelDemo::CountCoin});
  }

  // Index 0 shows "5,000" and index 9 shows "50,000"; the thousands are literal text, so the
  // number before them is all that is computed.
  void CountCoin(int index) { balance->SetText(Format("{0},000", 5 * (index + 1))); }

  Handle<SpinTheWheelRotatorComponent> rotator;
  Handle<CoinCollectAnimationView> coins;
  Handle<ui::Text> balance;
};

}  // namespace

void RegisterDemos(ComponentRegistry& registry) {
  // A scene can build these components by name only once they are in the registry, so this must
  // run before the showcase scene loads.
  registry.Add<PopupOpener, WidgetsDemo, WheelDemo>();
}

}  // namespace drive
