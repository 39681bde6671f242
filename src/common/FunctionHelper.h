#pragma once
// Small stateless helpers shared by the game's code: rich-text highlighting, colour and vector
// component edits, forgiving element access on lists and dictionaries, and shuffling.
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/log/Log.h"

namespace Engine {
class GameObject;
}

class FunctionHelper {
 public:
  FunctionHelper() = delete;

  // "[" opens a colour tag with `color` and "]" closes it.
  static std::string HighlightText(std::string_view str, std::string_view color);

  // Moves `gO` to the root of the hierarchy and keeps it across scene changes.
  static void SetRootThenDontDestroy(Engine::GameObject& gO);

  static Engine::Color SetAlpha(Engine::Color col, float alpha);
  static Engine::Color SetColorKeepAlpha(Engine::Color col, Engine::Color newCol);

  // Note: SetX clears z, unlike SetY and SetZ; callers rely on it.
  static Engine::Vec3 SetX(Engine::Vec3 vector, float x);
  static Engine::Vec3 SetY(Engine::Vec3 vector, float y);
  static Engine::Vec3 SetZ(Engine::Vec3 vector, float z);
  // A 2-D point laid on the horizontal plane.
  static Engine::Vec3 YToZ(Engine::Vec2 vect);

  // The angle from `from` to `to` in 0..360 degrees, turning past 180 when `to` points left.
  static float GetAngle360(Engine::Vec3 from, Engine::Vec3 to);

  // The shared generator of the helpers that take no generator of their own.
  static std::mt19937& Random();

  // A uniformly drawn element; the list must not be empty.
  template <typename List>
  static const auto& GetRandom(const List& list) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(list) - 1);
    return list[pick(Random())];
  }

  template <typename Dict, typename Key>
  static typename Dict::mapped_type GetDict(const Dict& dict, const Key& index,
                                            bool /*showError*/) {
    auto it = dict.find(index);
    if (it != dict.end()) return it->second;
    // Logged whatever the flag says: a missing key is always a content fault worth seeing.
    Engine::Log::Error("Error: dictionary does not contain index {}", index);
    return typename Dict::mapped_type{};
  }

  // Out-of-range indexes clamp to the nearest end; an empty list gives `p_Default`.
  template <typename List, typename T>
  static T GetIndexOrHighest(const List& list, int index, bool showError, T p_Default) {
    const auto count = static_cast<long long>(std::size(list));
    if (index >= 0 && index < count) return list[static_cast<std::size_t>(index)];
    if (showError) Engine::Log::Error("Error: array out of bound, index {}", index);
    if (count == 0) return p_Default;
    return index < 0 ? list[0] : list[static_cast<std::size_t>(count - 1)];
  }

  template <typename List>
  static auto GetArrayStartAtOne(const List& list, int id) {
    using T = std::decay_t<decltype(list[0])>;
    return GetIndexOrHighest(list, id - 1, true, T{});
  }

  template <typename List>
  static void Swap(List& list, std::size_t i, std::size_t j) {
    using std::swap;
    swap(list[i], list[j]);
  }

  // Forward Fisher-Yates; without a generator one is seeded from the shared generator.
  template <typename List>
  static void Shuffle(List& list, std::mt19937* rnd) {
    std::mt19937 own;
    if (!rnd) {
      std::uniform_real_distribution<double> unit(0.0, 1.0);
      own.seed(static_cast<std::mt19937::result_type>(unit(Random()) * 1000000.0));
      rnd = &own;
    }
    const std::size_t count = std::size(list);
    for (std::size_t i = 0; i + 1 < count; ++i) {
      std::uniform_int_distribution<std::size_t> pick(i, count - 1);
      Swap(list, i, pick(*rnd));
    }
  }

  template <typename List>
  static void DebugLog(const List& list) {
    Engine::Log::Info("Begin List");
    for (const auto& element : list) Engine::Log::Info("{}", element);
  }

  // The entries of `source` in a random order (a default-seeded generator, as designers expect
  // the same order on every run); `source` is unchanged.
  template <typename Dict>
  static std::vector<std::pair<typename Dict::key_type, typename Dict::mapped_type>> Shuffle(
      const Dict& source) {
    std::mt19937 rnd;
    std::uniform_int_distribution<int> draw(0, std::numeric_limits<int>::max());
    std::vector<std::pair<int, std::pair<typename Dict::key_type, typename Dict::mapped_type>>>
        keyed;
    for (const auto& [key, value] : source) keyed.push_back({draw(rnd), {key, value}});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<typename Dict::key_type, typename Dict::mapped_type>> result;
    result.reserve(keyed.size());
    for (auto& entry : keyed) result.push_back(std::move(entry.second));
    return result;
  }
};
