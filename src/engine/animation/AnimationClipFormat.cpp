/*
 * Turns JSON text into animation clips by descending from document to clip to track to key, each
 * level checked before anything is built from it. One Reader is passed down by reference; the
 * first failure leaves its message there and the levels above give up, so a partial list is never
 * returned. ParseAnimationClips logs that message, ParseAnimationClip also demands exactly one
 * clip, and LoadAnimationClips feeds in a resource's text and shares the results.
 */
#include "engine/animation/AnimationClipFormat.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {

using nlohmann::json;

// Collects the first fault with where it was found; parsing stops at it.
struct Reader {
  std::string_view source;
  std::string fault;

  // Returns false in every case, so a reader can record a fault and leave in one statement. A
  // nested fault reads like "clips[0].tracks[1].keys[2]: the value must be a number".
  bool Fail(std::string where, std::string what) {
    if (fault.empty()) fault = where.empty() ? what : where + ": " + what;
    return false;
  }
};

// Finiteness is tested twice because a finite double may still exceed float: 1e39 passes the first
// test but not the one after the cast. On false, `out` may already have been overwritten.
bool ReadNumber(const json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  if (!std::isfinite(d)) return false;
  out = static_cast<float>(d);
  return std::isfinite(out);
}

// Expects `out` to hold Keyframe's defaults, since a two-element key sets neither ease nor step.
bool ReadKey(Reader& r, const json& key, const std::string& where, Keyframe& out) {
  if (!key.is_array() || key.size() < 2 || key.size() > 3)
    return r.Fail(where, "a key is [time, value] or [time, value, curve]");
  if (!ReadNumber(key[0], out.time) || out.time < 0)
    return r.Fail(where, "the time must be a number >= 0");
  if (!ReadNumber(key[1], out.value)) return r.Fail(where, "the value must be a number");
  if (key.size() == 3) {
    if (!key[2].is_string())
      return r.Fail(where, "the curve must be \"linear\", \"step\" or an ease name");
    const std::string curve = key[2].get<std::string>();
    // A step is a flag, not an ease, so it is matched before ParseEase and leaves the ease at its
    // default.
    if (curve == "step") {
      out.step = true;
    } else if (curve == "linear") {
      out.ease = Ease::Linear;
    } else if (auto ease = ParseEase(curve)) {
      out.ease = *ease;
    } else {
      return r.Fail(where, "unknown curve \"" + curve + "\"");
    }
  }
  return true;
}

// Appends to `tracks` only after all keys were read, so a refused track adds nothing.
bool ReadTrack(Reader& r, const json& track, const std::string& where,
               std::vector<AnimationTrack>& tracks) {
  if (!track.is_object()) return r.Fail(where, "a track must be an object");
  std::string path;
  if (auto it = track.find("path"); it != track.end()) {
    if (!it->is_string()) return r.Fail(where, "\"path\" must be a string");
    path = it->get<std::string>();
  }
  auto prop = track.find("property");
  if (prop == track.end() || !prop->is_string())
    return r.Fail(where, "\"property\" is missing or not a string");
  const std::string name = prop->get<std::string>();
  std::vector<AnimatedProperty> properties;
  // "scale" has no enum value of its own: it becomes a ScaleX and a ScaleY track with the same
  // path and keys.
  if (name == "scale") {
    properties = {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY};
  } else if (auto p = ParseProperty(name)) {
    properties = {*p};
  } else {
    return r.Fail(where, "unknown property \"" + name + "\"");
  }
  // The AnimationClip constructor drops a track without keys silently, so an empty list is
  // reported here instead.
  auto keys = track.find("keys");
  if (keys == track.end() || !keys->is_array() || keys->empty())
    return r.Fail(where, "\"keys\" must be a non-empty array");
  std::vector<Keyframe> read;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    Keyframe key;
    if (!ReadKey(r, (*keys)[i], where + ".keys[" + std::to_string(i) + "]", key)) return false;
    read.push_back(key);
  }
  for (AnimatedProperty p : properties) tracks.push_back({path, p, read});
  return true;
}

