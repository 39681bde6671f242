#pragma once
// The ring drawn around a found difference: the tap area's rounded rectangle (a circle for a
// square area), traced clockwise from the top as its fill grows. The stroke has the same width
// in screen pixels all round and at every zoom, and the ring is kept inside its picture so it is
// never cut off at an edge.
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "round/RadialFillSprite.h"

namespace QuarvFindDifference::Common {

class FoundRing : public RadialFillSprite {
 public:
  // The stroke's width on a 1920-pixel-high screen; it scales with the screen, not the zoom.
  static constexpr float kStrokePixels = 8;
  static constexpr float kOutlinePixels = 2.5f;
  // How far the ring stands off the tap area, as a share of its smaller side.
  static constexpr float kMargin = 0.12f;

  Engine::Color strokeColor{0.24f, 0.74f, 0.31f, 1};
  Engine::Color outlineColor{1, 1, 1, 1};

  // The rectangle ringed around `tapArea` (world units), moved and if need be shrunk so that it
  // and a stroke `strokeWorld` wide stay inside `picture`.
  static Engine::RectF RingRect(Engine::RectF tapArea, std::optional<Engine::RectF> picture,
                                float strokeWorld);
  // The rounded rectangle's outline from the top centre, clockwise, up to `fill` (0..1) of its
  // length; closed (first point repeated) at 1.
  static std::vector<Engine::Vec2> RingPath(Engine::RectF rect, float fill);
  // Triangles of a stroke `width` pixels wide along `points` (screen pixels).
  static std::vector<Engine::PaintVertex> Stroke(const std::vector<Engine::Vec2>& points,
                                                 float width, Engine::Color color, bool closed);

  // With high-contrast markers on: this much wider, with a dark outline.
  static constexpr float kHighContrastWidth = 1.8f;
  static constexpr Engine::Color kDarkOutline{0.08f, 0.06f, 0.05f, 1};

  // Stroke and outline widths in screen pixels, and the outline's colour, on a screen
  // `screenHeight` pixels high, for the player's marker option.
  struct StrokeLook {
    float stroke, outline;
    Engine::Color edge;
  };
  static StrokeLook Look(float screenHeight, Engine::Color lightEdge);

  void DrawWorld(Engine::Painter& painter, const Engine::Camera& camera) override;

 protected:
  // The tap area in world units: the collider of the difference this ring belongs to.
  std::optional<Engine::RectF> TapArea() const;
  std::optional<Engine::RectF> PictureBounds() const;
};

}  // namespace QuarvFindDifference::Common
