/*
 * Shows in-app messages as popups, one at a time within a call, and carries out what their button
 * asks for. ShowById and ShowByTrigger both take complete messages from the manager and pass them
 * to OpenInAppMessage, which loads the pictures, opens the popup, waits until it is destroyed and
 * then releases the loader. A tap on the button arrives through the view's OnCtaClick and ends in
 * RunClickAction, which hides the popup and fires a signal or opens a further message.
 */
#include "inapp/popup.h"

#include <algorithm>

#include "contracts/inapp/messages.h"
#include "platform/async/when_all.h"

namespace inapp {
namespace {

Vec2 PositionOf(const RectDto<float>& rect) {
  return {rect.x, rect.y};
}
Vec2 SizeOf(const RectDto<float>& rect) {
  return {rect.width, rect.height};
}

}  // namespace

InAppMessagingViewManager::InAppMessagingViewManager(Ref<IEventBus> eventBus, Ref<IInappMessagingManager> manager,
                                                     Ref<IInAppMessagingLoader> loader,
                                                     Ref<LoginTriggerStorage> triggersStorage)
    : ViewManagerPopupBase(std::move(eventBus)),
      manager(std::move(manager)),
      loader(std::move(loader)),
      triggersStorage(std::move(triggersStorage)) {}

Task<> InAppMessagingViewManager::ShowById(std::string id, CancellationToken token) {
  // An id that is unknown, outside its window or of an incomplete message ends the task without a
  // popup.
  if (const auto message = manager->GetById(id)) co_await OpenInAppMessage(*message, token);
}

Task<> InAppMessagingViewManager::ShowByTrigger(Ref<const TriggerBase> fired, CancellationToken token) {
  const auto matches = [&](const Ref<TriggerBase>& configured) {
    return configured->Matches(*fired, *triggersStorage);
  };
  // The list is made once, before the first popup, so a message whose window ends while an earlier
  // one is open still gets its turn.
  for (const InAppWithCtaDataEntity& message : manager->GetAllAvailablePopups()) {
    // A limited trigger uses up a show by matching, so it is not asked until the message's turn has come.
    if (token.IsCancelled()) co_return;
    // Stops at the first trigger that matches: a message with two matching triggers shows once,
    // and the second trigger is not asked.
    if (std::ranges::any_of(message.Trigger, matches)) co_await OpenInAppMessage(message, token);
  }
}

// The message is taken by value so that the coroutine owns it across its awaits, whatever becomes
// of the caller's.
Task<> InAppMessagingViewManager::OpenInAppMessage(InAppWithCtaDataEntity message, CancellationToken token) {
  // Not left to the end of the scene: every popup that closes fires a trigger, and a visit to a slot can last hours.
  const ScopeExit release([this] { loader->Dispose(); });
  const auto view = co_await LoadAndOpen(message, token);
  // Null means that LoadAndOpen has already logged the failure; returning normally lets
  // ShowByTrigger go on to the next message.
  if (!view) co_return;
  view->OnCtaClick.Subscribe(
      this, [this, action = message.ClickAction, view, token] { RunClickAction(action, *view, token); });
  // Ends when the popup is destroyed or the token cancelled. Returning earlier would release the
  // pictures of an open popup and let the next message start.
  co_await UnlessCancelled(WhenCancelled(view->DestroyToken()).Until(token));
}

Task<Handle<InAppMessageDynamicPopupView>> InAppMessagingViewManager::LoadAndOpen(InAppWithCtaDataEntity message,
                                                                                  CancellationToken token) {
  try {
    const auto [background, cta, close, popup] = co_await WhenAll(
        loader->LoadSprite(message.BackgroundAsset, token), loader->LoadSprite(message.CtaButtonAsset, token),
        loader->LoadSprite(message.CloseButtonAsset, token), loader->LoadTemplate(token));
    // CloseButton is 1 and Text is 2, so a message with text gives 3 and one without gives 1.
    const unsigned elements = DynamicPopupType::CloseButton | (message.Text.empty() ? 0 : DynamicPopupType::Text);
    const InAppMessagingDynamicPopupViewEntity entity{.Text = message.Text,
                                                      .TextPosition = PositionOf(message.TextContainer),
                                                      .TextSize = SizeOf(message.TextContainer),
                                                      .BackgroundSprite = background,
                                                      .CtaSprite = cta,
                                                      .CtaSpriteSize = SizeOf(message.CtaContainer),
                                                      .CtaSpritePosition = PositionOf(message.CtaContainer),
                                                      .CloseSprite = close,
                                                      .CloseSpriteSize = SizeOf(message.CloseContainer),
                                                      .CloseSpritePosition = PositionOf(message.CloseContainer),
                                                      .PopupType = elements};
    // The await has to stay inside the try block; if the task were handed on unawaited, a failure
    // to open would miss the catch below.
    co_return co_await OpenPopupView<InAppMessageDynamicPopupView, OpenPopupQueueRequest>(token, popup, entity);
  } catch (const std::exception& error) {
    LogError("Can't show in app message " + message.Id + ": " + error.what());
    co_return nullptr;
  }
}

// A purchase is signalled before the popup hides, the other actions follow after. The dummy action
// matches no branch, so the button then only closes the popup.
void InAppMessagingViewManager::RunClickAction(const InAppMessageActionData& action, PopupViewBase& view,
                                               const CancellationToken& token) {
  if (const auto* purchase = std::get_if<InAppMessagePurchaseActionData>(&action)) {
    eventBus->Fire(OnBuySkuSignal{.SkuId = purchase->skuId, .Rewards = purchase->rewards});
  }
  view.Hide();
  if (const auto* next = std::get_if<InAppMessageOpenInAppMessageData>(&action)) {
    // This method is no coroutine and cannot await, so the next message runs on its own and the
    // task that showed the current one does not wait for it.
    ShowById(next->inAppMessageId, token).Detach();
  } else if (const auto* slot = std::get_if<InAppMessageOpenSlotData>(&action)) {
    eventBus->Fire(OpenSlotSignal{.SlotId = slot->SlotId});
  } else if (std::holds_alternative<InAppMessageOpenShopActionData>(action)) {
    eventBus->Fire(OpenShopSignal{});
  } else if (std::holds_alternative<InAppMessageOpenPuzzleData>(action)) {
    eventBus->Fire(OpenPuzzleSignal{});
  }
}

}  // namespace inapp
