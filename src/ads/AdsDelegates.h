#pragma once
// The callback types of the ads mediation, and hooks that may hold several handlers (invoked in
// the order they were added; a hook with a result answers with its last handler's).
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ads/AdPlacement.h"
#include "ads/CustomMediation.h"
#include "ads/RewardResult.h"

namespace Corvane::AdsMediation {

using BoolDelegate = std::function<void(bool reward)>;
using InterstitialDelegate = std::function<void(bool isSuccess)>;
using NetworkList = std::vector<CustomMediation::AD_NETWORK>;

template <typename Result, typename... Args>
class HookList {
 public:
  using Handler = std::function<Result(Args...)>;
  void Add(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  bool Empty() const { return handlers_.empty(); }
  void Clear() { handlers_.clear(); }
  // None when no handler is installed.
  std::optional<Result> Invoke(Args... args) const {
    std::optional<Result> result;
    for (const Handler& handler : std::vector<Handler>(handlers_)) result = handler(args...);
    return result;
  }

 private:
  std::vector<Handler> handlers_;
};

// true hides the placement.
using ConfigPlacementHideAds = HookList<bool, AdPlacement::Type>;
// The placement's own network order, or none when the hook has no list for it.
using ConfigPlacementAdsNetworkPriority = HookList<std::optional<NetworkList>, AdPlacement::Type>;

}  // namespace Corvane::AdsMediation
