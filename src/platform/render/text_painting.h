#pragma once

#include <vector>

#include "platform/async/object.h"
#include "platform/math/color.h"
#include "platform/render/text_layout.h"

namespace platform {

class Painter;
class Sprite;

/// How a text looks. Lengths are in pixels at the text's full size, and shrink with it.
struct TextStyle {
  Ref<Font> font;
  Ref<Sprite> inlineSprite;
  /// Evenly spaced from the top of the capitals to the baseline; multiplied by the text's colour.
  std::vector<Color> gradient;
  float outline = 0;
  Color outlineColor{0.1f, 0.04f, 0.2f, 1};
  /// There is a shadow when it has an offset.
  Vec2 shadow;
  float shadowBlur = 2;
  Color shadowColor{0, 0, 0, 0.6f};
};

/// `color` is that of the letters; `tint` covers their outline and shadow too.
void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, float fullSize, Color color,
               Color tint);

}  // namespace platform
