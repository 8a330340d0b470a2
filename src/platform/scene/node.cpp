/*
 * Keeps a tree of nodes consistent while hooks change it. Placement is lazy: setters mark a
 * subtree stale, and the next read recomputes from the parent down. Activity is eager: the flags
 * of a whole subtree are settled first, and only then do components hear of it, so hooks see a
 * finished state. Destruction is only queued on the tree here.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "platform/scene/scene_tree.h"

namespace platform {

Node::~Node() {
  // A running coroutine can keep a component, or a caller a child, for a little longer than this node.
  for (const auto& component : components) component->node = nullptr;
  for (const auto& child : children) child->parent = nullptr;
}

std::string Node::GetPath() const {
  const Handle<Node> above = GetParent();
  return above ? above->GetPath() + "/" + name : name;
}

void Node::Destroy() {
  // `doomed` lets a node into the queue once. Descendants are not marked, which is why IsDoomed
  // walks up.
  if (!std::exchange(doomed, true) && !IsDestroyed()) tree.doomedNodes.push_back(RefTo(this));
}

bool Node::IsDoomed() const {
  return doomed || (parent && parent->IsDoomed());
}

void Node::SetActive(bool activate) {
  active = activate;
  RefreshActivity();
}

Handle<Node> Node::GetParent() const {
  // A node without a parent is a root of the tree and is not handed out: its children count as the
  // top, so paths start at them and ".." from them finds nothing.
  return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(const Handle<Node>& newParent, Keep keep) {
  MoveUnder(newParent ? *newParent : tree.GetSceneRoot(), keep);
}

void Node::KeepAcrossScenes() {
  MoveUnder(tree.GetPersistentRoot(), Keep::World);
}

Handle<Node> Node::CreateChild(std::string childName) {
  return AddChild(std::move(childName), dormant);
}

size_t Node::GetSiblingIndex() const {
  if (!parent) return 0;
  return std::ranges::find(parent->children, this, &Ref<Node>::get) - parent->children.begin();
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent) return;
  // Keeps the node alive while it is in no list. The index counts the siblings without this node.
  const Ref<Node> self = RefTo(this);
  auto& siblings = parent->children;
  std::erase(siblings, self);
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), self);
}

Handle<Node> Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // For "Frame/Title" the step is "Frame" and the rest starts at 6. For "Title" the start is
  // min(6, 5), so the rest is empty and the search ends at that child.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return GetParent() ? parent->Find(rest) : nullptr;
  const auto child = std::ranges::find(children, step, &Node::name);
  return child == children.end() ? nullptr : (*child)->Find(rest);
}

void Node::SetPosition(Vec2 newPosition) {
  if (std::exchange(position, newPosition) != newPosition) Invalidate();
}

void Node::SetWorldPosition(Vec2 worldPosition) {
  if (!parent) return SetPosition(worldPosition);
  // Recompute adds the anchor point to the position, so it is subtracted here.
  SetPosition(parent->GetWorldTransform().Inverse().Apply(worldPosition) - AnchorPoint());
}

void Node::SetRotation(float degrees) {
  // Normalizing first makes equal angles compare equal: after 90, setting 450 invalidates nothing.
  const float angle = NormalizeDegrees(degrees);
  if (std::exchange(rotation, angle) != angle) Invalidate();
}

void Node::SetScale(Vec2 newScale) {
  if (std::exchange(scale, newScale) != newScale) Invalidate();
}

void Node::SetSize(Vec2 newSize) {
  if (std::exchange(size, newSize) != newSize) Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Invalidate();
}

void Node::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  Invalidate();
}

void Node::AddComponent(Ref<Component> component) {
  component->node = this;
  components.push_back(component);
  // On a dormant node, the hooks wait for Wake.
  if (dormant) return;
  component->Create();
  component->RefreshRunning();
}

void Node::Wake() {
  std::vector<Ref<Node>> subtree;
  // The list holds references, so hooks may move or remove nodes during the loops. All dormant
  // flags must fall before the refresh, which would otherwise leave the children inactive.
  CollectSubtree(subtree);
  for (const auto& node : subtree) node->dormant = false;
  RefreshActiveFlags();
  // Hooks may add components, so these loops go by index.
  for (const auto& node : subtree) {
    for (size_t i = 0; i < node->components.size(); ++i) node->components[i]->Create();
  }
  for (const auto& node : subtree) {
    for (size_t i = 0; i < node->components.size(); ++i) node->components[i]->RefreshRunning();
  }
}

Handle<Node> Node::AddChild(std::string childName, bool startDormant) {
  const Ref<Node>& child = children.emplace_back(Make<Node>(tree, std::move(childName)));
  child->parent = this;
  child->dormant = startDormant;
  child->RefreshActiveFlags();
  return child.get();
}

void Node::MoveUnder(Node& newParent, Keep keep) {
  // Starting at the new parent itself also catches a node being put under itself. The throw comes
  // before anything has changed.
  for (const Node* above = &newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error("\"" + name + "\" cannot become a child of itself or of a descendant");
  }
  // Must be read before Detach, while the old parent still counts. `self` then keeps the node
  // alive once its parent's list lets go of it.
  const Affine world = keep == Keep::World ? GetWorldTransform() : Affine();
  const Ref<Node> self = RefTo(this);
  Detach();
  parent = &newParent;
  newParent.children.push_back(self);
  Invalidate();

  if (keep == Keep::World) {
    const Affine local = newParent.GetWorldTransform().Inverse() * world;
    // A negative determinant means a mirrored node, which is expressed as a negative x scale. Axes
    // (-2, 0) and (0, 3) give -6 < 0, hence scale (-2, 3) and rotation 0; without the flip, the
    // rotation would be 180 and y would point down. Scale and rotation cannot hold shear, so that
    // is lost.
    const bool mirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
    const Vec2 xAxis = mirrored ? -local.xAxis : local.xAxis;
    SetScale({mirrored ? -xAxis.Length() : xAxis.Length(), local.yAxis.Length()});
    SetRotation(std::atan2(xAxis.y, xAxis.x) * 180 / std::numbers::pi_v<float>);
    SetPosition(local.origin - AnchorPoint());
  }
  // Comes last, so that the hooks it triggers find the node in its final place.
  RefreshActivity();
}

void Node::Detach() {
  if (!parent) return;
  auto& siblings = parent->children;
  siblings.erase(siblings.begin() + static_cast<ptrdiff_t>(GetSiblingIndex()));
  parent = nullptr;
}

void Node::CollectSubtree(std::vector<Ref<Node>>& nodes) {
  nodes.push_back(RefTo(this));
  for (const auto& child : children) child->CollectSubtree(nodes);
}

void Node::RefreshActivity() {
  const bool before = activeInHierarchy;
  RefreshActiveFlags();
  if (activeInHierarchy != before) RefreshComponents();
}

void Node::RefreshActiveFlags() {
  const bool now = active && !dormant && (!parent || parent->activeInHierarchy);
  // A child's flag depends on its parent only through this one, so an unchanged flag ends the
  // descent.
  if (std::exchange(activeInHierarchy, now) == now) return;
  for (const auto& child : children) child->RefreshActiveFlags();
}

void Node::RefreshComponents() {
  // Hooks may add components and move children; a child is visited again whenever its place has changed hands.
  for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshRunning();
  for (size_t i = 0; i < children.size();) {
    Node* child = children[i].get();
    child->RefreshComponents();
    // If the hooks removed this child, the next one has moved into slot `i` and must not be
    // skipped.
    if (i < children.size() && children[i].get() == child) ++i;
  }
}

void Node::Invalidate() {
  // Stopping here is sound only while everything below a stale node is stale too. Recompute keeps
  // that true by refreshing the parent first.
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->Invalidate();
}

void Node::Recompute() const {
  // With anchors 0 and 1 in a parent 1280 wide, a size of -40 gives 1240, and a pivot of 0.5 makes
  // the rectangle run from -620 to 620. GetRect also refreshes a stale parent, so its
  // `worldTransform` can be read directly below.
  const Vec2 fullSize = parent ? parent->GetRect().Size() * (anchorMax - anchorMin) + size : size;
  rect = {-fullSize * pivot, fullSize - fullSize * pivot};
  const Affine local = Affine::From(AnchorPoint() + position, rotation, scale);
  worldTransform = parent ? parent->worldTransform * local : local;
  stale = false;
}

Vec2 Node::AnchorPoint() const {
  // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.25 give a quarter of
  // the parent's rectangle.
  return parent ? parent->GetRect().At(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2();
}

}  // namespace platform
