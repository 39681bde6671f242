#pragma once
// Places a world object at a point of the screen once, on its first frame: relativePosRatio x
// and y are fractions of the screen's width and height measured from its bottom-left corner
// (y up, like the world), z the distance in front of the main camera. The object keeps its z.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PositionRelativeToScreen : public Engine::Component {
 public:
  Engine::Vec3 relativePosRatio{0.5f, 0.5f, 10};

 protected:
  void Start() override;
};
