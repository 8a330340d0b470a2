#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/anim/curve.h"
#include "platform/async/event.h"

namespace platform::anim {

/// One number of a node that a clip can key. Position and rotation are added to the node's own, scale multiplies it,
/// and the rest replace it.
enum class Property { X, Y, Rotation, ScaleX, ScaleY, Width, Height, Opacity, Active, Fill, Red, Green, Blue };

/// Keyframes over the properties of a node and of the nodes below it. docs/content.md gives the JSON form.
struct Clip {
  struct Track {
    std::string node;  // a path or a descendant's name; empty for the animated node itself
    Property property;
    Curve curve;
  };

  struct Cue {
    float time;
    std::string event;
  };

  static Clip ReadJson(const Json& json);

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

/// What a template binds to the events of its clips, by their names.
using NamedEvents = std::map<std::string, Event<>>;

/// A position in a clip that is being played.
class Playhead {
 public:
  /// What one advance went past.
  struct Passed {
    std::vector<std::string> events;
    bool end = false;  // once for a clip that plays once, otherwise on every round

    void Raise(const NamedEvents& bound) const;
  };

  Passed Advance(const Clip& clip, float seconds, bool loop);

  float GetTime() const { return time; }
  void Seek(float newTime);

  /// Whether a clip that plays once has ended.
  bool IsOver() const { return over; }

 private:
  float time = 0;
  bool over = false;
};

}  // namespace platform::anim
