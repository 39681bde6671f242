/*
 * Draws the dashed square that marks a missed difference. Each frame the tap area is turned into a
 * square in world units, cut into pieces, and each piece is projected to the screen and stroked
 * there, which keeps the line width in pixels. The fill amount, animated from the start, decides
 * how many pieces appear.
 */
#include "round/RevealMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"

namespace QuarvFindDifference::Common {

using Engine::RectF;
using Engine::Vec2;

std::vector<std::vector<Vec2>> RevealMarker::DashedSquare(RectF rect, float fill) {
  fill = std::clamp(fill, 0.f, 1.f);
  // Clockwise on screen (y up) from the top-left corner.
  const Vec2 corners[] = {{rect.x, rect.Bottom()},
                          {rect.Right(), rect.Bottom()},
                          {rect.Right(), rect.y},
                          {rect.x, rect.y}};
  // The shorter side sets the arm and gap for all four sides, so brackets stay equal on a long
  // rectangle.
  const float side = std::min(rect.w, rect.h);
  const float arm = kArm * side, gap = kGap * side;
  std::vector<std::vector<Vec2>> pieces;
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = corners[i], previous = corners[(i + 3) % 4], next = corners[(i + 1) % 4];
    const auto toward = [corner](Vec2 to, float length) {
      const Vec2 d = to - corner;
      const float full = d.Length();
      return full > 0 ? corner + d * (std::min(length, full / 2) / full) : corner;
    };
    pieces.push_back({toward(previous, arm), corner, toward(next, arm)});
    // A dash in the middle of the side that follows, where it has room for one.
    const float length = (next - corner).Length();
    // Half the dash's length, limited by the space left between the arms. A 1 x 1 square has arms
    // of 0.3, so (1 - 0.6) / 2 - 0.08 gives 0.12; a side of length 3 has room for 1.12 and is
    // capped at 0.3. The test below also skips zero-length sides, which would otherwise divide by
    // zero.
    const float half = std::min(arm, (length - 2 * arm) / 2 - gap);
    if (half > 0.02f * side) {
      const Vec2 middle = corner + (next - corner) * 0.5f;
      const Vec2 along = (next - corner) / length;
      pieces.push_back({middle - along * half, middle + along * half});
    }
  }
  // Rounded up, so any fill above 0 shows at least one piece: with 8 pieces, 0.4 gives 3.2 and
  // shows 4.
  const auto shown = static_cast<std::size_t>(std::ceil(fill * static_cast<float>(pieces.size())));
  pieces.resize(std::min(shown, pieces.size()));
  return pieces;
}

void RevealMarker::Start() {
  FoundRing::Start();
  if (AccessibilityOptions::ReduceMotion())
    SetFillAmount(1);
  else
    Engine::DoFillAmount(*this, 1.f, kDrawSeconds);
}

void RevealMarker::DrawWorld(Engine::Painter& painter, const Engine::Camera& camera) {
  if (GetFillAmount() <= 0) return;
  const Engine::Vec3 at = GetTransform().Position();
  const RectF area = TapArea().value_or(RectF{at.x - 0.5f, at.y - 0.5f, 1, 1});
  const RectF view = camera.PixelRect();
  if (view.h <= 0 || camera.orthographicSize <= 0) return;
  // The view is twice the orthographic size high: 1000 pixels at size 5 make 100 pixels per unit.
  const float pixelsPerUnit = view.h / (2 * camera.orthographicSize);
  const StrokeLook look = Look(static_cast<float>(painter.ScreenSize().h), outlineColor);
  const RectF square = RingRect(area, PictureBounds(), look.outline / pixelsPerUnit);
  // Only the alpha of the component's colour is used, so fading it fades both strokes without
  // changing their hue.
  Engine::Color edge = look.edge, core = strokeColor;
  edge.a *= color.a;
  core.a *= color.a;
  for (const auto& dash : DashedSquare(square, GetFillAmount())) {
    std::vector<Vec2> screen;
    for (const Vec2& p : dash) screen.push_back(camera.WorldToScreenPoint({p.x, p.y, at.z}));
    painter.DrawTriangles(nullptr, Stroke(screen, look.outline, edge, false));
    painter.DrawTriangles(nullptr, Stroke(screen, look.stroke, core, false));
  }
}

}  // namespace QuarvFindDifference::Common
