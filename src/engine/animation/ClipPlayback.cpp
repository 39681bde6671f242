#include "engine/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
// Clip times are sums of frame deltas in float; an end reached on paper must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void ClipPlayback::Begin(ClipBinding binding, bool loop) {
  binding_ = std::move(binding);
  loop_ = loop;
  time_ = 0;
  loops_ = 0;
}

double ClipPlayback::Length() const {
  return HasClip() ? Clip()->Length() : 0;
}

std::optional<double> ClipPlayback::Advance(double clipSeconds) {
  const double length = Length();
  if (!(clipSeconds > 0)) return std::nullopt;
  if (!loop_) {
    time_ += clipSeconds;
    if (time_ + kTimeEpsilon < length) return std::nullopt;
    const double left = std::max(0.0, time_ - length);
    time_ = length;
    return left;
  }
  if (length <= 0) return std::nullopt;
  // Whole loops are counted apart so that the time within a loop keeps its precision.
  const double total = time_ + clipSeconds;
  const double whole = std::floor((total + kTimeEpsilon) / length);
  loops_ += static_cast<std::int64_t>(whole);
  time_ = std::clamp(total - whole * length, 0.0, length);
  return std::nullopt;
}

double ClipPlayback::NormalizedTime() const {
  const double length = Length();
  if (!HasClip()) return 0;
  if (length <= 0) return 1;
  return static_cast<double>(loops_) + time_ / length;
}

void ClipPlayback::SetNormalizedTime(double normalized) {
  if (!HasClip() || !std::isfinite(normalized)) return;
  const double length = Length();
  normalized = std::max(0.0, normalized);
  if (!loop_) {
    time_ = std::min(normalized, 1.0) * length;
    return;
  }
  const double whole = std::floor(normalized);
  loops_ = static_cast<std::int64_t>(whole);
  time_ = (normalized - whole) * length;
}

void ClipPlayback::Apply() const {
  if (!HasClip()) return;
  binding_.Apply(static_cast<float>(time_));
}

}  // namespace Engine
