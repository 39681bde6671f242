/*
 * A single seed is stretched by SplitMix into four state words, Next steps them with the
 * xoshiro256** recurrence, and the other draws are arithmetic on its result. All draws share that
 * state, so adding, removing or reordering one shifts what follows. Mix stands apart: it folds two
 * numbers into a new seed without touching a generator.
 */
#pragma once
// Deterministic random numbers: the same seed gives the same sequence on every platform, which
// the standard distributions do not promise.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace StageGen {

class Rng {
 public:
  explicit Rng(uint64_t seed) {
    for (auto& s : state_) s = SplitMix(seed);
  }

  static uint64_t Mix(uint64_t a, uint64_t b) {
    uint64_t x = a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    return SplitMix(x);
  }

  uint64_t Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform integer in [lo, hi], both ends included.
  int Int(int lo, int hi) {
    // An empty or single-value range returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(Next() % span);
  }
  bool Chance(double p) { return Unit() < p; }
  double Sign() { return Chance(0.5) ? 1.0 : -1.0; }
  uint32_t Seed32() { return static_cast<uint32_t>(Next() >> 32); }

  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    // v must hold at least one element, since for an empty one Int(0, -1) still gives index 0.
    return v[static_cast<size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }
  template <typename T>
  void Shuffle(std::vector<T>& v) {
    // Fisher-Yates from the back: each slot swaps with itself or an earlier one.
    for (size_t i = v.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(Next() % i);
      std::swap(v[i - 1], v[j]);
    }
  }

 private:
  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  static uint64_t SplitMix(uint64_t&& x) { return SplitMix(x); }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  uint64_t state_[4];
};

}  // namespace StageGen
