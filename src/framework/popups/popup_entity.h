#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "framework/bus/messages.h"

namespace platform {
class Template;
}

namespace framework {

enum class PopupsCanvasType {
  Scene,    // goes with the current scene
  Project,  // lives as long as the application
};

/// The ids of the rule lists that decide whether a popup may open now.
struct PopupRuleKeys {
  static constexpr const char* ShowIfNoVisiblePopupsRule = "showIfNoVisibleRule";
  static constexpr const char* ForceShowRule = "forceShowPopup";
};

/// One opening of a popup.
class PopupEntityBase : public BaseEntity {
 public:
  virtual ~PopupEntityBase() = default;

  /// The caller's data, which must be of exactly that type.
  template <class T>
  const T& DataAs() const {
    const T* data = std::any_cast<T>(&PopupData);
    if (!data) ThrowWrongData(typeid(T));
    return *data;
  }

  int Order = 0;  // the queue hands out the lowest first
  std::any PopupData;
  CancellationToken Token;  // once it is cancelled, a popup that has not opened yet never will
  const std::string PopupOpenRule;
  const PopupsCanvasType CanvasType;

 protected:
  PopupEntityBase(std::string openRule, PopupsCanvasType canvasType)
      : PopupOpenRule(std::move(openRule)), CanvasType(canvasType) {}

 private:
  [[noreturn]] void ThrowWrongData(const std::type_info& wanted) const;
};

/// A popup whose template the caller has loaded.
class PopupEntityWithAssetTemplate final : public PopupEntityBase {
 public:
  PopupEntityWithAssetTemplate(Ref<Template> viewTemplate, std::string openRule, PopupsCanvasType canvasType)
      : PopupEntityBase(std::move(openRule), canvasType), PopupViewTemplate(std::move(viewTemplate)) {}

  const Ref<Template> PopupViewTemplate;
};

/// A popup whose template is loaded, by its key, when its turn comes.
class PopupEntityWithId final : public PopupEntityBase {
 public:
  PopupEntityWithId(std::string popupId, std::string openRule)
      : PopupEntityBase(std::move(openRule), PopupsCanvasType::Scene), PopupId(std::move(popupId)) {}

  const std::string PopupId;
};

}  // namespace framework
