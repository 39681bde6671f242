#pragma once
// A mask that needs no graphic: clips its children to its rectangle. Masks here always clip to
// the rectangle (the screen-space bounding box when rotated), so this only differs from Mask by
// always showing whatever graphic the object has.
#include "engine/ui/Mask.h"

namespace Engine {

class RectMask2D final : public Mask {
 public:
  RectMask2D() { showMaskGraphic = true; }
};

}  // namespace Engine
