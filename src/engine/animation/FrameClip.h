#pragma once
// A frame-sequence clip: sprites shown one after another at a fixed rate, where a video would
// play. frames[i] is shown from i / fps to (i + 1) / fps; a looping clip then wraps to frames[0].
//
// Packaged clips are a clip index (a text resource, JSON) next to a sprite atlas:
//   {"atlas": "Tutorial/Clip_TapDifference", "fps": 12, "loop": true,
//    "width": 480, "height": 360, "frames": ["frame_000", "frame_001", "frame_001", ...]}
// "atlas" is the resource path of the atlas holding the frames (docs/atlas-format.md); "frames"
// the play order, one entry per displayed frame (a name may repeat). "fps" (> 0), "atlas" and a
// non-empty "frames" are required; "loop" defaults to false, "width"/"height" (pixels) to 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class Graphics;

struct FrameClip {
  std::string name;
  std::vector<SpritePtr> frames;
  float fps = 12;
  bool loop = false;
  int width = 0, height = 0;  // the picture's size in pixels, 0 when unknown

  double Duration() const { return fps > 0 ? static_cast<double>(frames.size()) / fps : 0; }
};

using FrameClipPtr = std::shared_ptr<const FrameClip>;

struct FrameClipIndex {
  std::string atlas;
  float fps = 12;
  bool loop = false;
  int width = 0, height = 0;
  std::vector<std::string> frames;
};

// Null (with an error naming `source` and the fault) when the text is not a valid index.
std::optional<FrameClipIndex> ParseFrameClipIndex(std::string_view json, std::string_view source);

using SpriteLookup = std::function<SpritePtr(const std::string& name)>;
// Resolves the frame names; null (with an error naming the first missing frame) when one is
// missing, as a clip with holes would play out of time.
FrameClipPtr BuildFrameClip(std::string name, const FrameClipIndex& index,
                            const SpriteLookup& lookup);

// Reads the clip index at resource path `indexPath` (e.g. "Tutorial/Clip_TapDifference_Clip")
// and its atlas through the graphics caches; null, with the fault logged, on any failure.
FrameClipPtr LoadFrameClip(Graphics& graphics, const std::string& indexPath);

}  // namespace Engine
