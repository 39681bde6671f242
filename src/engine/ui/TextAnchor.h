#pragma once
// The nine places a text (or a layout group's children) can sit in a rectangle.
namespace Engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 left .. 1 right.
constexpr float HorizontalFraction(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) / 2.f;
}
// 0 top .. 1 bottom.
constexpr float VerticalFraction(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) / 3) / 2.f;
}

}  // namespace Engine
