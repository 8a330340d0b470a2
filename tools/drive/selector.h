#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/screen_inspector.h"
#include "tools/drive/prelude.h"

namespace drive {

/// A command that could not be carried out: a node that never shows, a tap on something covered.
class DriveError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The visible nodes that a selector names, in the order of the tree.
///
///     Frame/Ok            the end of a node's path; "(Clone)" may be left out
///     @ShopPopupView      a node with a component of that class, which may stand for any name in a path
///     Tile#2              the second of the matches
///     @ShopItem#2/Price   a match anywhere below that one
std::vector<Handle<Node>> Select(const ScreenInspector& screen, std::string_view selector);

/// Class names, without namespaces.
std::vector<std::string> ComponentNames(const Node& node);

}  // namespace drive
