#include "engine/render/Painter.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FrameBackdrop.h"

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

// The whole pixels a float rectangle can touch, a pixel to spare for rounding.
RectI Covering(float x0, float y0, float x1, float y1) {
  const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
  const int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
  return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

RectI Covering(RectF r) {
  return Covering(r.x, r.y, r.Right(), r.Bottom());
}

// Where an unturned picture lands, in the pixels of `to`'s frame: whole-pixel edges, so a
// picture shown at its own size is copied, not resampled. A picture in tiles keeps one size
// while it is dragged by fractions of a pixel (rounded edges would give it two in turn, and two
// sets of tiles); no piece has to meet its edge.
SDL_Rect Snapped(const PaintCommand& c, SDL_FRect to) {
  if (c.scaledInTiles)
    return {static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)),
            static_cast<int>(std::lround(to.w)), static_cast<int>(std::lround(to.h))};
  return RoundedRect({to.x, to.y, to.w, to.h});
}

// The screen pixels an opaque, unturned, unfaded picture overwrites whole (whichever way it is
// drawn: 1:1, from tiles, from a scaled copy or scaled directly); empty for any other command.
RectI OpaqueCover(const PaintCommand& c) {
  if (c.kind != PaintCommand::Kind::Texture || !c.texture || !c.texture->Native() ||
      c.degrees != 0 || c.flipX || c.flipY || ToSdl(c.color).a != 255 ||
      !c.texture->OpaqueIn(c.src))
    return {};
  const float ox = c.viewport ? static_cast<float>(c.viewport->x) : 0.f;
  const float oy = c.viewport ? static_cast<float>(c.viewport->y) : 0.f;
  const SDL_Rect at = Snapped(c, {c.dst.x - ox, c.dst.y - oy, c.dst.w, c.dst.h});
  RectI cover{at.x + static_cast<int>(ox), at.y + static_cast<int>(oy), at.w, at.h};
  if (c.viewport) cover = IntersectRect(cover, *c.viewport);
  if (c.clip) {
    const SDL_Rect r = RoundedRect(*c.clip);
    cover = IntersectRect(cover, {r.x, r.y, r.w, r.h});
  }
  return cover;
}

bool Contains(RectI outer, RectI inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SizeI screen,
                 std::shared_ptr<ScaledCopyBudget> scaledCopies, std::int64_t frame)
    : renderer_(renderer), screen_(screen), scaledCopies_(std::move(scaledCopies)), frame_(frame) {}

Painter::~Painter() = default;

// ---- what callers ask for, as commands ----

RectI Painter::Limit(RectI bounds) const {
  RectI r = IntersectRect(bounds, {0, 0, screen_.w, screen_.h});
  if (viewport_) r = IntersectRect(r, *viewport_);
  if (!clips_.empty()) r = IntersectRect(r, Covering(clips_.back()));
  return r;
}

