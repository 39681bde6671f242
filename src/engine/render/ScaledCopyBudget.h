#pragma once
// How many pixels of scaled copies (see Texture::ScaledCopy) all of one renderer's textures
// may hold together. Pieces of art (UI atlas parts, icons, text) and pictures (a stage's copy
// zoomed in, a banner) count apart: a zoomed picture needs a large copy to be dragged
// smoothly, while pieces are many and most are redrawn only now and then.
// When a new copy does not fit, the copies drawn longest ago go, whichever texture holds
// them; copies drawn in this frame or the one before stay (trading them in turn would scale
// both every frame), and the new one is refused.
#include <cstdint>
#include <unordered_map>

namespace Engine {

class Texture;

class ScaledCopyBudget {
 public:
  // Sources of this many pixels or more are pictures.
  static constexpr long kPictureSource = 256L * 256;

  ScaledCopyBudget(long piecePixels, long picturePixels);
  ScaledCopyBudget(const ScaledCopyBudget&) = delete;
  ScaledCopyBudget& operator=(const ScaledCopyBudget&) = delete;

  // A new screen size: smaller limits let the oldest copies go at once.
  void SetLimits(long piecePixels, long picturePixels);
  long LimitFor(long sourcePixels) const { return pools_[Pool(sourcePixels)].limit; }
  long UsedFor(long sourcePixels) const { return pools_[Pool(sourcePixels)].used; }
  int Count() const { return static_cast<int>(copies_.size()); }

  // Makes room for a copy of `pixels` scaled from `sourcePixels` and counts it for `owner`.
  // Returns its serial, or 0 when it does not fit.
  std::uint64_t Add(const Texture& owner, long sourcePixels, long pixels, std::int64_t frame);
  // The copy was drawn again.
  void Touch(std::uint64_t serial, std::int64_t frame);
  // The frame the copy was last drawn in (or made in); -1 when it is not counted.
  std::int64_t LastFrame(std::uint64_t serial) const;
  // The owner let the copy go (dropped, or gone with its texture or with the renderer).
  void Forget(std::uint64_t serial);
  // Lets every picture copy go that was last drawn before `frame`: a picture scaled in tiles
  // keeps only what it draws, and a picture left still on screen keeps nothing.
  void DropPicturesDrawnBefore(std::int64_t frame);

 private:
  struct Copy {
    const Texture* owner;  // valid while counted: a texture forgets its copies as it goes
    int pool;
    long pixels;
    std::int64_t lastFrame;
    std::uint64_t lastUse;
  };
  struct Limit {
    long limit;
    long used = 0;
  };
  static int Pool(long sourcePixels) { return sourcePixels >= kPictureSource ? 1 : 0; }
  // Drops the oldest copies of `pool` not drawn since `keepFrom` until `pixels` more fit.
  void MakeRoom(int pool, long pixels, std::int64_t keepFrom);

  Limit pools_[2];
  std::uint64_t clock_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::unordered_map<std::uint64_t, Copy> copies_;
};

}  // namespace Engine
