#pragma once
// Immediate-mode drawing in screen pixels for one frame: what sprites, particles and UI
// graphics call from their Draw hooks. Clip rectangles nest (masks inside masks).
// A painter can also record a frame and draw it afterwards only where it differs from the
// frame before (a software renderer's frame stays on its surface from one frame to the next).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/PaintRecord.h"
#include "engine/render/ScaledCopyBudget.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace Engine {

class FrameBackdrop;

class Painter {
 public:
  // `scaledCopies`, for a renderer that scales on the CPU: pictures and pieces drawn at one
  // size frame after frame are worth scaling once and reusing, within this budget.
  // `frame` numbers the frame being drawn (a frame drawn twice keeps its number).
  explicit Painter(SDL_Renderer* renderer, SizeI screen,
                   std::shared_ptr<ScaledCopyBudget> scaledCopies = nullptr,
                   std::int64_t frame = 0);
  ~Painter();

  SDL_Renderer* Native() const { return renderer_; }
  SizeI ScreenSize() const { return screen_; }

  // Draws `src` (texture pixels) of the texture into `dst` (screen pixels), tinted, rotated by
  // `degrees` clockwise about `pivot` (pixels from dst's top-left), optionally flipped, with
  // `patches` copied over `src` (their offsets from its top-left).
  void DrawTexture(const Texture& texture, RectI src, RectF dst, Color tint = {}, float degrees = 0,
                   Vec2 pivot = {}, bool flipX = false, bool flipY = false,
                   SpritePatchesPtr patches = nullptr);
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

  // From now on drawing calls are kept, not drawn, until FinishRecording; room is made for
  // `expectedCommands` (the frame before's count) at once.
  void BeginRecording(std::size_t expectedCommands = 0);
  // Draws what was recorded: everything, or, given the previous frame's record for the same
  // screen, only the rectangles where this frame differs (with `inPart` off, everything as soon
  // as anything differs: a target that does not keep its pixels). Returns this frame's record;
  // `drawn`, when given, gets the screen rectangles drawn (none when the frames are the same).
  // With `backdrop`, a frame drawn in part may start its rectangles from the backdrop's
  // picture (see FrameBackdrop), which this keeps up to date.
  PaintRecord FinishRecording(const PaintRecord* previous, std::vector<RectI>* drawn = nullptr,
                              bool inPart = true, FrameBackdrop* backdrop = nullptr);

 private:
  void Submit(PaintCommand&& command);
  // Draws one command, clipped to `damage` as well as to its own clip.
  void Run(const PaintCommand& command, const std::optional<RectI>& damage);
  bool ApplyState(const PaintCommand& command, const std::optional<RectI>& damage);
  void RunTexture(const PaintCommand& command);
  // The patches of `c` drawn over its texture, `to` where the texture went (unrotated), copied
  // over it where it was copied (`blended` false), else blended as it was.
  void RunPatches(const PaintCommand& c, RectF to, bool blended);
  // A picture our own scaler draws, scaled to `at` (viewport pixels), drawn from its scaled
  // tiles; false when it is to be scaled directly this time.
  bool RunTiles(const PaintCommand& c, RectI at, bool blended);
  RectI Limit(RectI bounds) const;
  // Marks the fills and clears a later opaque picture overwrites whole: they are not drawn.
  void MarkCovered(const PaintRecord& record);
  // Whether an opaque picture drawn after command `index` overwrites all of `area` (a screen's
  // clear, cut to a damaged rectangle inside a dragged picture, is then not drawn there).
  bool CoveredLater(std::size_t index, RectI area) const;
  // Runs command `index` over `area` (its bounds, or their part in `damage`), a fill or clear
  // only where no later opaque picture overwrites it.
  void RunUncovered(const PaintRecord& record, std::size_t index, RectI area,
                    const std::optional<RectI>& damage);

  SDL_Renderer* renderer_;
  SizeI screen_;
  std::vector<RectF> clips_;
  std::optional<RectI> viewport_;
  std::shared_ptr<ScaledCopyBudget> scaledCopies_;
  std::int64_t frame_ = 0;
  bool recording_ = false;
  PaintRecord record_;
  // What SDL was last told, so unchanged state is not sent again.
  bool stateKnown_ = false;
  std::optional<RectI> sdlViewport_;
  std::optional<RectI> sdlClip_;
  struct Cover {
    std::size_t index;
    RectI rect;
  };
  std::vector<Cover> covers_;
  std::vector<bool> covered_;
  std::vector<SDL_Vertex> vertices_;  // triangles converted for SDL, room kept
  std::vector<RectI> parts_;          // room for RunUncovered
};

}  // namespace Engine
