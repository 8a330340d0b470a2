#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/affine.h"
#include "platform/scene/component.h"

namespace platform {

class Container;
class SceneTree;

/// The design size of the screen in pixels, and the scale of world space, whose origin is the screen's centre.
inline constexpr Vec2 kDesignSize{1280, 720};
inline constexpr float kPixelsPerUnit = 100;

/// What stays as it is when a node changes its parent.
enum class Keep { Local, World };

/// An object in the scene tree: a name, a placement, a rectangle, components and children. Its parent owns it;
/// everybody else holds a `Handle`. Y points up and positive rotation is counter-clockwise.
class Node final : public Destructible {
 public:
  /// Nodes come from `SceneTree::CreateNode`, `CreateChild` or a template.
  Node(SceneTree& tree, std::string name) : tree(tree), name(std::move(name)) {}
  ~Node() override;

  SceneTree& GetTree() const { return tree; }
  const std::string& GetName() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }

  /// The names from the top of the scene down to this node, joined by "/".
  std::string GetPath() const;

  /// The container through which this node, or else its nearest such ancestor, was instantiated; or null.
  const Ref<Container>& GetContainer() const { return container || !parent ? container : parent->GetContainer(); }
  void SetContainer(Ref<Container> origin) { container = std::move(origin); }

  /// Takes effect at the end of the frame, for the whole subtree.
  void Destroy();

  /// True from the `Destroy` of this node or of an ancestor on.
  bool IsDoomed() const;

  // Activity

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool activate);

  /// Multiplies the alpha of everything that this subtree draws.
  float GetOpacity() const { return opacity; }
  void SetOpacity(float newOpacity) { opacity = newOpacity; }

  // Hierarchy

  /// Empty at the top of the scene.
  Handle<Node> GetParent() const;

  /// Makes this the last child of `newParent`; an empty parent means the top of the current scene.
  void SetParent(const Handle<Node>& newParent, Keep keep = Keep::Local);

  /// Moves this node to the top of the tree, where it outlives the scene.
  void KeepAcrossScenes();

  /// In drawing order. Do not hold on to the references, nor change the hierarchy while iterating.
  const std::vector<Ref<Node>>& GetChildren() const { return children; }
  Handle<Node> CreateChild(std::string childName);

  size_t GetSiblingIndex() const;
  /// An index beyond the last sibling means last.
  void SetSiblingIndex(size_t index);

  /// The node at a path of child names such as "Frame/Title", where "." is this node and ".." its parent; or empty.
  Handle<Node> Find(std::string_view path);

  // Placement

  /// Of the pivot, in the parent's space, measured from the anchors. With the default anchors and pivots that is
  /// simply the offset from the parent.
  Vec2 GetPosition() const { return position; }
  void SetPosition(Vec2 newPosition);

  Vec2 GetWorldPosition() const { return GetWorldTransform().origin; }
  void SetWorldPosition(Vec2 worldPosition);

  /// In degrees; it reads back within [0, 360).
  float GetRotation() const { return rotation; }
  void SetRotation(float degrees);

  Vec2 GetScale() const { return scale; }
  void SetScale(Vec2 newScale);
  void SetScale(float uniform) { SetScale({uniform, uniform}); }

  /// From this node's space into world space. Recomputed only after something has moved.
  const Affine& GetWorldTransform() const {
    if (stale) Recompute();
    return worldTransform;
  }

  // Rectangle. The anchors are two points of the parent's rectangle, as fractions; this node's rectangle is the span
  // between them plus its own size.

  Vec2 GetSize() const { return size; }
  void SetSize(Vec2 newSize);

  Vec2 GetAnchorMin() const { return anchorMin; }
  Vec2 GetAnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  /// Where the position is measured from, in the parent's space.
  Vec2 AnchorPoint() const;

  /// The point of the rectangle, as a fraction, that is this node's origin.
  Vec2 GetPivot() const { return pivot; }
  void SetPivot(Vec2 newPivot);

  /// In this node's own space.
  const Rect& GetRect() const {
    if (stale) Recompute();
    return rect;
  }
  Rect GetWorldRect() const { return GetWorldTransform().Bounds(GetRect()); }

  // Components. T may be a base class or an interface; searches include inactive nodes and go depth first.

  const std::vector<Ref<Component>>& GetAllComponents() const { return components; }

  /// Attaches a component and, unless the node is dormant, runs its created and enabled hooks.
  void AddComponent(Ref<Component> component);

  template <class T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    const Ref<T> component = Make<T>(std::forward<Args>(args)...);
    AddComponent(component);
    return component.get();
  }

  template <class T>
  Handle<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    Collect(found, false);
    return found;
  }

  /// On this node or below it.
  template <class T>
  Handle<T> GetComponentInChildren() const {
    Handle<T> found = GetComponent<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetComponentInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren() const {
    std::vector<Handle<T>> found;
    Collect(found, true);
    return found;
  }

  /// On this node or above it.
  template <class T>
  Handle<T> GetComponentInParent() const {
    const Handle<T> found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }

  /// Ends the dormancy of a subtree (see `SceneTree::CreateDormantNode`): every created hook runs, parents first, and
  /// then the enabled hooks.
  void Wake();

 private:
  friend class SceneTree;

  template <class T>
  void Collect(std::vector<Handle<T>>& found, bool descend) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    if (!descend) return;
    for (const auto& child : children) child->Collect(found, true);
  }

  Handle<Node> AddChild(std::string childName, bool startDormant);
  void MoveUnder(Node& newParent, Keep keep);
  void Detach();
  void CollectSubtree(std::vector<Ref<Node>>& nodes);
  void RefreshActivity();
  void RefreshActiveFlags();
  void RefreshComponents();
  void Invalidate();
  void Recompute() const;

  SceneTree& tree;
  std::string name;
  Node* parent = nullptr;
  std::vector<Ref<Node>> children;
  std::vector<Ref<Component>> components;
  Ref<Container> container;

  Vec2 position;
  Vec2 scale{1, 1};
  Vec2 size;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;
  float opacity = 1;

  mutable Affine worldTransform;
  mutable Rect rect;
  mutable bool stale = true;  // a stale node's descendants are stale too

  bool active = true;
  bool activeInHierarchy = true;
  bool dormant = false;
  bool doomed = false;
};

}  // namespace platform
