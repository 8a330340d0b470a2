#pragma once

#include "framework/prelude.h"
#include "platform/ui/text.h"

namespace framework {

/// A badge with a count, visible only while that is above zero.
class NotificationIndicator : public Component {
 public:
  void Fields(auto& field) { field("countText", countText); }

  void SetNotificationCount(int count) {
    GetNode().SetActive(count > 0);
    countText->SetText(std::to_string(count));
  }

 private:
  Handle<ui::Text> countText;
};

}  // namespace framework