std::optional<AnimationClip> ReadClip(Reader& r, const json& clip, const std::string& where) {
  auto refuse = [&](std::string what) -> std::optional<AnimationClip> {
    r.Fail(where, std::move(what));
    return std::nullopt;
  };
  if (!clip.is_object()) return refuse("a clip must be an object");
  auto name = clip.find("name");
  if (name == clip.end() || !name->is_string() || name->get<std::string>().empty())
    return refuse("\"name\" is missing or empty");
  bool loop = false;
  if (auto it = clip.find("loop"); it != clip.end()) {
    if (!it->is_boolean()) return refuse("\"loop\" must be true or false");
    loop = it->get<bool>();
  }
  auto tracksJson = clip.find("tracks");
  if (tracksJson == clip.end() || !tracksJson->is_array())
    return refuse("\"tracks\" is missing or not an array");
  std::vector<AnimationTrack> tracks;
  for (std::size_t i = 0; i < tracksJson->size(); ++i) {
    if (!ReadTrack(r, (*tracksJson)[i],
                   where + (where.empty() ? "" : ".") + "tracks[" + std::to_string(i) + "]",
                   tracks))
      return std::nullopt;
  }
  // Keys may still be unsorted here, as the constructor sorts them, so the latest time is searched
  // over all of them. Without tracks it stays 0, and so does the default length.
  float last = 0;
  for (const auto& t : tracks)
    for (const auto& k : t.keys) last = std::max(last, k.time);
  float length = last;
  if (auto it = clip.find("length"); it != clip.end()) {
    if (!ReadNumber(*it, length) || length < 0) return refuse("\"length\" must be a number >= 0");
    // A key exactly at the end is allowed: with a length of 0.4, a key at 0.4 passes and one at
    // 0.5 is refused.
    if (last > length)
      return refuse(fmt::format("a key at {} s lies beyond the length {} s", last, length));
  }
  return AnimationClip(name->get<std::string>(), length, loop, std::move(tracks));
}

std::optional<std::vector<AnimationClip>> ReadClips(Reader& r, std::string_view text) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    r.Fail("", std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
  std::vector<AnimationClip> clips;
  // Whatever is not an object with "clips" is tried as a single clip, so a top-level array ends in
  // ReadClip's "a clip must be an object".
  if (!doc.is_object() || !doc.contains("clips")) {
    auto clip = ReadClip(r, doc, "");
    if (!clip) return std::nullopt;
    clips.push_back(std::move(*clip));
    return clips;
  }
  const json& list = doc["clips"];
  if (!list.is_array()) {
    r.Fail("", "\"clips\" must be an array");
    return std::nullopt;
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = "clips[" + std::to_string(i) + "]";
    auto clip = ReadClip(r, list[i], where);
    if (!clip) return std::nullopt;
    if (!names.insert(clip->Name()).second) {
      r.Fail(where, "a second clip named \"" + clip->Name() + "\"");
      return std::nullopt;
    }
    clips.push_back(std::move(*clip));
  }
  return clips;
}

}  // namespace

std::optional<std::vector<AnimationClip>> ParseAnimationClips(std::string_view text,
                                                              std::string_view source) {
  Reader r{source, {}};
  auto clips = ReadClips(r, text);
  if (!clips) Log::Error("Animation clip file '{}' refused: {}", source, r.fault);
  return clips;
}

std::optional<AnimationClip> ParseAnimationClip(std::string_view text, std::string_view source) {
  auto clips = ParseAnimationClips(text, source);
  if (!clips) return std::nullopt;
  // A "clips" list is accepted too if it holds one clip; an empty list parses without a fault and
  // is turned down here.
  if (clips->size() != 1) {
    Log::Error("Animation clip file '{}' refused: it holds {} clips where one was expected", source,
               clips->size());
    return std::nullopt;
  }
  return std::move(clips->front());
}

// The result is empty after a failed load, a refused file or an empty "clips" array alike.
std::vector<AnimationClipPtr> LoadAnimationClips(const Resources& resources,
                                                 const std::string& path) {
  std::vector<AnimationClipPtr> out;
  auto text = resources.LoadText(path);
  if (!text) return out;  // the resource layer has logged the absence
  auto clips = ParseAnimationClips(*text, path);
  if (!clips) return out;
  for (auto& clip : *clips) out.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  return out;
}

}  // namespace Engine
