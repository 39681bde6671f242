#pragma once
// A GPU (or software) texture owned by the graphics service's caches; shared by the sprites cut
// from it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Geometry.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace Engine {

class ScaledCopyBudget;
class SpritePatches;

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // `opaqueBlocks`: one flag per 16 x 16 block, row by row, set where every pixel is opaque
  // (empty: nothing is known to be opaque).
  // `ownScaling` off keeps a readable texture scaled by SDL (see ScalesByOwnCode).
  Texture(SDL_Texture* native, int width, int height, std::vector<bool> opaqueBlocks = {},
          bool ownScaling = true);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* Native() const { return native_; }
  // Unique for the life of the process: tells two textures apart even at one address.
  std::uint64_t Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  static constexpr int kOpaqueBlock = 16;
  // Every pixel is fully opaque: drawn untinted it needs no blending.
  bool Opaque() const { return opaque_; }
  // Every pixel of `src` is opaque (the middle of a panel in an atlas, say).
  bool OpaqueIn(RectI src) const;
  // Every pixel of `src` has one value (a panel's plain middle): stretched, it gives the same
  // pixels drawn in part as drawn whole. Reads the pixels, so only for a renderer that keeps
  // them on the CPU; false when they cannot be read.
  bool UniformIn(RectI src) const;
  // The renderer that made it is gone (it destroyed the texture with itself): forget the handle
  // so nothing draws with or frees it again. Called by the graphics service on close.
  void ReleaseNative();

  // A copy of `src` already scaled to w x h, for renderers that scale on the CPU: a picture or
  // a piece of UI art drawn at one size frame after frame is scaled once and then copied, which
  // is several times cheaper. Null until a size is asked for in two frames (`frame` counts them;
  // a pinch in progress keeps scaling directly, and a frame drawn twice decides the same both
  // times), when the copy would not fit in `budget` (shared by the renderer's textures), or
  // when the renderer cannot make one.
  // `made` is set when a copy was made now (the render target was switched and back). The copy
  // is scaled as SDL draws; a texture our own scaler draws is drawn from tiles instead (below).
  SDL_Texture* ScaledCopy(SDL_Renderer* renderer, const std::shared_ptr<ScaledCopyBudget>& budget,
                          RectI src, int w, int h, std::int64_t frame, bool& made) const;
  // An opaque texture whose pixels can be read is scaled by our own scaler (PictureScaler), so
  // that a picture and the same picture with patches over it scale alike.
  bool ScalesByOwnCode() const;

  // A texture our scaler draws is drawn scaled in tiles of kScaledTile pixels, each made when
  // first drawn and then kept in `budget` like any copy: a zoomed picture holds the tiles that
  // show, not the whole picture at that size, and a tile no patch reaches is shared by the
  // picture and its patched copy.
  static constexpr int kScaledTile = 128;
  // Whether `src` at w x h is drawn from tiles in this frame: not while the size is new (as for
  // ScaledCopy; `firstAsk` is then set).
  bool WantsTiles(RectI src, int w, int h, std::uint64_t patchesId, std::int64_t frame,
                  bool& firstAsk) const;
  // `region` of `src` (with `patches` over it) scaled to w x h, made now and kept by nobody (the
  // caller destroys it): what a picture being pinched shows of itself in one frame.
  SDL_Texture* ScaledRegionOnce(SDL_Renderer* renderer, RectI src, int w, int h,
                                const SpritePatches* patches, RectI region) const;
  // Tile `column`, `row` of `src` (with `patches` over it) scaled to w x h; null when it does not
  // fit in `budget` or cannot be made.
  SDL_Texture* ScaledTile(SDL_Renderer* renderer, const std::shared_ptr<ScaledCopyBudget>& budget,
                          RectI src, int w, int h, const SpritePatches* patches, int column,
                          int row, std::int64_t frame) const;
  int ScaledCopyCount() const { return static_cast<int>(scaled_.size()); }
  // The budget takes a copy back to make room for another.
  void DropScaledCopy(std::uint64_t serial) const;

 private:
  struct ScaledEntry {
    RectI src;
    SizeI size;
    std::uint64_t patchesId;    // 0: the texture alone
    int column = -1, row = -1;  // a tile's place; -1 for a whole copy
    SDL_Texture* copy;
    std::uint64_t lastUse;  // the frame that asked, for a size asked for once
    std::uint64_t serial;   // in the budget
  };
  void DropScaled() const;
  SDL_Texture* ScaleWithSdl(SDL_Renderer* renderer, RectI src, int w, int h) const;
  SDL_Texture* ScaleByOwnCode(SDL_Renderer* renderer, RectI src, int w, int h,
                              const SpritePatches* patches, RectI region) const;
  // Remembers a size asked for once; true when it was asked for before (in an earlier frame).
  bool AskedBefore(RectI src, int w, int h, std::uint64_t patchesId, std::int64_t frame,
                   bool& firstAsk) const;
  void UseBudget(const std::shared_ptr<ScaledCopyBudget>& budget) const;
  // A size is made now: it is no longer one asked for once.
  void ForgetAsked(RectI src, int w, int h) const;
  SDL_Texture* native_;
  std::uint64_t id_;
  int width_, height_;
  bool opaque_;
  bool ownScaled_ = false;  // see ScalesByOwnCode
  std::vector<bool> opaqueBlocks_;
  // A cache, not part of what the texture shows.
  mutable std::vector<ScaledEntry> scaled_;
  mutable std::vector<ScaledEntry> asked_;  // sizes asked for once (copy is null)
  mutable std::weak_ptr<ScaledCopyBudget> budget_;
  struct UniformEntry {
    RectI src;
    bool uniform;
  };
  mutable std::vector<UniformEntry> uniform_;  // what UniformIn found, by rectangle
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
