#include "platform/render/sprite_painting.h"

#include "platform/render/painter.h"

namespace platform {
namespace {

/// One of the three slices along an axis: where it is drawn, and the fractions of the picture that it shows.
struct Slice {
  float from, to, sourceFrom, sourceTo;
};

/// An axis of a sprite, in design pixels.
struct Axis {
  float length, before, after;

  /// The largest scale at which the rim fits into `room`. Without a rim, the picture's own length has to.
  float FittingScale(float room) const { return room / (before + after > 0 ? before + after : length); }

  /// Where the ends do not fit, each loses its inner side: a nearly empty round bar is a lens, inside its track.
  std::array<Slice, 3> Cut(float from, float to, float scale) const {
    const float kept = before + after > 0 ? std::min(1.f, (to - from) / ((before + after) * scale)) : 1;
    const float first = from + before * kept * scale, last = to - after * kept * scale;
    return {{{from, first, 0, before * kept / length},
             {first, last, before / length, 1 - after / length},
             {last, to, 1 - after * kept / length, 1}}};
  }
};

}  // namespace

void PaintSprite(Painter& painter, const Ref<Sprite>& sprite, const Rect& target, const SpritePaint& paint) {
  const Rect drawn{target.At(paint.part.min), target.At(paint.part.max)};
  if (drawn.IsEmpty() || paint.color.a <= 0) return;
  const Blend blend = paint.additive ? Blend::Additive : Blend::Normal;
  if (!sprite) return painter.FillRect(drawn, paint.color, blend);
  if (!painter.IsNear(drawn)) return;  // and so takes no texture yet

  const Vec2 size = sprite->GetSize(), room = target.Size();
  const auto pictureAt = [&](float scale) -> const AtlasRegion& {
    return painter.GetTextures().GetSprite(sprite, size.x * scale * painter.GetPixelsPerUnit());
  };
  if (!sprite->HasBorder()) {
    const AtlasRegion& picture = pictureAt(std::max(room.x / size.x, room.y / size.y));
    if (picture.texture) painter.DrawRect(picture, drawn, paint.part, paint.color, blend);
    return;
  }

  // One scale for both axes, so that round corners stay round in a small rectangle.
  const auto [left, bottom, right, top] = sprite->GetBorder();
  const Axis across{size.x, left, right}, up{size.y, bottom, top};
  const float scale = std::min({paint.borderScale, across.FittingScale(room.x), up.FittingScale(room.y)});
  const AtlasRegion& picture = pictureAt(scale);
  if (!picture.texture || scale <= 0) return;
  for (const Slice& row : up.Cut(drawn.min.y, drawn.max.y, scale)) {
    for (const Slice& column : across.Cut(drawn.min.x, drawn.max.x, scale)) {
      const Rect cell{{column.from, row.from}, {column.to, row.to}};
      const Rect source{{column.sourceFrom, row.sourceFrom}, {column.sourceTo, row.sourceTo}};
      if (!cell.IsEmpty()) painter.DrawRect(picture, cell, source, paint.color, blend);
    }
  }
}

}  // namespace platform
