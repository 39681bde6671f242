#pragma once
// Animation clips as JSON (UTF-8). A file holds one clip, or {"clips": [clip, ...]}:
//
//   {
//     "name": "Shake",        required, non-empty
//     "length": 0.4,          seconds >= 0; optional, default: the time of the last key
//     "loop": false,          optional, default false
//     "tracks": [             required (may be empty)
//       { "path": "Icon",     optional descendant path ("a/b"), default "": the animated object
//         "property": "rotation",
//         "keys": [[0, 0], [0.1, 12, "OutQuad"], [0.2, -12], [0.3, 0, "step"]] }
//     ]
//   }
//
// "property": positionX, positionY (local position), scaleX, scaleY, scale (both axes),
// rotation (degrees) or alpha. A key is [time, value] or [time, value, curve], where the curve
// towards the next key is "linear" (the default), "step" (hold until the next key) or an ease
// name ("OutBack", "InOutSine"...). Times are seconds from 0 to the length; keys may come in
// any order. Anything else is refused with an error naming the file and the faulty entry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Resources;

// `source` names the text in error messages (a resource path, say).
std::optional<AnimationClip> ParseAnimationClip(std::string_view json, std::string_view source);
// One clip or a {"clips": [...]} list; nullopt if any clip is faulty or two share a name.
std::optional<std::vector<AnimationClip>> ParseAnimationClips(std::string_view json,
                                                              std::string_view source);
// The clips of a packaged text resource; empty (with the error logged) when missing or faulty.
std::vector<AnimationClipPtr> LoadAnimationClips(const Resources& resources,
                                                 const std::string& path);

}  // namespace Engine
