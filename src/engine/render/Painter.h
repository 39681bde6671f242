#pragma once
// Immediate-mode drawing in screen pixels for one frame: what sprites, particles and UI
// graphics call from their Draw hooks. Clip rectangles nest (masks inside masks).
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace Engine {

// One vertex of textured triangles: screen pixels, colour, texture coordinates 0..1.
struct PaintVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

class Painter {
 public:
  // `cpuScaling`: the renderer scales on the CPU, so big pictures drawn at one size are worth
  // scaling once and reusing.
  explicit Painter(SDL_Renderer* renderer, SizeI screen, bool cpuScaling = false);

  SDL_Renderer* Native() const { return renderer_; }
  SizeI ScreenSize() const { return screen_; }

  // Draws `src` (texture pixels) of the texture into `dst` (screen pixels), tinted, rotated by
  // `degrees` clockwise about `pivot` (pixels from dst's top-left), optionally flipped.
  void DrawTexture(const Texture& texture, RectI src, RectF dst, Color tint = {}, float degrees = 0,
                   Vec2 pivot = {}, bool flipX = false, bool flipY = false);
  // Textured (or, with no texture, plain coloured) triangles; `indices` may be empty for a list.
  void DrawTriangles(const Texture* texture, std::span<const PaintVertex> vertices,
                     std::span<const int> indices = {});
  void FillRect(RectF rect, Color color);
  void StrokeRect(RectF rect, Color color, float thickness = 1);

  // Nested clipping: each push intersects with the current clip.
  void PushClip(RectF rect);
  void PopClip();
  std::optional<RectF> CurrentClip() const;

  // Fills the current viewport (the whole screen without one), ignoring the clip.
  void Clear(Color color);
  // Restricts drawing to `viewport` (screen pixels). Coordinates stay screen pixels either way.
  void SetViewport(std::optional<RectI> viewport);
  std::optional<RectI> Viewport() const { return viewport_; }
  // Drops every pushed clip (a drawer that forgot to pop must not clip the next one).
  void ResetClips();

 private:
  void ApplyClip();
  Vec2 Origin() const;
  SDL_Renderer* renderer_;
  SizeI screen_;
  std::vector<RectF> clips_;
  std::optional<RectI> viewport_;
  bool clippedAway_ = false;  // the clip is empty: nothing can show
  bool cpuScaling_ = false;
};

}  // namespace Engine
