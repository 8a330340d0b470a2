/*
 * Reads a clip from JSON and moves a playhead through it. `ReadJson` settles the given length, the
 * default ease and the cues before the tracks, because each track is read with the length and the
 * ease. A clip without a given length gets it at the end, from what was read. `Advance` changes
 * only the playhead and returns what it passed, so its caller can pose first and call `Raise`
 * afterwards.
 */
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/json/math_fields.h"

namespace platform::anim {
namespace {

float ReadNumber(const Json& json) {
  return FromJson<float>(json);
}
float ReadFlag(const Json& json) {
  return json.AsBool() ? 1 : 0;
}
float ReadX(const Json& json) {
  return FromJson<Vec2>(json).x;
}
float ReadY(const Json& json) {
  return FromJson<Vec2>(json).y;
}

/// What a name in the JSON stands for. One with several numbers has a row for each.
struct KeyedName {
  std::string_view name;
  Property property;
  float (*read)(const Json&);
};

constexpr KeyedName kKeyedNames[] = {
    {"x", Property::X, ReadNumber},
    {"y", Property::Y, ReadNumber},
    {"position", Property::X, ReadX},
    {"position", Property::Y, ReadY},
    {"rotation", Property::Rotation, ReadNumber},
    {"scale", Property::ScaleX, ReadX},
    {"scale", Property::ScaleY, ReadY},
    {"scaleX", Property::ScaleX, ReadNumber},
    {"scaleY", Property::ScaleY, ReadNumber},
    {"width", Property::Width, ReadNumber},
    {"height", Property::Height, ReadNumber},
    {"opacity", Property::Opacity, ReadNumber},
    {"active", Property::Active, ReadFlag},
    {"fill", Property::Fill, ReadNumber},
    {"color", Property::Red, [](const Json& json) { return FromJson<Color>(json).r; }},
    {"color", Property::Green, [](const Json& json) { return FromJson<Color>(json).g; }},
    {"color", Property::Blue, [](const Json& json) { return FromJson<Color>(json).b; }},
};

constexpr std::string_view kSettings[] = {"length", "loop", "ease", "events"};

/// `key` is "[node.]property[ ease]".
void ReadTracks(std::string_view key, const Json& keys, Ease ease, Clip& clip) {
  // The last dot splits the key, so a node's path may contain dots itself. Without a dot, `npos +
  // 1` wraps to 0 and the whole key is the name.
  const size_t dot = key.rfind('.');
  const std::string node(dot == key.npos ? "" : key.substr(0, dot));
  std::string_view name = key.substr(dot + 1);
  if (const size_t space = name.find(' '); space != name.npos) {
    ease = FromJson<Ease>(name.substr(space + 1));
    name = name.substr(0, space);
  }
  if (name == "active" && node.empty()) throw JsonError("a clip cannot switch off the node that plays it");

  const size_t countBefore = clip.tracks.size();
  for (const KeyedName& known : kKeyedNames) {
    if (known.name != name) continue;
    // `Active` counts any value but 0 as on, so an eased change from 0 to 1 would switch the node
    // on at its start. `Step` holds the old state until the next key, unless that key names an
    // ease itself.
    const Ease between = known.property == Property::Active ? Ease::Step : ease;
    clip.tracks.push_back({node, known.property, Curve::Read(keys, clip.length, between, known.read)});
  }
  if (clip.tracks.size() == countBefore) {
    throw JsonError(
        "a clip can key x, y, position, rotation, scale, scaleX, scaleY, width, height, opacity, active, fill and "
        "color");
  }
}

}  // namespace

Clip Clip::ReadJson(const Json& json) {
  Clip clip;
  const Json* length = json.Find("length");
  if (length) clip.length = FromJson<float>(*length);
  // The default length is 0, so a negative one came from the JSON and `length` is not null here.
  if (clip.length < 0) throw length->Expected("a length in seconds");
  if (const Json* loop = json.Find("loop")) clip.loop = loop->AsBool();
  const Ease ease = json.Has("ease") ? FromJson<Ease>(json["ease"]) : Ease::InOutSine;

  if (const Json* events = json.Find("events")) {
    for (const auto& [name, time] : events->Members()) clip.cues.push_back({FromJson<float>(time), name});
    // The order matters below, where the last cue stands for the latest. Cues at the same time
    // have no fixed order among themselves.
    std::sort(clip.cues.begin(), clip.cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
  }

  for (const auto& [key, keys] : json.Members()) {
    if (std::find(std::begin(kSettings), std::end(kSettings), key) != std::end(kSettings)) continue;
    try {
      // A list is spread over the length, so without one all its keys would fall on 0. A single
      // value is at 0 anyway.
      if (!length && keys.IsArray() && keys.Size() > 1) throw JsonError("a list of values needs the clip's \"length\"");
      ReadTracks(key, keys, ease, clip);
    } catch (const JsonError& error) {
      throw error.Within(key);
    }
  }

  const float lastCue = clip.cues.empty() ? 0 : clip.cues.back().time;
  if (length && lastCue > clip.length) throw JsonError("an event lies after the clip's end");
  // The clip then ends with its last cue or key: a cue at 0.5 and a curve that ends at 0.8 give
  // 0.8.
  if (!length) {
    clip.length = lastCue;
    for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.curve.EndTime());
  }
  return clip;
}

Playhead::Passed Playhead::Advance(const Clip& clip, float seconds, bool loop) {
  Passed passed;
  if (over || seconds <= 0) return passed;
  // Takes the start of the span but not its end, so a cue on the border of two steps is passed
  // once, by the later step.
  const auto pass = [&](float from, float to) {
    for (const Clip::Cue& cue : clip.cues) {
      if (from <= cue.time && cue.time < to) passed.events.push_back(cue.event);
    }
  };

  const float before = std::exchange(time, time + seconds);
  passed.end = time >= clip.length;
  // At the end there is no later step in this round, so the open limit also takes a cue that lies
  // exactly on the clip's length.
  pass(before, passed.end ? INFINITY : time);
  if (!passed.end) return passed;

  // A clip of length 0 is over even if it loops, since `fmod` by 0 gives no number.
  over = !loop || clip.length == 0;
  // With a length of 1, a step of 0.3 from 0.9 reaches 1.2 and wraps to 0.2. It passes the cues
  // from 0.9 on, then those before 0.2. A step over several rounds still reports one end.
  time = over ? clip.length : std::fmod(time, clip.length);
  if (!over) pass(0, time);
  return passed;
}

void Playhead::Passed::Raise(const NamedEvents& bound) const {
  for (const std::string& name : events) {
    if (const auto found = bound.find(name); found != bound.end()) found->second();
  }
}

// Cues that are jumped over are not reported, and a clip that was over can advance again.
void Playhead::Seek(float newTime) {
  time = newTime;
  over = false;
}

}  // namespace platform::anim
