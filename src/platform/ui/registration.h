#pragma once

namespace platform {

class AssetLibrary;
class ComponentRegistry;

/// When a sprite's pixels are decoded.
enum class PixelDecoding {
  /// For a window: a backdrop in the background as it loads, the rest once it is drawn (see `TextureCache`).
  WhileLoading,
  /// Only if it is ever drawn: for a simulation.
  WhenDrawn
};

/// Teaches the library the kinds "sprite" and "font".
void AddDrawingKinds(AssetLibrary& library, PixelDecoding decoding);

/// Those of `ui` and of `world`.
void RegisterDrawingComponents(ComponentRegistry& registry);

}  // namespace platform
