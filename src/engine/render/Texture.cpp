#include "engine/render/Texture.h"

#include <SDL_render.h>

#include <algorithm>
#include <atomic>

#include "engine/render/PaintRecord.h"
#include "engine/render/PictureScaler.h"
#include "engine/render/ScaledCopyBudget.h"
#include "engine/render/SpritePatches.h"

namespace Engine {

namespace {

bool Same(RectI a, RectI b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Sizes remembered as asked for once: a UI atlas is drawn in dozens of pieces.
constexpr std::size_t kMaxAsked = 96;

}  // namespace

Texture::Texture(SDL_Texture* native, int width, int height, std::vector<bool> opaqueBlocks,
                 bool ownScaling)
    : native_(native),
      id_(NextId()),
      width_(width),
      height_(height),
      opaque_(!opaqueBlocks.empty() &&
              std::all_of(opaqueBlocks.begin(), opaqueBlocks.end(), [](bool b) { return b; })),
      opaqueBlocks_(std::move(opaqueBlocks)) {
  // Asked for every draw: the texture's format and access never change.
  Uint32 format = 0;
  int access = 0;
  ownScaled_ = ownScaling && native_ && opaque_ &&
               SDL_QueryTexture(native_, &format, &access, nullptr, nullptr) == 0 &&
               access == SDL_TEXTUREACCESS_STREAMING && SDL_BYTESPERPIXEL(format) == 4 &&
               !SDL_ISPIXELFORMAT_FOURCC(format);
}

bool Texture::OpaqueIn(RectI src) const {
  if (opaque_) return true;
  if (opaqueBlocks_.empty() || src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 ||
      src.x + src.w > width_ || src.y + src.h > height_)
    return false;
  // Rounded up, so a partial block at the right edge has its own column in the row-by-row map.
  // Were blocks 16 pixels wide, x = 10 with w = 10 would cover pixels 10 to 19 and test columns 0
  // and 1. A see-through block gives false even if its clear pixels lie outside `src`.
  const int cols = (width_ + kOpaqueBlock - 1) / kOpaqueBlock;
  for (int by = src.y / kOpaqueBlock; by <= (src.y + src.h - 1) / kOpaqueBlock; ++by)
    for (int bx = src.x / kOpaqueBlock; bx <= (src.x + src.w - 1) / kOpaqueBlock; ++bx)
      if (!opaqueBlocks_[static_cast<std::size_t>(by) * cols + bx]) return false;
  return true;
}

bool Texture::UniformIn(RectI src) const {
  if (!native_ || src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > width_ ||
      src.y + src.h > height_)
    return false;
  for (const UniformEntry& e : uniform_)
    if (Same(e.src, src)) return e.uniform;
  // A texture's pixels never change once made, so what was found holds; the pieces a screen
  // stretches are few.
  constexpr std::size_t kMaxKnown = 64;
  if (uniform_.size() >= kMaxKnown) uniform_.erase(uniform_.begin());
  bool uniform = false;
  Uint32 format = 0;
  int access = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_QueryTexture(native_, &format, &access, nullptr, nullptr) == 0 &&
      access == SDL_TEXTUREACCESS_STREAMING && SDL_BYTESPERPIXEL(format) == 4 &&
      !SDL_ISPIXELFORMAT_FOURCC(format) &&
      SDL_LockTexture(native_, nullptr, &pixels, &pitch) == 0) {
    SDL_UnlockTexture(native_);
    const auto* base = static_cast<const std::uint8_t*>(pixels);
    auto row = [&](int y) {
      return reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(y) * pitch) + src.x;
    };
    const Uint32 first = row(src.y)[0];
    uniform = true;
    for (int y = src.y; y < src.y + src.h && uniform; ++y) {
      const Uint32* r = row(y);
      for (int x = 0; x < src.w; ++x)
        if (r[x] != first) {
          uniform = false;
          break;
        }
    }
  }
  uniform_.push_back({src, uniform});
  return uniform;
}

Texture::~Texture() {
  // Also strikes the entries from the budget, which was given a reference to this texture in Add.
  DropScaled();
  if (native_) SDL_DestroyTexture(native_);
}

