/*
 * Checks a dependency container through a root and a child created from it: which bindings a
 * lookup finds, how long the resulting objects are kept, and what the errors say. The small types
 * are injection targets that take paints through constructors, id wrappers, a list and an Inject
 * method. Tests mostly bind on one container and resolve from the other, which shows where
 * dependencies are taken from.
 */
#include "platform/di/container.h"

#include <gmock/gmock.h>

#include "platform/async/loop.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Shade { Light, Dark };

struct IPaint : virtual Object {
  virtual std::string Name() const = 0;
};
struct Red : IPaint {
  std::string Name() const override { return "red"; }
};
struct Blue : IPaint {
  std::string Name() const override { return "blue"; }
};

struct Brush : virtual Object {
  Brush(Ref<IPaint> paint, Ref<Container> container) : paint(std::move(paint)), container(std::move(container)) {}
  Ref<IPaint> paint;
  Ref<Container> container;
};

struct Painter {
  Painter(int years, WithId<IPaint, Shade::Dark> dark, const WithId<std::string, "name">& name,
          const std::vector<Ref<IPaint>>& all)
      : summary(*name + std::to_string(years) + dark->Name() + std::to_string(all.size())) {}
  void Inject(const Ref<IPaint>& paint) { summary += paint->Name(); }
  std::string summary;
};

template <class T>
struct Shelf;
template <class T>
struct IShelf : virtual Object {
  using DefaultImplementation = Shelf<T>;
};
template <class T>
struct Shelf : IShelf<T> {};

// Hen and Egg each need the other in their constructor, so neither can be built first.
struct Egg;
struct Hen {
  explicit Hen(Ref<Egg>) {}
};
struct Egg {
  explicit Egg(Ref<Hen>) {}
};

struct ContainerTest : testing::Test {
  Loop loop;
  Ref<Container> root = Make<Container>();
  Ref<Container> child = root->CreateChild();
};

TEST_F(ContainerTest, InjectsEveryKindOfParameter) {
  root->Bind<IPaint, Red>();
  root->Bind<IPaint, Blue>().WithId(Shade::Dark);
  root->BindInstance<std::string>(Make<std::string>("Ann")).WithId("name");
  // The 7 comes from the caller, the rest from the container. The list counts 1 because the paint
  // bound under Shade::Dark is left out, and red comes last because Inject runs after the
  // constructor.
  EXPECT_EQ(child->Create<Painter>(7)->summary, "Ann7blue1red");
}

TEST_F(ContainerTest, KeepsSharedAndDefaultInstancesOnly) {
  root->Bind<Red>();
  root->Bind<Blue>().Shared();
  EXPECT_NE(child->Resolve<Red>(), child->Resolve<Red>());
  EXPECT_EQ(child->Resolve<Blue>(), root->Resolve<Blue>());
  // Nothing binds IShelf<int>, so its DefaultImplementation is built, and a second child gets that
  // same object.
  const auto shelf = child->Resolve<IShelf<int>>();
  EXPECT_EQ(shelf, root->CreateChild()->Resolve<IShelf<int>>());
}

TEST_F(ContainerTest, ABindingResolvesWhereItIsHeldUnlessCopied) {
  root->Bind<IPaint, Red>();
  root->Bind<Brush>();
  child->Bind<IPaint, Blue>();
  // Root holds the Brush binding, so the paint comes from root and the child's blue one is not
  // considered.
  EXPECT_EQ(child->Resolve<Brush>()->paint->Name(), "red");
  EXPECT_EQ(child->Resolve<Brush>()->container, root);

  root->Rebind<Brush>().CopyIntoChildren();
  EXPECT_EQ(child->Resolve<Brush>()->paint->Name(), "blue");
  EXPECT_EQ(child->Resolve<Brush>()->container, child);
}

TEST_F(ContainerTest, ListsOwnBindingsBeforeInheritedOnes) {
  root->Bind<IPaint, Red>();
  root->Bind<IPaint, Red>().WithId("other");
  child->Bind<IPaint, Blue>();
  child->BindFactory<IPaint>([](Container&) { return Make<Red>(); });
  std::string names;
  // The child's two bindings come first, in the order they were made, then root's plain one; the
  // one under the id "other" is not listed.
  for (const auto& paint : child->ResolveAll<IPaint>()) names += paint->Name() + " ";
  EXPECT_EQ(names, "blue red red ");
}

TEST_F(ContainerTest, ATemporaryBindingRemovesOnlyItself) {
  ScopeExit first = root->BindTemporarily<IPaint>(Make<Red>(), "id");
  ScopeExit second = root->BindTemporarily<IPaint>(Make<Blue>(), "id");
  // Both bindings share a type and an id, so removal must pick out the exact binding and not go by
  // that key.
  first.Run();
  EXPECT_EQ(root->Resolve<IPaint>("id")->Name(), "blue");
  second.Run();
  EXPECT_EQ(root->TryResolve<IPaint>("id"), nullptr);
}

TEST_F(ContainerTest, ErrorsNameWhatIsWrongAndWhoNeededIt) {
  root->Bind<Brush>();
  root->Bind<Hen>();
  root->Bind<Egg>();
  EXPECT_THAT([&] { root->Resolve<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("circular dependency on Hen")));
  EXPECT_THAT([&] { root->Resolve<Brush>(); },
              ThrowsMessage<std::logic_error>(AllOf(HasSubstr("no binding of IPaint"), HasSubstr("needed by Brush"))));
  root->Bind<IPaint, Red>();
  root->Bind<IPaint, Blue>();
  EXPECT_THAT([&] { root->Resolve<Brush>(); },
              ThrowsMessage<std::logic_error>(HasSubstr("several bindings of IPaint")));
}

TEST_F(ContainerTest, AChildGoesWithItsObjectsAndCyclesAtShutdown) {
  root->Bind<IPaint, Red>();
  child->Bind<Brush>();
  Ref<Brush> brush = child->Resolve<Brush>();
  // Emptying the fixture's handle leaves the reference inside brush to keep the child container
  // alive.
  const std::weak_ptr<Container> weakChild = std::exchange(child, nullptr);
  EXPECT_FALSE(weakChild.expired());
  brush.reset();
  EXPECT_TRUE(weakChild.expired());

  root->Bind<Brush>().Shared();
  // Root keeps the shared Brush and the Brush holds root, so letting go of root frees neither; the
  // loop's shutdown breaks the cycle.
  const std::weak_ptr<Brush> weakBrush = std::exchange(root, nullptr)->Resolve<Brush>();
  loop.Shutdown();
  EXPECT_TRUE(weakBrush.expired());
}

}  // namespace
}  // namespace platform
