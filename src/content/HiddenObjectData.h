#pragma once
// One difference of a picture, in the local space of the first copy.
#include <optional>
#include <string>

#include "engine/core/Math.h"

class HiddenObjectData {
 public:
  float x = 0;
  float y = 0;
  float scale_x = 1;
  float scale_y = 1;
  std::string sprite_name;

  // (scale_x, scale_y, 1), fixed at the first call.
  Engine::Vec3 GetScale() const;

 private:
  mutable std::optional<Engine::Vec3> scale_;
};
