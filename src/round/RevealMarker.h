#pragma once
// The marker on a difference the player missed, shown after a lost round: a square with sharp
// corners drawn in dashes, in amber, so it reads apart from a found ring (a solid green ring
// with round corners) by shape as well as colour. Like the ring it keeps its width in screen
// pixels at every zoom, stays inside its picture and follows the high-contrast option. Its fill
// traces it from the top; with reduce motion it shows at once.
#include <vector>

#include "round/FoundRing.h"

namespace QuarvFindDifference::Common {

class RevealMarker : public FoundRing {
 public:
  static constexpr float kDrawSeconds = 0.4f;
  // A corner's arms and the gap beside a side's middle dash, as shares of the smaller side.
  static constexpr float kArm = 0.3f;
  static constexpr float kGap = 0.08f;

  // The square drawn in pieces, clockwise from its top-left corner: a sharp bracket on each
  // corner and a dash in the middle of each side long enough for one. `fill` (0..1) keeps that
  // share of the pieces, in order.
  static std::vector<std::vector<Engine::Vec2>> DashedSquare(Engine::RectF rect, float fill);

  void DrawWorld(Engine::Painter& painter, const Engine::Camera& camera) override;

 protected:
  void Start() override;
};

}  // namespace QuarvFindDifference::Common
