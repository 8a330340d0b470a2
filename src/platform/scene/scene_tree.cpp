/*
 * Holds the nodes under two roots and drives component hooks from one list per phase. Destruction
 * is deferred: what is doomed waits in two lists until `DestroyDoomed` empties them, after which
 * the requested scene changes swap the scene root. Both passes tolerate hooks that enable, move or
 * doom things while they run.
 */
#include "platform/scene/scene_tree.h"

#include <tuple>

namespace platform {
namespace {

// Leaves out the node itself, so the two roots do not count in `NodeCount`: a root with one child
// that has two of its own gives 3.
size_t CountBelow(const Node& node) {
  size_t count = 0;
  for (const auto& child : node.GetChildren()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

SceneTree::SceneTree() : sceneRoot(Make<Node>(*this, "")), persistentRoot(Make<Node>(*this, "")) {
  Retain();
}

// A component may hold a service that holds this tree.
void SceneTree::ReleaseRetained() {
  // The members get fresh values before the old ones die at the end of the scope, so code run by
  // their destructors still finds valid roots and empty lists.
  const auto released =
      std::tuple(std::exchange(sceneRoot, Make<Node>(*this, "")), std::exchange(persistentRoot, Make<Node>(*this, "")),
                 std::exchange(phaseLists, {}), std::exchange(doomedNodes, {}), std::exchange(doomedComponents, {}));
}

Handle<Node> SceneTree::CreateNode(std::string name, const Handle<Node>& parent) {
  return (parent ? *parent : *sceneRoot).CreateChild(std::move(name));
}

Handle<Node> SceneTree::CreateDormantNode(std::string name, const Handle<Node>& parent) {
  return (parent ? *parent : *sceneRoot).AddChild(std::move(name), true);
}

Task<> SceneTree::ReplaceScene(std::string name) {
  return sceneChanges.emplace_back(SceneChange{std::move(name)}).done.GetTask();
}

size_t SceneTree::NodeCount() const {
  return CountBelow(*sceneRoot) + CountBelow(*persistentRoot);
}

void SceneTree::DestroyDoomed() {
  // Destroy hooks and the waiters of destroy tokens may doom more.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    // The list is taken out first, as a hook that dooms more would otherwise grow it under the
    // iteration.
    for (const auto& component : std::exchange(doomedComponents, {})) DestroyNow(component);
    for (const auto& node : std::exchange(doomedNodes, {})) DestroyNow(node);
  }
  if (sceneChanges.empty()) return;

  // A change requested during this loop waits for the next call. Requests for "a" and then "b" in
  // one frame are both carried out, and the name ends as "b".
  for (SceneChange& change : std::exchange(sceneChanges, {})) {
    sceneName = std::move(change.name);
    DestroyNow(std::exchange(sceneRoot, Make<Node>(*this, "")));
    change.done.TryComplete();
  }
}

void SceneTree::List(Component& component) {
  for (size_t phase = 0; phase < Component::kPhaseCount; ++phase) {
    // The flag keeps a component that is enabled twice before a pass from being listed twice.
    if (component.unusedPhases[phase] || component.listedPhases[phase]) continue;
    component.listedPhases.set(phase);
    phaseLists[phase].push_back(RefTo(&component));
  }
}

void SceneTree::RunPhase(Component::Phase phase, float deltaTime) {
  auto& list = phaseLists[phase];
  // What a hook enables joins the list, and runs in this same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    // Indexed access survives a hook's `push_back` reallocating the list. A component that stopped
    // running stays listed until the sweep below, hence the check.
    if (list[i]->running) list[i]->RunPhase(phase, deltaTime);
  }
  std::erase_if(list, [phase](const Ref<Component>& component) {
    // Flag and entry go together, so `List` can add the component again later.
    component->listedPhases[phase] = component->running && !component->unusedPhases[phase];
    return !component->listedPhases[phase];
  });
}

void SceneTree::DestroyNow(const Ref<Node>& top) {
  if (top->IsDestroyed()) return;
  // A replaced scene root comes here without passing through the doomed list, and the loop below
  // skips components whose node is not doomed.
  top->doomed = true;

  // The hooks can move nodes out of the subtree, which saves those that have not had theirs, or add new ones.
  std::vector<Ref<Node>> nodes;
  std::vector<Ref<Component>> components;
  // Repeats until a pass runs no hook, so the lists end up holding what is really left in the
  // subtree.
  for (bool ranHooks = true; std::exchange(ranHooks, false);) {
    nodes.clear();
    components.clear();
    top->CollectSubtree(nodes);
    for (const auto& node : nodes)
      components.insert(components.end(), node->components.begin(), node->components.end());
    for (const auto& component : components) {
      if (component->dying || !component->node->IsDoomed()) continue;
      component->BeginDestruction();
      ranHooks = true;
    }
  }

  top->Detach();
  // Everything is marked before the first token is cancelled, so a waiter finds the whole subtree
  // destroyed, not half of it.
  for (const auto& node : nodes) node->MarkDestroyed();
  for (const auto& component : components) component->MarkDestroyed();
  for (const auto& node : nodes) node->CancelDestroyToken();
  for (const auto& component : components) component->CancelDestroyToken();
}

void SceneTree::DestroyNow(const Ref<Component>& component) {
  if (component->IsDestroyed()) return;
  component->BeginDestruction();
  component->MarkDestroyed();
  // `component` must not refer to an element of this same list, which the erase would change under
  // it.
  std::erase(component->node->components, component);
  component->CancelDestroyToken();
  component->node = nullptr;
}

}  // namespace platform
