#pragma once

#include <string_view>
#include <vector>

#include "platform/math/rect.h"

namespace platform {

class Font;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
  float fontSize = 28;
  /// The distance between two baselines, and the room added after each character, in ems.
  float lineHeight = 1.15f;
  float letterSpacing = 0;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  /// Reduces the size until the text fits its box.
  bool shrink = true;
};

/// Where each character of a text goes. Lines are centred on their capitals and digits, not on the font's ascent.
struct TextLayout {
  /// Stands for a `<sprite=0>` tag: a square picture of kInlineSpriteSize ems.
  static constexpr char32_t kInlineSprite = 0xFFFC;
  static constexpr float kInlineSpriteSize = 1.05f;

  struct Glyph {
    char32_t character;
    /// On the baseline.
    Vec2 pen;
  };

  /// Without the spaces.
  std::vector<Glyph> glyphs;
  /// After shrinking.
  float fontSize = 0;
  int lineCount = 0;
  Rect bounds;

  /// Lays out UTF-8 in a box. A side of length 0 sets no limit, and the text is aligned to where it is.
  void Arrange(std::string_view text, const Font& font, const TextFormat& format, const Rect& box);
};

}  // namespace platform