void Texture::ReleaseNative() {
  // The scaled copies belonged to the same renderer and went with it.
  if (auto budget = budget_.lock())
    for (const ScaledEntry& e : scaled_) budget->Forget(e.serial);
  // The handles are dropped without being destroyed, as SDL frees textures with their renderer.
  // The null native_ then makes later requests for copies and tiles return null.
  scaled_.clear();
  asked_.clear();
  native_ = nullptr;
}

// Works without a living budget too: the copies are destroyed either way. asked_ is kept, so sizes
// already asked for need not start over.
void Texture::DropScaled() const {
  auto budget = budget_.lock();
  for (const ScaledEntry& e : scaled_) {
    if (budget) budget->Forget(e.serial);
    SDL_DestroyTexture(e.copy);
  }
  scaled_.clear();
}

// Unlike DropScaled this does not tell the budget, so the caller must strike the serial from it.
// An unknown serial is ignored.
void Texture::DropScaledCopy(std::uint64_t serial) const {
  auto it = std::find_if(scaled_.begin(), scaled_.end(),
                         [&](const ScaledEntry& e) { return e.serial == serial; });
  if (it == scaled_.end()) return;
  SDL_DestroyTexture(it->copy);
  scaled_.erase(it);
}

bool Texture::ScalesByOwnCode() const {
  return native_ && ownScaled_;
}

// Takes no account of patches: requests for this size go whichever pieces they were made with.
void Texture::ForgetAsked(RectI src, int w, int h) const {
  std::erase_if(asked_, [&](const ScaledEntry& e) {
    return Same(e.src, src) && e.size.w == w && e.size.h == h;
  });
}

SDL_Texture* Texture::ScaledCopy(SDL_Renderer* renderer,
                                 const std::shared_ptr<ScaledCopyBudget>& budget, RectI src, int w,
                                 int h, std::int64_t frame, bool& made) const {
  made = false;
  if (!native_ || !budget || w <= 0 || h <= 0) return nullptr;
  UseBudget(budget);
  for (ScaledEntry& e : scaled_)
    if (e.column < 0 && e.patchesId == 0 && Same(e.src, src) && e.size.w == w && e.size.h == h) {
      budget->Touch(e.serial, frame);
      return e.copy;
    }
  bool firstAsk = false;
  if (!AskedBefore(src, w, h, 0, frame, firstAsk)) return nullptr;
  ForgetAsked(src, w, h);
  const long pixels = static_cast<long>(w) * h;
  // A small piece stretched over a very large area (a dimming layer) would cost more memory as
  // a copy than its scaling costs time; a panel's middle drawn on every tile of a map, or a
  // zoomed picture, is worth its copy.
  const long source = static_cast<long>(src.w) * src.h;
  if (source < 128L * 128 && pixels > 64 * source) return nullptr;
  // Room is made before the copy, so what it costs is never held on top of the budget.
  const std::uint64_t serial = budget->Add(*this, source, pixels, frame);
  if (serial == 0) return nullptr;
  SDL_Texture* copy = ScaleWithSdl(renderer, src, w, h);
  if (!copy) {
    budget->Forget(serial);
    return nullptr;
  }
  made = true;
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  scaled_.push_back({src, {w, h}, 0, -1, -1, copy, 0, serial});
  return copy;
}

void Texture::UseBudget(const std::shared_ptr<ScaledCopyBudget>& budget) const {
  // Serials mean something only to the budget that gave them out, so a change of budget drops
  // every copy. One that has expired locks to null and counts as a change.
  if (budget_.lock() == budget) return;
  DropScaled();
  budget_ = budget;
}

bool Texture::AskedBefore(RectI src, int w, int h, std::uint64_t patchesId, std::int64_t frame,
                          bool& firstAsk) const {
  firstAsk = false;
  auto asked = std::find_if(asked_.begin(), asked_.end(), [&](const ScaledEntry& e) {
    return Same(e.src, src) && e.size.w == w && e.size.h == h && e.patchesId == patchesId;
  });
  if (asked == asked_.end()) {
    // New requests go on the end, so the front one is the oldest.
    if (asked_.size() >= kMaxAsked) asked_.erase(asked_.begin());
    // In this list lastUse holds the frame of the first ask and is not renewed. A size first asked
    // for in frame 7 gets false for the rest of frame 7 and true in any other frame, while it is
    // remembered.
    asked_.push_back(
        {src, {w, h}, patchesId, -1, -1, nullptr, static_cast<std::uint64_t>(frame), 0});
    firstAsk = true;
    return false;
  }
  // Asked again in the frame that first asked: the frame is being drawn twice; decide alike.
  if (asked->lastUse == static_cast<std::uint64_t>(frame)) {
    firstAsk = true;
    return false;
  }
  return true;
}

