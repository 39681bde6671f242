#pragma once
// What the event system tells handlers about one pointer (a finger or the mouse).
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

struct PointerEventData {
  std::int64_t pointerId = 0;
  Vec2 position;       // screen pixels, top-left origin
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the last event
  float scrollDelta = 0;
  double pressTime = 0;  // real time it went down
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pressRaycast;    // what the press hit
  Ref<GameObject> currentRaycast;  // what the pointer is over now
  Ref<GameObject> pointerPress;    // the object that took the press
  Ref<GameObject> pointerDrag;     // the object that takes drags
};

}  // namespace Engine
