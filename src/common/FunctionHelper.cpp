/*
 * Implements the helpers that are not templates: markup expansion, keeping an object across
 * scenes, component edits, angles and the shared random generator. The colour and vector edits
 * work on copies and return the result, so the caller's value is unchanged.
 */
#include "common/FunctionHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Gives 0 to 180 degrees from the dot product; a vector of almost no length gives 0 instead of a
// division by zero.
float UnsignedAngle(Engine::Vec3 a, Engine::Vec3 b) {
  const float lengths = a.Length() * b.Length();
  if (lengths < 1e-15f) return 0.f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / lengths, -1.f, 1.f);
  return std::acos(cosine) * 180.f / std::numbers::pi_v<float>;
}

}  // namespace

std::string FunctionHelper::HighlightText(std::string_view str, std::string_view color) {
  std::string result;
  result.reserve(str.size());
  for (char c : str) {
    // With the colour "red", "a [b]" becomes "a <color=red>b</color>".
    if (c == '[')
      result += fmt::format("<color={}>", color);
    else if (c == ']')
      result += "</color>";
    else
      result += c;
  }
  return result;
}

void FunctionHelper::SetRootThenDontDestroy(Engine::GameObject& gO) {
  gO.SetParent(nullptr, true);
  gO.GetWorld().DontDestroyOnLoad(gO);
}

Engine::Color FunctionHelper::SetAlpha(Engine::Color col, float alpha) {
  return {col.r, col.g, col.b, alpha};
}

Engine::Color FunctionHelper::SetColorKeepAlpha(Engine::Color col, Engine::Color newCol) {
  return {newCol.r, newCol.g, newCol.b, col.a};
}

Engine::Vec3 FunctionHelper::SetX(Engine::Vec3 vector, float x) {
  return {x, vector.y, 0.f};
}

Engine::Vec3 FunctionHelper::SetY(Engine::Vec3 vector, float y) {
  return {vector.x, y, vector.z};
}

Engine::Vec3 FunctionHelper::SetZ(Engine::Vec3 vector, float z) {
  return {vector.x, vector.y, z};
}

Engine::Vec3 FunctionHelper::YToZ(Engine::Vec2 vect) {
  return {vect.x, 0.f, vect.y};
}

float FunctionHelper::GetAngle360(Engine::Vec3 from, Engine::Vec3 to) {
  const float angle = UnsignedAngle(from, to);
  // The side is judged by how far `to` lies from the +x axis. From up (0,1,0) to left (-1,0,0) the
  // plain angle is 90 and `to` is 180 from +x, so the result is 270; from up to right it stays 90.
  return UnsignedAngle({1.f, 0.f, 0.f}, to) > 90.f ? 360.f - angle : angle;
}

std::mt19937& FunctionHelper::Random() {
  // Each thread seeds its own generator on its first call, so draws need no lock.
  thread_local std::mt19937 generator{std::random_device{}()};
  return generator;
}
