#pragma once
// The outcome of a rewarded flow. In a load-only request (rewarded interstitial) Finished means
// the ad is loaded and ready; in a show request it means the user earned the reward.
#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::AdsMediation {

struct RewardResult {
  enum class Type : std::int32_t { LoadFailed = 0, Finished = 1, Canceled = 2 };
  Type type = Type::LoadFailed;
  // For the user or the log; empty stands for none.
  std::string message;
};

const char* RewardResultTypeName(RewardResult::Type type);

}  // namespace Corvane::AdsMediation

using RewardDelegate = std::function<void(Corvane::AdsMediation::RewardResult result)>;
