#pragma once

#include "platform/render/font.h"

namespace platform {

/// The glyph grown by `spread` pixels with round corners, its edge then faded over `blur` pixels to either side: an
/// outline to draw beneath it, or a shadow. The result always has a clear margin.
GlyphBitmap SpreadGlyph(const GlyphBitmap& glyph, float spread, float blur);

}  // namespace platform
