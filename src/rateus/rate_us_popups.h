/*
 * Declares the popups of the rating flow: an invitation that yields yes or no, a question that
 * yields a number of stars, and the thanks, which show the bonus. In each, the controller asks its
 * loader for a template, opens the view from it and waits for the end. Views know nothing of the
 * flow: the first two raise an event, and the last just takes its text through SetData. The
 * question exists once in code and serves every StepType, which picks the template.
 */
#pragma once

#include "core/popups/popup_view_manager.h"
#include "framework/numbers/number_formatter.h"
#include "platform/ui/ui.h"
#include "rateus/rate_us_manager.h"

// The three kinds of popup in the flow, each with its view, loader and controller. All of them queue.

namespace rateus {

// The invitation

class StartRateUsPopupView final : public PopupViewBase {
 public:
  // Raised by the confirm button. It does not close the popup; the controller's handler does that.
  Event<> OnConfirm;

  // The string is the name under which the template's data refers to the handle, so it must match
  // the template.
  void Fields(auto& field) { field("confirmButton", confirmButton); }

 private:
  void OnCreated() override;

  Handle<ui::Button> confirmButton;
};

class IStartRateUsPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
};

class StartRateUsPopupLoader final : public IStartRateUsPopupLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
};

class IStartRateUsPopupViewManager : public virtual Object {
 public:
  /// True if the player agrees to rate.
  virtual Task<bool> ShowPopup(CancellationToken token) = 0;
};

class StartRateUsPopupViewManager final : public ViewManagerPopupBase, public IStartRateUsPopupViewManager {
 public:
  StartRateUsPopupViewManager(Ref<IStartRateUsPopupLoader> loader, Ref<IEventBus> eventBus)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

  Task<bool> ShowPopup(CancellationToken token) override;

 private:
  Ref<IStartRateUsPopupLoader> loader;
};

// A question

struct StepCompleteEntity {
  // Tells a confirmed zero from a closed popup, since starsCount is 0 in both.
  bool isSuccess = false;  // answered, not closed
  int32_t starsCount = 0;
};

/// Takes one choice of stars, shows it for a second, and then confirms it, unless it has been closed meanwhile.
class StepRateUsPopupView final : public PopupViewBase {
 public:
  // Carries the count after it has been clamped to the number of stars.
  Event<int32_t> OnConfirm;

  // Any count is accepted: it is cut to the range from 0 to the number of stars.
  void CountStars(int32_t count);

  void Fields(auto& field) {
    field("stars", stars);
    field("starsButtons", starsButtons);
  }
  void Operations(auto& operation) {
    // The base's operations must stay registered as well, or templates could not call them on this
    // view.
    PopupViewBase::Operations(operation);
    // The class does not subscribe to the star buttons itself. This name lets a template call the
    // method, with the count as its argument, so renaming it means changing the templates too.
    operation("CountStars", &StepRateUsPopupView::CountStars);
  }

 private:
  // Does the waiting for CountStars, which starts it detached and returns at once.
  Task<> RaiseConfirm(int32_t count);

  // Filled from the left: a count of 3 shows the entries 0, 1 and 2. The length of the list is
  // also the highest count.
  std::vector<Handle<Node>> stars;
  // Held just to be disabled after the first choice; the count does not come from here.
  std::vector<Handle<ui::Button>> starsButtons;
};

class IStepRateUsPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(StepType stepType, CancellationToken token) = 0;
};

class StepRateUsPopupLoader final : public IStepRateUsPopupLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(StepType stepType, CancellationToken token) override;
};

class IStepRateUsPopupViewManager : public virtual Object {
 public:
  // Completes once the popup has closed, with isSuccess false if it could not be opened or was
  // closed without an answer.
  virtual Task<StepCompleteEntity> ShowPopup(CancellationToken token) = 0;
};

class StepRateUsPopupViewManager final : public ViewManagerPopupBase, public IStepRateUsPopupViewManager {
 public:
  StepRateUsPopupViewManager(StepType stepType, Ref<IStepRateUsPopupLoader> loader, Ref<IEventBus> eventBus)
      : ViewManagerPopupBase(std::move(eventBus)), stepType(stepType), loader(std::move(loader)) {}

  Task<StepCompleteEntity> ShowPopup(CancellationToken token) override;

 private:
  // Fixed for the life of the controller, so the flow needs one controller for each step.
  StepType stepType;
  Ref<IStepRateUsPopupLoader> loader;
};

// The thanks

struct FinishRateUsPopupViewEntity {
  // Already formatted, so that the view needs no number formatter.
  std::string winAmountText;
};

class FinishRateUsPopupView final : public PopupViewBase {
 public:
  // Expects the entity to hold a FinishRateUsPopupViewEntity.
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) { field("winAmount", winAmount); }

 private:
  Handle<ui::Text> winAmount;
};

class IFinishRateUsPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
};

class FinishRateUsPopupLoader final : public IFinishRateUsPopupLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
};

class IFinishRateUsPopupViewManager : public virtual Object {
 public:
  /// Completes when the popup has gone.
  virtual Task<> ShowPopup(uint64_t winAmount, CancellationToken token) = 0;
};

class FinishRateUsPopupViewManager final : public ViewManagerPopupBase, public IFinishRateUsPopupViewManager {
 public:
  FinishRateUsPopupViewManager(Ref<INumberFormatter> numberFormatter, Ref<IFinishRateUsPopupLoader> loader,
                               Ref<IEventBus> eventBus)
      : ViewManagerPopupBase(std::move(eventBus)),
        numberFormatter(std::move(numberFormatter)),
        loader(std::move(loader)) {}

  Task<> ShowPopup(uint64_t winAmount, CancellationToken token) override;

 private:
  Ref<INumberFormatter> numberFormatter;
  Ref<IFinishRateUsPopupLoader> loader;
};

}  // namespace rateus
