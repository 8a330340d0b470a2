#pragma once

#include "core/prelude.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/template.h"

namespace core {

/// Keeps "SceneRoot", the parent of the objects that go with the current scene.
class ISceneHelper : public virtual Object {
 public:
  /// Made when the current scene has none yet.
  virtual Handle<Node> RootObjectInstance() = 0;
};

/// Creates objects whose components are injected from the container of the module that asked for this helper.
class ISceneObjectHelper : public virtual Object {
 public:
  /// At the top of the current scene.
  virtual Handle<Node> InstantiateTemplate(const Ref<Template>& source) = 0;

  /// Under "SceneRoot".
  virtual Handle<Node> InstantiateTemplateInScene(const Ref<Template>& source) = 0;

  /// Under "SceneRoot". Empty if the new object has no T; it exists all the same.
  template <class T>
  Handle<T> InstantiateObjectWithComponentInScene(const Ref<Template>& source) {
    return InstantiateTemplateInScene(source)->GetComponent<T>();
  }
};

class SceneHelper : public ISceneHelper {
 public:
  explicit SceneHelper(Ref<SceneTree> tree) : tree(std::move(tree)) {}

  Handle<Node> RootObjectInstance() override;

 private:
  Handle<Node> CreateSceneRoot() const;

  Ref<SceneTree> tree;
  Handle<Node> instance;
};

class SceneObjectHelper : public ISceneObjectHelper {
 public:
  explicit SceneObjectHelper(Ref<Container> container) : container(std::move(container)) {}

  Handle<Node> InstantiateTemplate(const Ref<Template>& source) override;
  Handle<Node> InstantiateTemplateInScene(const Ref<Template>& source) override;

 private:
  Ref<Container> container;
};

}  // namespace core
