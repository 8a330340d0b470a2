#pragma once

#include <gtest/gtest.h>

#include "platform/audio/audio_output.h"
#include "platform/input/pointer_input.h"
#include "platform/input/screen_inspector.h"
#include "platform/ui/ui.h"
#include "tests/support/test_content.h"

namespace platform {

/// A scene built from a template's text, with a finger to touch it. The template may name the kit's assets.
class Stage : public testing::Test, protected TestContent {
 protected:
  /// Each takes a list of nodes; `ShowUi` puts them on a canvas.
  void Show(const std::string& children);
  void ShowUi(const std::string& children);

  Node& At(std::string_view path) { return *root->Find(path); }
  template <class T>
  T& Get(std::string_view path) {
    return *At(path).GetComponent<T>();
  }
  Rect RectOf(std::string_view path) { return ScreenInspector(*tree).GetRect(At(path)); }

  void RunFrames(int count);
  void RunFor(Seconds time) { RunFrames(static_cast<int>(std::lround(time.count() * 60))); }
  /// Points are in pixels from the screen's centre, with y up, like the nodes' positions.
  static Vec2 OnScreen(Vec2 point) { return kDesignSize / 2 + point * Vec2{1, -1}; }
  void Tap(Vec2 point);
  /// Presses and moves, a step a frame, without lifting.
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  Ref<RecordingAudioOutput> audio = Make<RecordingAudioOutput>();
  Handle<Node> root;
  PointerInput input{*tree};
};

}  // namespace platform
