/*
 * Turns the JSON text of a clip index into a playable clip in two steps. ParseFrameClipIndex
 * checks the fields one after another and gives up at the first fault; BuildFrameClip then swaps
 * the frame names for sprites through a lookup that the caller supplies. Neither hands back a
 * partial result: a fault is logged and the return value is empty.
 */
#include "engine/animation/FrameClip.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

namespace {

using nlohmann::json;

// Returns the empty result so that a caller can log the fault and leave in one statement.
std::optional<FrameClipIndex> Refuse(std::string_view source, std::string_view fault) {
  Log::Error("Frame clip index '{}' refused: {}", source, fault);
  return std::nullopt;
}

// True also when the key is absent: `out` then keeps the default it came with. False leaves `out`
// untouched and the wording of the error to the caller.
bool ReadSize(const json& doc, const char* key, int& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  // The range is tested in 64 bits, before the cast to int could cut the value. 480.0 is refused
  // too, as it parses as a floating-point number.
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::int64_t>() > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(it->get<std::int64_t>());
  return true;
}

}  // namespace

std::optional<FrameClipIndex> ParseFrameClipIndex(std::string_view text, std::string_view source) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    return Refuse(source, std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) return Refuse(source, "the index must be a JSON object");

  FrameClipIndex index;
  auto atlas = doc.find("atlas");
  if (atlas == doc.end() || !atlas->is_string() || atlas->get<std::string>().empty())
    return Refuse(source, "\"atlas\" (the resource path of the frames' atlas) is missing");
  index.atlas = atlas->get<std::string>();

  auto fps = doc.find("fps");
  if (fps == doc.end() || !fps->is_number())
    return Refuse(source, "\"fps\" is missing or not a number");
  const double rate = fps->get<double>();
  if (!std::isfinite(rate) || rate <= 0 || rate > 1000)
    return Refuse(source, fmt::format("\"fps\" {} is not a frame rate (0 < fps <= 1000)", rate));
  index.fps = static_cast<float>(rate);

  // 0 and 1 are numbers in JSON, not booleans, and are refused; without the key the default stays.
  if (auto loop = doc.find("loop"); loop != doc.end()) {
    if (!loop->is_boolean()) return Refuse(source, "\"loop\" must be true or false");
    index.loop = loop->get<bool>();
  }
  if (!ReadSize(doc, "width", index.width) || !ReadSize(doc, "height", index.height))
    return Refuse(source, "\"width\" and \"height\" must be whole numbers of pixels >= 0");

  auto frames = doc.find("frames");
  if (frames == doc.end() || !frames->is_array() || frames->empty())
    return Refuse(source, "\"frames\" must be a non-empty array of sprite names");
  for (std::size_t i = 0; i < frames->size(); ++i) {
    const json& f = (*frames)[i];
    if (!f.is_string() || f.get<std::string>().empty())
      return Refuse(source, fmt::format("frames[{}] is not a sprite name", i));
    index.frames.push_back(f.get<std::string>());
  }
  return index;
}

FrameClipPtr BuildFrameClip(std::string name, const FrameClipIndex& index,
                            const SpriteLookup& lookup) {
  auto clip = std::make_shared<FrameClip>();
  clip->name = std::move(name);
  clip->fps = index.fps;
  clip->loop = index.loop;
  clip->width = index.width;
  clip->height = index.height;
  // Frames repeat in the play order; each distinct one is looked up once.
  std::map<std::string, SpritePtr, std::less<>> found;
  // For the names a, b, b the lookup runs twice and the clip gets three entries.
  for (const std::string& frame : index.frames) {
    auto it = found.find(frame);
    if (it == found.end()) {
      // An empty `lookup` counts as finding nothing; calling it would throw
      // std::bad_function_call.
      SpritePtr sprite = lookup ? lookup(frame) : nullptr;
      if (!sprite) {
        Log::Error("Frame clip '{}': frame '{}' is not in atlas '{}'; the clip is not loaded",
                   clip->name, frame, index.atlas);
        return nullptr;
      }
      it = found.emplace(frame, std::move(sprite)).first;
    }
    clip->frames.push_back(it->second);
  }
  return clip;
}

}  // namespace Engine
