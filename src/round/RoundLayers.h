#pragma once
// World layers of the game screen. Each picture copy has a layer of its own so only its camera
// draws it; what sits on both copies (tap areas, found rings, the hint hand) is on the shared
// puzzle layer that both picture cameras draw; flying effects have a camera of their own.
#include <cstdint>

namespace QuarvFindDifference::Gameplay {

inline constexpr int kFirstPictureLayer = 8;
inline constexpr int kSecondPictureLayer = 9;
inline constexpr int kPuzzleItemLayer = 10;
inline constexpr int kEffectLayer = 11;

inline constexpr std::uint32_t LayerBit(int layer) {
  return 1u << layer;
}

}  // namespace QuarvFindDifference::Gameplay
