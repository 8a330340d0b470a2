#pragma once

#include "platform/scene/config.h"
#include "platform/ui/ui.h"
#include "wheels/prelude.h"

namespace wheels {

/// The colours of a wheel's sectors, by the names that the backend gives them.
struct WheelOfFortuneSectorItemsViewConfig : Config {
  struct SectorItemColorConfig {
    std::string name;
    Color color;

    void Fields(auto& field) {
      field("name", name);
      field("color", color);
    }
  };

  std::vector<SectorItemColorConfig> itemColors;
  Color defaultColor;

  Color GetColor(std::string_view colorName) const;

  void Fields(auto& field) {
    field("itemColors", itemColors);
    field("defaultColor", defaultColor);
  }
};

/// One wedge, which points up from its node.
class BaseSectorItemView : public Component {
 public:
  void SetData(const std::string& text, Color color);
  /// Draws it above the other sectors.
  void ShowWin();
  void HideWin() {}

  void Fields(auto& field) {
    field("viewText", viewText);
    field("bg", bg);
  }

 protected:
  Handle<ui::Text> viewText;

 private:
  Handle<ui::Image> bg;
};

class FreeWheelSectorItemView final : public BaseSectorItemView {};

class RoyalWheelSectorItemView final : public BaseSectorItemView {
 public:
  /// Marks it as the top prize, or as an ordinary one.
  void SetSuperState(bool isSuper);

  void Fields(auto& field) {
    BaseSectorItemView::Fields(field);
    field("superPanel", superPanel);
    field("superTextColor", superTextColor);
    field("defaultTextColor", defaultTextColor);
  }

 private:
  Handle<Node> superPanel;
  Color superTextColor;
  Color defaultTextColor;
};

}  // namespace wheels
