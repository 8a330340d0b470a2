/*
 * Connects the drawing code to the asset library and the component registry. Both asset kinds load
 * in two steps: a loader takes the source and returns a finisher, which builds the asset once it
 * is given a context.
 */
#include "platform/ui/registration.h"

#include "platform/assets/asset_library.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/swipe.h"
#include "platform/ui/ui.h"
#include "platform/world/polyline.h"
#include "platform/world/sprite_renderer.h"
#include "platform/world/world_text.h"

namespace platform {

void AddDrawingKinds(AssetLibrary& library, PixelDecoding decoding) {
  library.AddKind("sprite", [decoding](AssetSource source) -> AssetFinisher {
    // Measuring comes second, so WhenDrawn skips it. A picture that is no backdrop gets an empty
    // bitmap here and is passed on with its encoded bytes.
    const bool isUrgent = decoding == PixelDecoding::WhileLoading && IsBackdrop(Bitmap::Measure(source.bytes));
    Bitmap pixels = isUrgent ? Bitmap::Decode(source.bytes) : Bitmap();
    // The finisher moves its captures out, so it can be run once.
    return [source = std::move(source), pixels = std::move(pixels)](AssetContext&) mutable {
      return Make<Sprite>(std::move(source.bytes), FromJson<SpriteMeta>(source.meta), std::move(pixels));
    };
  });
  library.AddKind("font", [](AssetSource source) -> AssetFinisher {
    return [file = std::move(source.bytes)](AssetContext&) mutable { return Make<Font>(std::move(file)); };
  });
}

void RegisterDrawingComponents(ComponentRegistry& registry) {
  registry.Add<ui::Canvas, ui::Group, ui::Clip, ui::Image, ui::Text, ui::Button, ui::Toggle, ui::Row, ui::Column,
               ui::ContentFitter, ui::ScrollView, ui::Swipe>();
  registry.Add<world::SpriteRenderer, world::WorldText, world::Polyline, world::Mask, world::SortingGroup>();
}

}  // namespace platform