void Painter::DrawTexture(const Texture& texture, RectI src, RectF dst, Color tint, float degrees,
                          Vec2 pivot, bool flipX, bool flipY, SpritePatchesPtr patches) {
  if (!texture.Native() || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  if (ToSdl(tint).a == 0) return;
  PaintCommand c;
  c.kind = PaintCommand::Kind::Texture;
  c.texture = &texture;
  c.keepAlive = texture.weak_from_this().lock();
  c.textureId = texture.Id();
  c.src = src;
  c.dst = dst;
  c.color = tint;
  c.degrees = degrees;
  c.pivot = pivot;
  c.flipX = flipX;
  c.flipY = flipY;
  c.scaledInTiles = scaledCopies_ && texture.ScalesByOwnCode();
  if (patches && !patches->Pieces().empty()) {
    c.patchesId = patches->Id();
    c.patches = std::move(patches);
  }
  // Only a renderer that scales on the CPU draws in part, and only it keeps pixels to read.
  if (scaledCopies_ && !c.scaledInTiles && !c.patches && degrees == 0 && !flipX && !flipY &&
      (std::lround(dst.w) != src.w || std::lround(dst.h) != src.h))
    c.uniformSource = texture.UniformIn(src);
  if (degrees == 0) {
    c.bounds = Covering(dst);
  } else {
    // The rotated rectangle's corners about the pivot.
    const float rad = degrees * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const Vec2 o{dst.x + pivot.x, dst.y + pivot.y};
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec2 p : {Vec2{dst.x, dst.y}, Vec2{dst.Right(), dst.y}, Vec2{dst.x, dst.Bottom()},
                         Vec2{dst.Right(), dst.Bottom()}}) {
      const float dx = p.x - o.x, dy = p.y - o.y;
      const float x = o.x + dx * cs - dy * sn, y = o.y + dx * sn + dy * cs;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
    c.bounds = Covering(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
  }
  Submit(std::move(c));
}

void Painter::DrawTriangles(const Texture* texture, std::span<const PaintVertex> vertices,
                            std::span<const int> indices) {
  if (vertices.empty()) return;
  if (texture && !texture->Native()) return;
  PaintCommand c;
  c.kind = PaintCommand::Kind::Triangles;
  if (texture) {
    c.texture = texture;
    c.keepAlive = texture->weak_from_this().lock();
    c.textureId = texture->Id();
  }
  c.vertices.assign(vertices.begin(), vertices.end());
  c.indices.assign(indices.begin(), indices.end());
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const PaintVertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  c.bounds = Covering(x0, y0, x1, y1);
  Submit(std::move(c));
}

void Painter::FillRect(RectF rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || ToSdl(color).a == 0) return;
  PaintCommand c;
  c.kind = PaintCommand::Kind::Fill;
  c.dst = rect;
  c.color = color;
  c.bounds = Covering(rect);
  Submit(std::move(c));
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

void Painter::Clear(Color color) {
  PaintCommand c;
  c.kind = PaintCommand::Kind::Clear;
  c.color = color;
  const RectI area = viewport_.value_or(RectI{0, 0, screen_.w, screen_.h});
  c.bounds = IntersectRect(area, {0, 0, screen_.w, screen_.h});
  c.viewport = viewport_;
  if (recording_)
    record_.commands.push_back(std::move(c));
  else
    Run(c, std::nullopt);
}

void Painter::Submit(PaintCommand&& c) {
  c.viewport = viewport_;
  c.clip = CurrentClip();
  c.bounds = Limit(c.bounds);
  // Clipped away entirely, or outside the screen: it draws nothing either way.
  if (c.bounds.w <= 0 || c.bounds.h <= 0) return;
  if (recording_)
    record_.commands.push_back(std::move(c));
  else
    Run(c, std::nullopt);
}

// ---- clips and viewport (state kept for the commands) ----

void Painter::PushClip(RectF rect) {
  clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Painter::ResetClips() {
  clips_.clear();
}

std::optional<RectF> Painter::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void Painter::SetViewport(std::optional<RectI> viewport) {
  viewport_ = viewport;
}

// ---- recording ----

void Painter::BeginRecording(std::size_t expectedCommands) {
  recording_ = true;
  record_ = PaintRecord{screen_, {}};
  record_.commands.reserve(expectedCommands);
}

PaintRecord Painter::FinishRecording(const PaintRecord* previous, std::vector<RectI>* drawn,
                                     bool inPart, FrameBackdrop* backdrop) {
  recording_ = false;
  PaintRecord record = std::move(record_);
  record_ = PaintRecord{};
  std::vector<RectI> damage;
  bool whole = !previous || previous->screen != screen_;
  // Commands before `fromBackdrop` are not drawn again: the backdrop's picture stands for them.
  std::size_t fromBackdrop = 0, capture = 0;
  if (backdrop && !whole && inPart) {
    if (backdrop->Holds(record)) {
      fromBackdrop = backdrop->Count();
    } else {
      if (backdrop->Count()) backdrop->Release();
      if (!backdrop->Refused()) capture = FrameBackdrop::SplitOf(*previous, record);
    }
  }
  if (!whole) {
    damage = DamageBetween(*previous, record, fromBackdrop);
    long area = 0;
    for (const RectI& d : damage) area += static_cast<long>(d.w) * d.h;
    // Most of the screen changed: one pass is cheaper than several clipped ones.
    whole =
        !damage.empty() && (!inPart || area * 100 > static_cast<long>(screen_.w) * screen_.h * 85);
    // The backdrop is made from its commands drawn on the whole screen, once.
    if (capture && !damage.empty()) whole = true;
  }
  if (drawn) {
    if (whole)
      drawn->push_back({0, 0, screen_.w, screen_.h});
    else
      drawn->insert(drawn->end(), damage.begin(), damage.end());
  }
  MarkCovered(record);
  if (whole && capture) {
    // Every command under the backdrop's edge, covered or not: the picture must hold them all.
    for (std::size_t i = 0; i < capture; ++i) Run(record.commands[i], std::nullopt);
    backdrop->Capture(record, capture);
    stateKnown_ = false;
    for (std::size_t i = capture; i < record.commands.size(); ++i)
      if (!covered_[i]) Run(record.commands[i], std::nullopt);
  } else if (whole) {
    for (std::size_t i = 0; i < record.commands.size(); ++i)
      if (!covered_[i]) RunUncovered(record, i, record.commands[i].bounds, std::nullopt);
  } else {
    for (const RectI& d : damage) {
      if (fromBackdrop) {
        backdrop->Draw(d);
        stateKnown_ = false;
      }
      for (std::size_t i = fromBackdrop; i < record.commands.size(); ++i)
        if (!covered_[i] && Overlaps(record.commands[i].bounds, d) &&
            !CoveredLater(i, IntersectRect(record.commands[i].bounds, d)))
          RunUncovered(record, i, IntersectRect(record.commands[i].bounds, d), d);
    }
  }
  // The record is only compared from now on; it must not keep textures alive.
  for (PaintCommand& c : record.commands) {
    c.keepAlive.reset();
    c.texture = nullptr;
    c.patches.reset();
  }
  return record;
}

void Painter::MarkCovered(const PaintRecord& record) {
  const std::size_t n = record.commands.size();
  covered_.assign(n, false);
  // Large opaque pictures, last first: what they cover whole, drawn before them, is wasted.
  constexpr long kMinCover = 64L * 64;
  covers_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const PaintCommand& c = record.commands[i];
    if (c.kind != PaintCommand::Kind::Texture ||
        static_cast<long>(c.bounds.w) * c.bounds.h < kMinCover)
      continue;
    const RectI cover = OpaqueCover(c);
    if (static_cast<long>(cover.w) * cover.h >= kMinCover) covers_.push_back({i, cover});
  }
  if (covers_.empty()) return;
  for (std::size_t i = 0; i < n; ++i) {
    const PaintCommand& c = record.commands[i];
    if (c.kind != PaintCommand::Kind::Clear && c.kind != PaintCommand::Kind::Fill) continue;
    for (const Cover& cover : covers_)
      if (cover.index > i && Contains(cover.rect, c.bounds)) {
        covered_[i] = true;
        break;
      }
  }
}

void Painter::RunUncovered(const PaintRecord& record, std::size_t index, RectI area,
                           const std::optional<RectI>& damage) {
  const PaintCommand& c = record.commands[index];
  const bool flat = c.kind == PaintCommand::Kind::Fill || c.kind == PaintCommand::Kind::Clear;
  if (!flat || covers_.empty()) {
    Run(c, damage);
    return;
  }
  // A fill's pixels under a later opaque picture are overwritten: only the rest is filled (the
  // screen's clear around the pictures, not under them).
  std::vector<RectI>& parts = parts_;
  parts.assign(1, area);
  constexpr std::size_t kMaxParts = 16;
  for (const Cover& cover : covers_) {
    if (cover.index <= index) continue;
    for (std::size_t k = 0; k < parts.size() && parts.size() < kMaxParts;) {
      const RectI p = parts[k];
      if (!Overlaps(p, cover.rect)) {
        ++k;
        continue;
      }
      const RectI in = IntersectRect(p, cover.rect);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(k));
      const RectI around[4] = {{p.x, p.y, p.w, in.y - p.y},
                               {p.x, in.y + in.h, p.w, p.y + p.h - in.y - in.h},
                               {p.x, in.y, in.x - p.x, in.h},
                               {in.x + in.w, in.y, p.x + p.w - in.x - in.w, in.h}};
      for (const RectI& a : around)
        if (a.w > 0 && a.h > 0) parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(k++), a);
    }
  }
  for (const RectI& part : parts) Run(c, damage ? IntersectRect(part, *damage) : part);
}

