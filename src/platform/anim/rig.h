#pragma once

#include <vector>

#include "platform/anim/clip.h"
#include "platform/scene/node.h"

namespace platform::anim {

/// The keyframe sampler: puts a clip's pose on a subtree, and remembers the rest pose to go back to. A value that
/// somebody else sets meanwhile becomes the new rest value, so an animated node can still be placed by code.
class Rig {
 public:
  /// `amount` scales movement, rotation and growth. The clip must live until the next `Rest`. A track whose node is
  /// missing is logged once and left out.
  void Pose(Node& root, const Clip& clip, float time, float amount = 1);

  /// Undoes every pose, and forgets the nodes.
  void Rest();

 private:
  /// One property of one node, whichever clips key it.
  struct Channel {
    Handle<Node> node;
    Property property;
    float rest;
    float posed;
  };

  struct Link {
    const Clip* clip;
    const Curve* curve;
    size_t channel;
  };

  void Bind(Node& root, const Clip& clip);

  std::vector<const Clip*> clips;
  std::vector<Channel> channels;
  std::vector<Link> links;
};

}  // namespace platform::anim
