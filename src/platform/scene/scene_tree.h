#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/scene/node.h"

namespace platform {

/// Owns every node: those of the current scene, and those kept across scenes. The host calls `Update`, `Animate`,
/// `DestroyDoomed` and `Layout` once a frame, in that order.
class SceneTree : public virtual Object, private Retainer {
 public:
  SceneTree();

  /// A new empty node; without a parent, at the top of the current scene.
  Handle<Node> CreateNode(std::string name, const Handle<Node>& parent = nullptr);

  /// A node whose subtree stays inactive and runs no hook until `Node::Wake`, so that it can be built up first.
  Handle<Node> CreateDormantNode(std::string name, const Handle<Node>& parent = nullptr);

  /// The unnamed holders of the two kinds of top node.
  Node& GetSceneRoot() const { return *sceneRoot; }
  Node& GetPersistentRoot() const { return *persistentRoot; }

  const std::string& GetSceneName() const { return sceneName; }

  /// At the end of the frame, destroys the current scene and begins an empty one; completes after the destroy hooks.
  /// The whole old scene is doomed before the first of them runs, and what they create lands in the new scene.
  Task<> ReplaceScene(std::string name);

  /// The first such component of the current scene, else of the kept nodes; inactive ones included.
  template <class T>
  Handle<T> FindComponent() const {
    const Handle<T> found = sceneRoot->GetComponentInChildren<T>();
    return found ? found : persistentRoot->GetComponentInChildren<T>();
  }

  size_t NodeCount() const;

  void Update(float deltaTime) { RunPhase(Component::kUpdate, deltaTime); }
  void Animate(float deltaTime) { RunPhase(Component::kAnimate, deltaTime); }
  void DestroyDoomed();
  void Layout() { RunPhase(Component::kLayout, 0); }

  /// Raised by `LoadScene`, with the name, when the new scene is awake.
  Event<std::string> OnSceneLoaded;

  /// Raised once when the application quits, while everything still works. Nodes are then freed without hooks.
  Event<> OnQuit;
  /// Raised when the window comes back to the front; game time may have stood still meanwhile.
  Event<> OnFocusGained;

 private:
  friend class Component;
  friend class Node;

  struct SceneChange {
    std::string name;
    CompletionSource<> done;
  };

  void List(Component& component);
  void RunPhase(Component::Phase phase, float deltaTime);
  void DestroyNow(const Ref<Node>& top);
  void DestroyNow(const Ref<Component>& component);
  void ReleaseRetained() override;

  Ref<Node> sceneRoot;
  Ref<Node> persistentRoot;
  std::string sceneName;
  std::array<std::vector<Ref<Component>>, Component::kPhaseCount> phaseLists;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<SceneChange> sceneChanges;
};

}  // namespace platform
