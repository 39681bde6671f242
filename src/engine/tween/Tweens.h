#pragma once
// Shortcuts that animate common properties. Each returns the new tween for chaining
// (.SetEase(...).SetId(...).SetRealTime()...). The start value is read when the tween starts.
//
// UI elements take part through small concepts, so this library needs no UI types: anything
// with Get/SetAnchoredPosition can be moved anchored, Get/SetAlpha faded, Get/SetFillAmount
// filled and Get/SetNormalizedPosition scrolled.
#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

template <typename T>
concept HasAnchoredPosition = requires(T t, Vec2 v) {
  { t.GetAnchoredPosition() } -> std::convertible_to<Vec2>;
  t.SetAnchoredPosition(v);
};
template <typename T>
concept HasAlpha = requires(T t, float a) {
  { t.GetAlpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};
template <typename T>
concept HasFillAmount = requires(T t, float a) {
  { t.GetFillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(a);
};
template <typename T>
concept HasNormalizedPosition = requires(T t, Vec2 v) {
  { t.GetNormalizedPosition() } -> std::convertible_to<Vec2>;
  t.SetNormalizedPosition(v);
};
template <typename T>
concept HasColor = requires(T t, Color c) {
  { t.GetColor() } -> std::convertible_to<Color>;
  t.SetColor(c);
};

// Any value with a Lerp: float, Vec2, Vec3, Color.
template <typename V>
Tween& DoValue(World& world, const Object* target, std::function<V()> get,
               std::function<void(V)> set, V end, float duration) {
  auto start = std::make_shared<V>();
  auto tween = std::make_unique<Tween>(
      target, duration, [get, start] { *start = get(); },
      [set, start, end](float e) { set(Lerp(*start, end, e)); });
  return TweenManager::Of(world).Add(std::move(tween));
}

Tween& DoMove(Transform& transform, Vec3 end, float duration);
Tween& DoLocalMove(Transform& transform, Vec3 end, float duration);
Tween& DoScale(Transform& transform, Vec3 end, float duration);
Tween& DoScale(Transform& transform, float end, float duration);
// Moves to `end` (world) while hopping `jumps` times, each peaking `power` units above the line.
Tween& DoJump(Transform& transform, Vec3 end, float power, int jumps, float duration);

template <typename T>
requires HasAnchoredPosition<T> && std::derived_from<T, Component> Tween& DoAnchorPos(
    T& rect, Vec2 end, float duration) {
  return DoValue<Vec2>(
      rect.GetWorld(), &rect, [&rect] { return rect.GetAnchoredPosition(); },
      [&rect](Vec2 v) { rect.SetAnchoredPosition(v); }, end, duration);
}
template <typename T>
requires HasAlpha<T> && std::derived_from<T, Component> Tween& DoFade(T& target, float end,
                                                                      float duration) {
  return DoValue<float>(
      target.GetWorld(), &target, [&target] { return target.GetAlpha(); },
      [&target](float v) { target.SetAlpha(v); }, end, duration);
}
template <typename T>
requires HasFillAmount<T> && std::derived_from<T, Component> Tween& DoFillAmount(T& target,
                                                                                 float end,
                                                                                 float duration) {
  return DoValue<float>(
      target.GetWorld(), &target, [&target] { return target.GetFillAmount(); },
      [&target](float v) { target.SetFillAmount(v); }, end, duration);
}
template <typename T>
requires HasNormalizedPosition<T> && std::derived_from<T, Component> Tween& DoNormalizedPos(
    T& target, Vec2 end, float duration) {
  return DoValue<Vec2>(
      target.GetWorld(), &target, [&target] { return target.GetNormalizedPosition(); },
      [&target](Vec2 v) { target.SetNormalizedPosition(v); }, end, duration);
}
template <typename T>
requires HasColor<T> && std::derived_from<T, Component> Tween& DoColor(T& target, Color end,
                                                                       float duration) {
  return DoValue<Color>(
      target.GetWorld(), &target, [&target] { return target.GetColor(); },
      [&target](Color v) { target.SetColor(v); }, end, duration);
}

}  // namespace Engine
