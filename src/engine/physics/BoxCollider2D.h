#pragma once
// An axis-aligned 2-D box on its object's layer, for point queries and clicks. The box follows
// the object's world position and lossy scale; rotation is not applied (nothing in this game
// turns a tap area). A collider counts while it is enabled on an active object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace Engine {

class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};  // local units
  Vec2 offset;      // of the box's centre from the object's origin, local units

  int Layer() const;
  // x, y: the lower-left corner in world units.
  RectF WorldBounds() const;
  float WorldDepth() const;
  // Edges included.
  bool OverlapPoint(Vec2 worldPoint) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Engine