// With a false answer, `firstAsk` tells "not yet" from "not possible". A tile filed under patch id
// 0 also settles the matter for a patched request, since ScaledTile shares such tiles.
bool Texture::WantsTiles(RectI src, int w, int h, std::uint64_t patchesId, std::int64_t frame,
                         bool& firstAsk) const {
  firstAsk = false;
  if (!ScalesByOwnCode() || w <= 0 || h <= 0) return false;
  // A size with a tile made is wanted: the asking is over.
  for (const ScaledEntry& e : scaled_)
    if (e.column >= 0 && Same(e.src, src) && e.size.w == w && e.size.h == h &&
        (e.patchesId == patchesId || e.patchesId == 0))
      return true;
  return AskedBefore(src, w, h, patchesId, frame, firstAsk);
}

// The result goes neither into the list nor into the budget, so the caller owns it and must
// destroy it. `region` is in pixels of the scaled picture and must lie wholly inside `w` by `h`.
SDL_Texture* Texture::ScaledRegionOnce(SDL_Renderer* renderer, RectI src, int w, int h,
                                       const SpritePatches* patches, RectI region) const {
  if (!ScalesByOwnCode() || w <= 0 || h <= 0 || region.w <= 0 || region.h <= 0 || region.x < 0 ||
      region.y < 0 || region.x + region.w > w || region.y + region.h > h)
    return nullptr;
  return ScaleByOwnCode(renderer, src, w, h, patches, region);
}

SDL_Texture* Texture::ScaledTile(SDL_Renderer* renderer,
                                 const std::shared_ptr<ScaledCopyBudget>& budget, RectI src, int w,
                                 int h, const SpritePatches* patches, int column, int row,
                                 std::int64_t frame) const {
  if (!native_ || !budget || w <= 0 || h <= 0 || column < 0 || row < 0) return nullptr;
  UseBudget(budget);
  const RectI region{column * kScaledTile, row * kScaledTile,
                     std::min(kScaledTile, w - column * kScaledTile),
                     std::min(kScaledTile, h - row * kScaledTile)};
  if (region.w <= 0 || region.h <= 0) return nullptr;
  // A tile that samples no patch's pixels is the picture's own, shared with its patched copy.
  const RectI footprint = SourceFootprint({src.w, src.h}, {w, h}, region);
  bool patched = false;
  if (patches)
    for (const SpritePatch& p : patches->Pieces())
      patched = patched || Overlaps(footprint, {p.dx, p.dy, p.src.w, p.src.h});
  const std::uint64_t patchesId = patched ? patches->Id() : 0;
  for (ScaledEntry& e : scaled_)
    if (e.column == column && e.row == row && Same(e.src, src) && e.size.w == w && e.size.h == h &&
        e.patchesId == patchesId) {
      budget->Touch(e.serial, frame);
      return e.copy;
    }
  // A picture shows at one size at a time: tiles of another size not drawn in this frame (a
  // zoom that came to rest elsewhere) go before a new size fills the budget.
  std::erase_if(scaled_, [&](const ScaledEntry& e) {
    if (e.column < 0 || !Same(e.src, src) || (e.size.w == w && e.size.h == h) ||
        budget->LastFrame(e.serial) >= frame)
      return false;
    budget->Forget(e.serial);
    SDL_DestroyTexture(e.copy);
    return true;
  });
  const long pixels = static_cast<long>(region.w) * region.h;
  // Counted as a picture's whatever its size (a map's thumbnails): tiles go once not drawn
  // for a while, and the pieces of UI art keep their own room.
  const std::uint64_t serial = budget->Add(
      *this, std::max(static_cast<long>(src.w) * src.h, ScaledCopyBudget::kPictureSource), pixels,
      frame);
  if (serial == 0) return nullptr;
  SDL_Texture* tile = ScaleByOwnCode(renderer, src, w, h, patched ? patches : nullptr, region);
  if (!tile) {
    budget->Forget(serial);
    return nullptr;
  }
  ForgetAsked(src, w, h);
  scaled_.push_back({src, {w, h}, patchesId, column, row, tile, 0, serial});
  return tile;
}

