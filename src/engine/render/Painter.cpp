#include "engine/render/Painter.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Pixel edges are rounded, not truncated, so adjacent rectangles share their edge exactly.
SDL_Rect RoundedRect(RectF r) {
  const int left = static_cast<int>(std::lround(r.x));
  const int top = static_cast<int>(std::lround(r.y));
  const int right = static_cast<int>(std::lround(r.Right()));
  const int bottom = static_cast<int>(std::lround(r.Bottom()));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SizeI screen, bool cpuScaling)
    : renderer_(renderer), screen_(screen), cpuScaling_(cpuScaling) {}

Vec2 Painter::Origin() const {
  return viewport_ ? Vec2(static_cast<float>(viewport_->x), static_cast<float>(viewport_->y))
                   : Vec2();
}

void Painter::DrawTexture(const Texture& texture, RectI src, RectF dst, Color tint, float degrees,
                          Vec2 pivot, bool flipX, bool flipY) {
  SDL_Texture* native = texture.Native();
  if (!native || clippedAway_ || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  const SDL_Color c = ToSdl(tint);
  if (c.a == 0) return;
  // An opaque picture drawn without fading covers what is under it: no blending to do.
  const SDL_BlendMode blend =
      c.a == 255 && texture.OpaqueIn(src) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(native, blend);
  SDL_SetTextureColorMod(native, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(native, c.a);
  const Vec2 origin = Origin();
  const SDL_Rect from{src.x, src.y, src.w, src.h};
  const SDL_FRect to{dst.x - origin.x, dst.y - origin.y, dst.w, dst.h};
  if (degrees == 0 && !flipX && !flipY) {
    // Whole-pixel edges: a picture shown at its own size is then copied, not resampled (and
    // the software renderer's rotating path is far slower, even for a zero angle).
    const SDL_Rect snapped = RoundedRect({to.x, to.y, to.w, to.h});
    const bool scaled = snapped.w != src.w || snapped.h != src.h;
    constexpr long kMinPixels = 256;  // below this a direct scaled draw is as cheap
    if (cpuScaling_ && scaled && static_cast<long>(snapped.w) * snapped.h >= kMinPixels) {
      // The size from the width itself, not from two rounded edges, so a picture dragged by
      // fractions of a pixel keeps one size and one copy.
      const SDL_Rect at{static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)),
                        std::max(1, static_cast<int>(std::lround(to.w))),
                        std::max(1, static_cast<int>(std::lround(to.h)))};
      bool made = false;
      if (SDL_Texture* copy = texture.ScaledCopy(renderer_, src, at.w, at.h, made)) {
        // Making the copy switched the render target, which resets the viewport and clip.
        if (made) SetViewport(viewport_);
        SDL_SetTextureBlendMode(copy, blend);
        SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(copy, c.a);
        SDL_RenderCopy(renderer_, copy, nullptr, &at);
        return;
      }
    }
    SDL_RenderCopy(renderer_, native, &from, &snapped);
    return;
  }
  const SDL_FPoint center{pivot.x, pivot.y};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, native, &from, &to, degrees, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawTriangles(const Texture* texture, std::span<const PaintVertex> vertices,
                            std::span<const int> indices) {
  if (clippedAway_ || vertices.empty()) return;
  SDL_Texture* native = texture ? texture->Native() : nullptr;
  if (texture && !native) return;
  if (native) {
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  const Vec2 origin = Origin();
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const PaintVertex& v : vertices)
    converted.push_back(
        {{v.position.x - origin.x, v.position.y - origin.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, native, converted.data(), static_cast<int>(converted.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Painter::FillRect(RectF rect, Color color) {
  if (clippedAway_ || rect.w <= 0 || rect.h <= 0) return;
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  const Vec2 origin = Origin();
  const SDL_FRect r{rect.x - origin.x, rect.y - origin.y, rect.w, rect.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::StrokeRect(RectF rect, Color color, float thickness) {
  // Inside the rectangle, so a stroked box covers exactly the pixels a filled one would.
  const float t = std::min({thickness, rect.w / 2, rect.h / 2});
  if (t <= 0) return;
  FillRect({rect.x, rect.y, rect.w, t}, color);
  FillRect({rect.x, rect.Bottom() - t, rect.w, t}, color);
  FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
  FillRect({rect.Right() - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void Painter::PushClip(RectF rect) {
  clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
  ApplyClip();
}

void Painter::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  ApplyClip();
}

void Painter::ResetClips() {
  if (clips_.empty()) return;
  clips_.clear();
  ApplyClip();
}

std::optional<RectF> Painter::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void Painter::ApplyClip() {
  clippedAway_ = false;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Vec2 origin = Origin();
  RectF clip = clips_.back();
  clip.x -= origin.x;
  clip.y -= origin.y;
  const SDL_Rect r = RoundedRect(clip);
  // An empty clip rectangle would switch clipping off in SDL rather than hide everything.
  if (r.w <= 0 || r.h <= 0) {
    clippedAway_ = true;
    return;
  }
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (viewport_) {
    // SDL_RenderClear ignores the viewport; a camera clears its own rectangle only.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect r{0, 0, viewport_->w, viewport_->h};
    SDL_RenderFillRect(renderer_, &r);
  } else {
    SDL_RenderClear(renderer_);
  }
  ApplyClip();
}

void Painter::SetViewport(std::optional<RectI> viewport) {
  viewport_ = viewport;
  if (viewport) {
    const SDL_Rect r{viewport->x, viewport->y, viewport->w, viewport->h};
    SDL_RenderSetViewport(renderer_, &r);
  } else {
    SDL_RenderSetViewport(renderer_, nullptr);
  }
  ApplyClip();
}

}  // namespace Engine
