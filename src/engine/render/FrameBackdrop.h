#pragma once
// What a frame shows up to a dimmed layer (the screen under a pop-up), kept as one picture in
// the frame's own pixel layout: while only what is drawn over it changes (a pop-up's card
// pulsing), a rectangle drawn again starts from a copy of this picture instead of drawing
// everything under the pop-up again (the pictures, scaled art, the dimming fill).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/PaintRecord.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class FrameBackdrop {
 public:
  FrameBackdrop(SDL_Renderer* renderer, std::uint32_t frameFormat);
  ~FrameBackdrop();
  FrameBackdrop(const FrameBackdrop&) = delete;
  FrameBackdrop& operator=(const FrameBackdrop&) = delete;

  // Where a frame's backdrop ends: after the last translucent fill of the whole screen among
  // the commands it shares with the frame before, when the frame starts from a clear of the
  // whole screen and something after it changed; 0 when it has none.
  static std::size_t SplitOf(const PaintRecord& previous, const PaintRecord& now);

  // The number of commands its picture shows (0: it holds none).
  std::size_t Count() const { return prefix_.size(); }
  // `record` starts with the commands its picture shows, at its screen size.
  bool Holds(const PaintRecord& record) const;
  // What the target shows now becomes the picture of the first `count` commands of `record`
  // (drawn whole just before). False, holding nothing, when the renderer refuses.
  bool Capture(const PaintRecord& record, std::size_t count);
  // Copies its picture of `area` (screen pixels) onto the target; the renderer's viewport and
  // clip are set for it (callers set theirs again).
  void Draw(RectI area) const;
  // Gives its picture's memory back.
  void Release();
  // The renderer refused a picture once: none is tried again.
  bool Refused() const { return refused_; }

 private:
  SDL_Renderer* renderer_;
  std::uint32_t format_;
  SDL_Texture* texture_ = nullptr;
  SizeI size_;
  std::vector<PaintCommand> prefix_;  // compared only: no texture held
  bool refused_ = false;
};

}  // namespace Engine