SDL_Texture* Texture::ScaleWithSdl(SDL_Renderer* renderer, RectI src, int w, int h) const {
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // Kept so that drawing goes on into the same target afterwards.
  SDL_Texture* previous = copy ? SDL_GetRenderTarget(renderer) : nullptr;
  if (!copy || SDL_SetRenderTarget(renderer, copy) != 0) {
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
  }
  // Scaled once exactly as a direct draw would scale it, alpha and all, then kept.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Copied, not blended, or alpha would count twice: red 255 at alpha 128 would be stored as about
  // 128 and drawn as about 64. The tints are reset because SDL keeps those of earlier draws. These
  // settings stay on native_, so a later direct draw must set its own.
  SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(native_, 255, 255, 255);
  SDL_SetTextureAlphaMod(native_, 255);
  const SDL_Rect from{src.x, src.y, src.w, src.h};
  SDL_RenderCopy(renderer, native_, &from, nullptr);
  SDL_SetRenderTarget(renderer, previous);
  return copy;
}

namespace {

// A software renderer's streaming texture is its surface: locking hands out its own pixels.
bool ReadPixels(SDL_Texture* texture, PixelRows& rows) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  SDL_UnlockTexture(texture);
  // These rows point into the texture's own memory, so they must not outlive it.
  rows = {static_cast<const std::uint8_t*>(pixels), pitch};
  return true;
}

PixelRows At(PixelRows rows, int x, int y) {
  // With a pitch of 400, x = 3 and y = 2 give 2 * 400 + 3 * 4 = 812 bytes.
  return {rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch +
              static_cast<std::ptrdiff_t>(x) * 4,
          rows.pitch};
}

}  // namespace

SDL_Texture* Texture::ScaleByOwnCode(SDL_Renderer* renderer, RectI src, int w, int h,
                                     const SpritePatches* patches, RectI region) const {
  // The scaler works on bare memory with no clipping by SDL, so a rect reaching past the texture
  // would read outside it.
  if (src.x < 0 || src.y < 0 || src.x + src.w > width_ || src.y + src.h > height_) return nullptr;
  Uint32 format = 0;
  SDL_QueryTexture(native_, &format, nullptr, nullptr, nullptr);
  PixelRows base;
  if (!ReadPixels(native_, base)) return nullptr;
  std::vector<PixelPiece> pieces;
  // One unusable piece fails the whole request, as leaving it out would show the wrong picture.
  // All are checked before the new texture is created, so these returns have nothing to free.
  if (patches)
    for (const SpritePatch& p : patches->Pieces()) {
      PixelRows rows;
      Uint32 theirs = 0;
      // Pieces are copied in as they are: only pixels laid out as the base's will do.
      if (!p.texture || !p.texture->Native() ||
          SDL_QueryTexture(p.texture->Native(), &theirs, nullptr, nullptr, nullptr) != 0 ||
          theirs != format || p.src.x < 0 || p.src.y < 0 ||
          p.src.x + p.src.w > p.texture->Width() || p.src.y + p.src.h > p.texture->Height() ||
          !ReadPixels(p.texture->Native(), rows))
        return nullptr;
      pieces.push_back({At(rows, p.src.x, p.src.y), p.dx, p.dy, p.src.w, p.src.h});
    }
  // Made in the base's format, so pixel values need no conversion.
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, region.w, region.h);
  if (!copy) return nullptr;
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(copy, nullptr, &out, &pitch) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  // The base starts at the corner of `src`, the point from which the pieces' offsets are measured.
  // Only `region` of the full `w` by `h` result is written, using the new texture's own pitch,
  // which may exceed four bytes times its width.
  ScaleBilinearRegion(At(base, src.x, src.y), {src.w, src.h}, pieces, {w, h}, region,
                      static_cast<std::uint8_t*>(out), pitch);
  SDL_UnlockTexture(copy);
  return copy;
}

}  // namespace Engine
