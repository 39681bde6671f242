#pragma once
// Where a banner goes. Positions 0 to 6 are numbered as the ad network SDK's banner positions
// and are handed to it unchanged.
#include <cstdint>

namespace Corvane::AdsMediation {

enum class AdPosition : std::int32_t {
  Unset = -1,
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

class BannerTransform {
 public:
  BannerTransform() = default;
  explicit BannerTransform(AdPosition position) : adPosition(position) {}

  AdPosition adPosition = AdPosition::Bottom;

  // One shared transform at the bottom.
  static const BannerTransform defaultValue;
};

inline const BannerTransform BannerTransform::defaultValue{};

}  // namespace Corvane::AdsMediation