bool Painter::CoveredLater(std::size_t index, RectI area) const {
  for (const Cover& cover : covers_)
    if (cover.index > index && Contains(cover.rect, area)) return true;
  return false;
}

// ---- drawing one command ----

bool Painter::ApplyState(const PaintCommand& c, const std::optional<RectI>& damage) {
  // Clear ignores the clip by design; only the damage limits it.
  std::optional<RectI> clip;
  if (c.kind != PaintCommand::Kind::Clear && c.clip) {
    const SDL_Rect r = RoundedRect(*c.clip);
    clip = RectI{r.x, r.y, r.w, r.h};
  }
  if (damage) clip = clip ? IntersectRect(*clip, *damage) : *damage;
  if (clip && (clip->w <= 0 || clip->h <= 0)) return false;
  if (!stateKnown_ || sdlViewport_ != c.viewport) {
    if (c.viewport) {
      const SDL_Rect r{c.viewport->x, c.viewport->y, c.viewport->w, c.viewport->h};
      SDL_RenderSetViewport(renderer_, &r);
    } else {
      SDL_RenderSetViewport(renderer_, nullptr);
    }
    sdlViewport_ = c.viewport;
    stateKnown_ = false;  // SDL keeps the clip relative to the viewport: set it again
  }
  if (!stateKnown_ || sdlClip_ != clip) {
    if (clip) {
      // SDL's clip is relative to the viewport.
      const int ox = c.viewport ? c.viewport->x : 0, oy = c.viewport ? c.viewport->y : 0;
      const SDL_Rect r{clip->x - ox, clip->y - oy, clip->w, clip->h};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    sdlClip_ = clip;
  }
  stateKnown_ = true;
  return true;
}

void Painter::Run(const PaintCommand& c, const std::optional<RectI>& damage) {
  if (!ApplyState(c, damage)) return;
  const Vec2 origin =
      c.viewport ? Vec2(static_cast<float>(c.viewport->x), static_cast<float>(c.viewport->y))
                 : Vec2();
  const SDL_Color color = ToSdl(c.color);
  switch (c.kind) {
    case PaintCommand::Kind::Texture:
      RunTexture(c);
      return;
    case PaintCommand::Kind::Triangles: {
      SDL_Texture* native = c.texture ? c.texture->Native() : nullptr;
      if (c.texture && !native) return;
      if (native) {
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
      }
      std::vector<SDL_Vertex>& converted = vertices_;
      converted.clear();
      for (const PaintVertex& v : c.vertices)
        converted.push_back(
            {{v.position.x - origin.x, v.position.y - origin.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, native, converted.data(), static_cast<int>(converted.size()),
                         c.indices.empty() ? nullptr : c.indices.data(),
                         static_cast<int>(c.indices.size()));
      return;
    }
    case PaintCommand::Kind::Fill: {
      const SDL_FRect r{c.dst.x - origin.x, c.dst.y - origin.y, c.dst.w, c.dst.h};
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer_, &r);
      return;
    }
    case PaintCommand::Kind::Clear: {
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      if (c.viewport || damage) {
        // SDL_RenderClear ignores the viewport and the clip; a camera clears its own rectangle.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Rect r{0, 0, c.viewport ? c.viewport->w : screen_.w,
                         c.viewport ? c.viewport->h : screen_.h};
        SDL_RenderFillRect(renderer_, &r);
      } else {
        SDL_RenderClear(renderer_);
      }
      return;
    }
  }
}

void Painter::RunTexture(const PaintCommand& c) {
  const Texture& texture = *c.texture;
  SDL_Texture* native = texture.Native();
  if (!native) return;
  const SDL_Color col = ToSdl(c.color);
  const RectI& src = c.src;
  // An opaque picture drawn without fading covers what is under it: no blending to do.
  const SDL_BlendMode blend =
      col.a == 255 && texture.OpaqueIn(src) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(native, blend);
  SDL_SetTextureColorMod(native, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(native, col.a);
  const float ox = c.viewport ? static_cast<float>(c.viewport->x) : 0.f;
  const float oy = c.viewport ? static_cast<float>(c.viewport->y) : 0.f;
  const SDL_Rect from{src.x, src.y, src.w, src.h};
  const SDL_FRect to{c.dst.x - ox, c.dst.y - oy, c.dst.w, c.dst.h};
  if (c.degrees == 0 && !c.flipX && !c.flipY) {
    // Whole-pixel edges: a picture shown at its own size is then copied, not resampled (and
    // the software renderer's rotating path is far slower, even for a zero angle).
    const SDL_Rect snapped = Snapped(c, to);
    const bool scaled = snapped.w != src.w || snapped.h != src.h;
    const RectF whole{static_cast<float>(snapped.x), static_cast<float>(snapped.y),
                      static_cast<float>(snapped.w), static_cast<float>(snapped.h)};
    const bool blended = blend != SDL_BLENDMODE_NONE;
    if (!scaledCopies_ || !scaled) {
      SDL_RenderCopy(renderer_, native, &from, &snapped);
      RunPatches(c, whole, blended);
      return;
    }
    // Scaled on the CPU: the same rounded edges as every other draw, so the pieces of a sliced
    // panel still meet without a gap (a picture dragged by fractions of a pixel may then take
    // two sizes, and two copies, in turn).
    const SDL_Rect at = snapped;
    constexpr long kMinPixels = 256;  // below this a direct scaled draw is as cheap
    const bool large = static_cast<long>(at.w) * at.h >= kMinPixels;
    if (large && texture.ScalesByOwnCode()) {
      if (!RunTiles(c, {at.x, at.y, at.w, at.h}, blended)) {
        SDL_RenderCopy(renderer_, native, &from, &at);
        RunPatches(c, whole, blended);
      }
      return;
    }
    bool made = false;
    SDL_Texture* copy =
        large ? texture.ScaledCopy(renderer_, scaledCopies_, src, at.w, at.h, frame_, made)
              : nullptr;
    if (!copy) {
      SDL_RenderCopy(renderer_, native, &from, &at);
      RunPatches(c, whole, blended);
      return;
    }
    if (made) {
      // Making the copy may have switched the render target and back; set this command's
      // state again.
      stateKnown_ = false;
      ApplyState(c, sdlClip_);
    }
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureColorMod(copy, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(copy, col.a);
    SDL_RenderCopy(renderer_, copy, nullptr, &at);
    return;
  }
  const SDL_FPoint center{c.pivot.x, c.pivot.y};
  const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, native, &from, &to, c.degrees, &center,
                    static_cast<SDL_RendererFlip>(flip));
  RunPatches(c, {to.x, to.y, to.w, to.h}, blend != SDL_BLENDMODE_NONE);
}

bool Painter::RunTiles(const PaintCommand& c, RectI at, bool blended) {
  const Texture& texture = *c.texture;
  // Only what can show: inside the viewport and the clip (SDL's is the viewport's).
  const int ox = c.viewport ? c.viewport->x : 0, oy = c.viewport ? c.viewport->y : 0;
  RectI visible = IntersectRect(at, c.viewport ? RectI{0, 0, c.viewport->w, c.viewport->h}
                                               : RectI{0, 0, screen_.w, screen_.h});
  if (sdlClip_)
    visible =
        IntersectRect(visible, {sdlClip_->x - ox, sdlClip_->y - oy, sdlClip_->w, sdlClip_->h});
  if (visible.w <= 0 || visible.h <= 0) return true;
  const SDL_Color col = ToSdl(c.color);
  auto place = [&](SDL_Texture* scaled, const SDL_Rect& to) {
    SDL_SetTextureBlendMode(scaled, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(scaled, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(scaled, col.a);
    SDL_RenderCopy(renderer_, scaled, nullptr, &to);
  };
  bool firstAsk = false;
  if (!texture.WantsTiles(c.src, at.w, at.h, c.patchesId, frame_, firstAsk)) {
    // A new size (a pinch in progress): the part that shows is scaled for this frame alone.
    // (SDL would scale a picture reaching past the screen's edge whole, into a temporary.)
    SDL_Texture* once =
        texture.ScaledRegionOnce(renderer_, c.src, at.w, at.h, c.patches.get(),
                                 {visible.x - at.x, visible.y - at.y, visible.w, visible.h});
    if (!once) {
      // Scaled directly by SDL, with the patches' seams: the next frame draws it again.
      if (firstAsk) c.provisional = true;
      return false;
    }
    place(once, {visible.x, visible.y, visible.w, visible.h});
    SDL_DestroyTexture(once);
    return true;
  }
  constexpr int kTile = Texture::kScaledTile;
  const int c0 = (visible.x - at.x) / kTile, c1 = (visible.x + visible.w - 1 - at.x) / kTile;
  const int r0 = (visible.y - at.y) / kTile, r1 = (visible.y + visible.h - 1 - at.y) / kTile;
  bool placedAny = false;
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column) {
      const RectI region{column * kTile, row * kTile, std::min(kTile, at.w - column * kTile),
                         std::min(kTile, at.h - row * kTile)};
      const SDL_Rect to{at.x + region.x, at.y + region.y, region.w, region.h};
      if (SDL_Texture* tile = texture.ScaledTile(renderer_, scaledCopies_, c.src, at.w, at.h,
                                                 c.patches.get(), column, row, frame_)) {
        place(tile, to);
        placedAny = true;
        continue;
      }
      // No room for this tile: it is scaled for this frame alone, the same pixels a kept tile
      // has (a whole picture scaled by SDL instead would cost many tiles' worth, and differ).
      SDL_Texture* once =
          texture.ScaledRegionOnce(renderer_, c.src, at.w, at.h, c.patches.get(), region);
      if (!once) {
        // The renderer refuses textures: drawn directly, unless tiles are down already (a
        // faded picture would be blended twice).
        if (!placedAny) return false;
        continue;
      }
      place(once, to);
      placedAny = true;
      SDL_DestroyTexture(once);
    }
  return true;
}

void Painter::RunPatches(const PaintCommand& c, RectF to, bool blended) {
  if (!c.patches) return;
  const float sx = to.w / static_cast<float>(c.src.w), sy = to.h / static_cast<float>(c.src.h);
  const SDL_Color col = ToSdl(c.color);
  const bool plain = c.degrees == 0 && !c.flipX && !c.flipY;
  for (const SpritePatch& p : c.patches->Pieces()) {
    SDL_Texture* native = p.texture ? p.texture->Native() : nullptr;
    if (!native) continue;
    // Copied over the picture as the whole second copy has them; faded, they are blended.
    SDL_SetTextureBlendMode(
        native, !blended && p.texture->OpaqueIn(p.src) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(native, col.a);
    const SDL_Rect from{p.src.x, p.src.y, p.src.w, p.src.h};
    // A mirrored picture has its patches mirrored with it.
    const float px =
        c.flipX ? static_cast<float>(c.src.w - p.dx - p.src.w) : static_cast<float>(p.dx);
    const float py =
        c.flipY ? static_cast<float>(c.src.h - p.dy - p.src.h) : static_cast<float>(p.dy);
    const SDL_FRect piece{to.x + px * sx, to.y + py * sy, static_cast<float>(p.src.w) * sx,
                          static_cast<float>(p.src.h) * sy};
    if (plain) {
      // Edges rounded as the picture's own, so a piece at its size lands on whole pixels.
      const SDL_Rect snapped = RoundedRect({piece.x, piece.y, piece.w, piece.h});
      SDL_RenderCopy(renderer_, native, &from, &snapped);
      continue;
    }
    // Turned about the picture's own pivot.
    const SDL_FPoint center{c.pivot.x - (piece.x - to.x), c.pivot.y - (piece.y - to.y)};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, native, &from, &piece, c.degrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

}  // namespace Engine
