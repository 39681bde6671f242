/*
 * Gives each reward outcome a fixed name for text output; a value outside the enum falls past the
 * switch to "Unknown".
 */
#include "ads/RewardResult.h"

namespace Corvane::AdsMediation {

const char* RewardResultTypeName(RewardResult::Type type) {
  switch (type) {
    case RewardResult::Type::LoadFailed:
      return "LoadFailed";
    case RewardResult::Type::Finished:
      return "Finished";
    case RewardResult::Type::Canceled:
      return "Canceled";
  }
  return "Unknown";
}

}  // namespace Corvane::AdsMediation
