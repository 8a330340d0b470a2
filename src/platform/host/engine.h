#pragma once

#include <functional>

#include "platform/async/loop.h"
#include "platform/di/container.h"
#include "platform/host/outside.h"
#include "platform/input/pointer_input.h"
#include "platform/scene/scene_tree.h"

namespace platform {

class AssetLibrary;
class ComponentRegistry;

/// The platform, assembled: a loop, a scene tree, assets and input over an `Outside`, all bound in a root container
/// for a game to install itself into. Drawing is left to whoever has a window. Destroying the engine frees everything
/// that the game made, without running any of its code.
class Engine {
 public:
  /// A longer frame counts as this long, so that after a stall nothing jumps.
  static constexpr Seconds kLongestStep = 0.25s;

  /// Throws if the catalog cannot be read.
  explicit Engine(Outside outside);
  ~Engine();

  /// All of a frame but its drawing. `readInput` feeds `input`.
  void RunFrame(Seconds elapsed, const std::function<void()>& readInput = {});

  /// Tells the game that it is about to end, so that it saves what it keeps.
  void Quit();

  Loop loop;  // first, so that it outlives the rest
  const Outside outside;
  const Ref<SceneTree> tree = Make<SceneTree>();
  const Ref<ComponentRegistry> registry;
  const Ref<AssetLibrary> assets;
  const Ref<Container> container = Make<Container>();
  PointerInput input{*tree};

 private:
  void AddPlatformContent();
  void BindServices();
};

}  // namespace platform
