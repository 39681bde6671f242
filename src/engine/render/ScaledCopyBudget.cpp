/*
 * Keeps the count of scaled copies while the textures hold the pixels themselves. Add enters a
 * copy under a serial, Touch renews its age, and eviction strikes it out here before telling its
 * owner to drop it. Each pool's `used` stays the sum of its counted copies.
 */
#include "engine/render/ScaledCopyBudget.h"

#include <limits>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

ScaledCopyBudget::ScaledCopyBudget(long piecePixels, long picturePixels)
    : pools_{{piecePixels}, {picturePixels}} {}

void ScaledCopyBudget::SetLimits(long piecePixels, long picturePixels) {
  if (pools_[0].limit == piecePixels && pools_[1].limit == picturePixels) return;
  pools_[0].limit = piecePixels;
  pools_[1].limit = picturePixels;
  // Nothing kept back: the copies that no longer fit were made for another screen.
  constexpr auto kAll = std::numeric_limits<std::int64_t>::max();
  // With 0 new pixels this only evicts until `used` is within the new limit.
  MakeRoom(0, 0, kAll);
  MakeRoom(1, 0, kAll);
}

void ScaledCopyBudget::MakeRoom(int pool, long pixels, std::int64_t keepFrom) {
  Limit& p = pools_[pool];
  // With limit 100, used 90 and 30 wanted, copies go until `used` is at most 70.
  while (p.used + pixels > p.limit) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.pool == pool && it->second.lastFrame < keepFrom &&
          (oldest == copies_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == copies_.end()) return;
    const std::uint64_t serial = oldest->first;
    const Texture* holder = oldest->second.owner;
    // Serial and owner were read out first, as this erases the entry. A Forget from the owner then
    // finds nothing, so the pixels are not subtracted twice.
    Forget(serial);
    holder->DropScaledCopy(serial);
  }
}

std::uint64_t ScaledCopyBudget::Add(const Texture& owner, long sourcePixels, long pixels,
                                    std::int64_t frame) {
  const int pool = Pool(sourcePixels);
  Limit& p = pools_[pool];
  if (pixels <= 0 || pixels > p.limit) return 0;
  // In frame 10, copies last drawn in 8 or earlier may go.
  MakeRoom(pool, pixels, frame - 1);
  // Copies already evicted stay gone even when this refuses.
  if (p.used + pixels > p.limit) return 0;
  const std::uint64_t serial = nextSerial_++;
  copies_.emplace(serial, Copy{&owner, pool, pixels, frame, ++clock_});
  p.used += pixels;
  return serial;
}

void ScaledCopyBudget::Touch(std::uint64_t serial, std::int64_t frame) {
  auto it = copies_.find(serial);
  if (it == copies_.end()) return;
  it->second.lastFrame = frame;
  // The clock orders copies drawn within the same frame.
  it->second.lastUse = ++clock_;
}

std::int64_t ScaledCopyBudget::LastFrame(std::uint64_t serial) const {
  const auto it = copies_.find(serial);
  return it == copies_.end() ? -1 : it->second.lastFrame;
}

void ScaledCopyBudget::DropPicturesDrawnBefore(std::int64_t frame) {
  // Collected first, because Forget erases from the map being walked.
  std::vector<std::pair<std::uint64_t, const Texture*>> old;
  for (const auto& [serial, copy] : copies_)
    if (copy.pool == 1 && copy.lastFrame < frame) old.emplace_back(serial, copy.owner);
  for (const auto& [serial, holder] : old) {
    Forget(serial);
    holder->DropScaledCopy(serial);
  }
}

void ScaledCopyBudget::Forget(std::uint64_t serial) {
  auto it = copies_.find(serial);
  if (it == copies_.end()) return;
  pools_[it->second.pool].used -= it->second.pixels;
  copies_.erase(it);
}

}  // namespace Engine
