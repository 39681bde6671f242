#pragma once
// One finger of the touch layer: a touch or the held left mouse button, from the frame it went
// down to the frame it lifted. Positions are screen pixels with the origin at the top-left.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

struct Finger {
  std::int64_t index = 0;    // the pointer's id (Input::kMouseId for the mouse)
  Vec2 screenPosition;       // now
  Vec2 startScreenPosition;  // where it went down
  Vec2 lastScreenPosition;   // at the previous frame
  Vec2 screenDelta;          // movement during this frame
  float age = 0;             // real seconds since it went down
  bool held = true;          // still down (false in the frame it lifts)
  bool down = false;         // went down this frame
  bool up = false;           // lifted this frame
  bool tap = false;          // lifted this frame as a completed tap
  bool moved = false;        // went further than the drag threshold from its start at some point
  bool startedOverGui = false;
};

}  // namespace Engine
