#pragma once
// Clips the element's children (and their hit testing) to its rectangle on screen. Masks nest:
// a child of two masks is clipped to both. The mask's own graphic can be hidden, leaving only
// the clipping.
#include "engine/core/Component.h"

namespace Engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace Engine
