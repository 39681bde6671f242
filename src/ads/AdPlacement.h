#pragma once
// The places in the game where an ad may appear. A placement is a small value type holding its
// number; its text form (the decimal number) keys the placement configuration and names the
// placement in log lines.
#include <cstdint>
#include <string>

namespace Corvane::AdsMediation {

// AdPlacement::Type: converts from and to an int and compares by that number.
struct AdPlacementType {
  std::int32_t _Value = 0;
  constexpr AdPlacementType() = default;
  constexpr AdPlacementType(int value) : _Value(value) {}  // NOLINT: converts, as designed
  constexpr operator int() const { return _Value; }
  std::string ToString() const { return std::to_string(_Value); }
};

class AdPlacement {
 public:
  using Type = AdPlacementType;

  AdPlacement() = delete;
  static constexpr Type Inter_Splash{4};
  static constexpr Type ADMOB_Lose_Getmoretime_Rewarded{5};
  static constexpr Type ADMOB_Gameplay_Back_Interstitial{6};
  static constexpr Type ADMOB_Unlock_Challenge_Rewarded{7};
  static constexpr Type Banner{1};
  static constexpr Type Interstitial{2};
  static constexpr Type Reward{3};
};

}  // namespace Corvane::AdsMediation
