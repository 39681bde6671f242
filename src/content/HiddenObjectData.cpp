/*
 * Builds the scale vector lazily; later edits to scale_x or scale_y do not reach it.
 */
#include "content/HiddenObjectData.h"

Engine::Vec3 HiddenObjectData::GetScale() const {
  if (!scale_) scale_ = Engine::Vec3{scale_x, scale_y, 1.f};
  return *scale_;
}
