/*
 * Keeps a copy of the renderer's output after a frame's first commands, together with those
 * commands, so that later frames can start from it. SplitOf finds how many commands are worth
 * keeping, and Capture reads the pixels back once they are drawn. Holds tells whether the picture
 * still fits a new record; Draw does not check that itself, so it has to be asked first.
 */
#include "engine/render/FrameBackdrop.h"

#include <SDL_render.h>

#include <algorithm>

namespace Engine {

FrameBackdrop::FrameBackdrop(SDL_Renderer* renderer, std::uint32_t frameFormat)
    : renderer_(renderer), format_(frameFormat) {}

FrameBackdrop::~FrameBackdrop() {
  Release();
}

// Has to run while the renderer lives, as Graphics::Close sees to. refused_ stays set.
void FrameBackdrop::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  size_ = {};
  prefix_.clear();
  prefix_.shrink_to_fit();
}

std::size_t FrameBackdrop::SplitOf(const PaintRecord& previous, const PaintRecord& now) {
  if (previous.screen != now.screen || now.commands.empty()) return 0;
  const RectI whole{0, 0, now.screen.w, now.screen.h};
  const PaintCommand& first = now.commands.front();
  // Only a frame that starts from a clear of the whole screen is the same wherever it is read.
  if (first.kind != PaintCommand::Kind::Clear || first.bounds != whole) return 0;
  const std::size_t shared = static_cast<std::size_t>(
      std::mismatch(now.commands.begin(), now.commands.end(), previous.commands.begin(),
                    previous.commands.end(),
                    [](const PaintCommand& a, const PaintCommand& b) { return a.SameAs(b); })
          .first -
      now.commands.begin());
  if (shared >= now.commands.size() && shared >= previous.commands.size()) return 0;
  // Searches backwards for the last dimming fill. With a clear, a picture, a dimming fill and a
  // changed card, shared is 3, the fill is at 2 and the result is 3.
  for (std::size_t i = shared; i-- > 0;) {
    const PaintCommand& c = now.commands[i];
    if (c.kind == PaintCommand::Kind::Fill && c.bounds == whole && c.color.a < 1) return i + 1;
  }
  return 0;
}

bool FrameBackdrop::Holds(const PaintRecord& record) const {
  if (!texture_ || size_ != record.screen || prefix_.size() > record.commands.size()) return false;
  for (std::size_t i = 0; i < prefix_.size(); ++i)
    if (!prefix_[i].SameAs(record.commands[i])) return false;
  return true;
}

// `count` must not exceed the record's commands.
bool FrameBackdrop::Capture(const PaintRecord& record, std::size_t count) {
  const SizeI size = record.screen;
  if (!texture_ || size_ != size) {
    Release();
    texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, size.w, size.h);
    if (!texture_) {
      refused_ = true;
      return false;
    }
    // Copied over what is under it, not blended.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    size_ = size;
  }
  void* pixels = nullptr;
  int pitch = 0;
  // Reading with a null rectangle covers the current viewport, so one left smaller would leave
  // part of the picture unfilled.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  bool read = false;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    read = SDL_RenderReadPixels(renderer_, nullptr, format_, pixels, pitch) == 0;
    SDL_UnlockTexture(texture_);
  }
  if (!read) {
    Release();
    refused_ = true;
    return false;
  }
  prefix_.assign(record.commands.begin(),
                 record.commands.begin() + static_cast<std::ptrdiff_t>(count));
  // Dropping these references keeps the stored commands from holding art in memory.
  for (PaintCommand& c : prefix_) {
    c.texture = nullptr;
    c.keepAlive.reset();
    c.patches.reset();
  }
  return true;
}

void FrameBackdrop::Draw(RectI area) const {
  if (!texture_) return;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // One rectangle is both source and target, so pixels land unscaled where they came from.
  const SDL_Rect r{area.x, area.y, area.w, area.h};
  SDL_RenderCopy(renderer_, texture_, &r, &r);
}

}  // namespace Engine
