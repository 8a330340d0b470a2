/*
 * Resolves selector texts to visible nodes. The part before the first # is matched from a node
 * upwards through its parents; a number then picks one match, and what follows is resolved again
 * among the nodes below it. The order of the screen's node list is kept throughout, which is what
 * gives the numbers their meaning.
 */
#include "tools/drive/selector.h"

#include <algorithm>
#include <charconv>
#include <typeindex>

namespace drive {
namespace {

/// Remembered, since a wait asks for the name of every component in every frame.
const std::string& ClassOf(const Component& component) {
  static std::unordered_map<std::type_index, std::string> names;
  // The returned reference stays valid as the map grows, since unordered_map does not move its
  // elements on a rehash.
  std::string& name = names[typeid(component)];
  if (name.empty()) name = TypeName(typeid(component));
  return name;
}

bool MatchesStep(const Node& node, std::string_view step) {
  if (step.starts_with('@')) {
    const auto& components = node.GetAllComponents();
    return std::any_of(components.begin(), components.end(),
                       [&](const auto& each) { return ClassOf(*each) == step.substr(1); });
  }
  constexpr std::string_view kCopyMark = "(Clone)";
  // The name is compared before each mark is cut, so "Tile(Clone)(Clone)" matches "Tile",
  // "Tile(Clone)" and its full name.
  std::string_view name = node.GetName();
  while (name != step && name.ends_with(kCopyMark)) name.remove_suffix(kCopyMark.size());
  return name == step;
}

bool PathEndsWith(const Handle<Node>& node, std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the last step. "Frame/Ok" tests the
  // node for "Ok", then its direct parent for "Frame"; running out of parents is a mismatch.
  const size_t slash = path.rfind('/');
  if (!node || !MatchesStep(*node, path.substr(slash + 1))) return false;
  return slash == path.npos || PathEndsWith(node->GetParent(), path.substr(0, slash));
}

bool IsBelow(const Handle<Node>& node, const Handle<Node>& ancestor) {
  const Handle<Node> parent = node->GetParent();
  return parent && (parent == ancestor || IsBelow(parent, ancestor));
}

std::vector<Handle<Node>> SelectAmong(std::vector<Handle<Node>> nodes, std::string_view selector) {
  const size_t mark = selector.find('#');
  std::vector<Handle<Node>> matches;
  for (const Handle<Node>& node : nodes) {
    if (PathEndsWith(node, selector.substr(0, mark))) matches.push_back(node);
  }
  if (mark == selector.npos) return matches;

  size_t number = 0;
  // from_chars leaves the number at 0 when there are no digits or too many to fit, so "#x" fails
  // like "#0"; "#2x" fails because of its rest.
  const std::string_view rest(std::from_chars(selector.data() + mark + 1, selector.end(), number).ptr, selector.end());
  if (number == 0 || !(rest.empty() || rest.starts_with('/'))) {
    throw DriveError("In \"" + std::string(selector) + "\", # wants a number from 1 up");
  }
  // Too few matches is an empty result, not an error, as the nodes may yet appear.
  if (number > matches.size()) return {};
  const Handle<Node> chosen = matches[number - 1];
  if (rest.empty()) return {chosen};
  // For "@ShopItem#2/Price" this keeps the nodes below the second item, without the item itself,
  // and then looks for "Price" among them. A further # counts within that part alone.
  std::erase_if(nodes, [&](const Handle<Node>& node) { return !IsBelow(node, chosen); });
  return SelectAmong(std::move(nodes), rest.substr(1));
}

}  // namespace

std::vector<Handle<Node>> Select(const ScreenInspector& screen, std::string_view selector) {
  return SelectAmong(screen.GetVisibleNodes(), selector);
}

std::vector<std::string> ComponentNames(const Node& node) {
  std::vector<std::string> names;
  for (const Ref<Component>& component : node.GetAllComponents()) names.push_back(ClassOf(*component));
  return names;
}

}  // namespace drive
