#pragma once
// How the desktop ad network answers, per run: one of the named modes of the command line or a
// JSON file of per-unit rules (the README gives its schema).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdTypes.h"

namespace Platform::Ads {

struct AdUnitRule {
  bool fill = true;
  double latencySeconds = 1;
  // The failure a load without fill reports; the network's own no-fill text when empty.
  int errorCode = kErrorNoFill;
  std::string errorMessage;
};

struct AdNetworkRules {
  // The network's own texts for the failures it reports.
  static constexpr const char* kNoFillMessage = "No fill.";
  static constexpr const char* kInternalErrorMessage = "Internal error.";
  static constexpr const char* kNetworkErrorMessage = "Network error.";

  AdUnitRule defaults;
  std::map<std::string, AdUnitRule> units;
  // The device reports no network: loads fail with the network error.
  bool offline = false;
  // Seconds before an interstitial's close button appears, and of a rewarded ad's countdown.
  double interstitialCloseDelay = 5;
  double rewardedSeconds = 10;
  // A shown banner loads a new creative this often (0: never).
  double bannerRefreshSeconds = 60;

  const AdUnitRule& For(const std::string& unit) const;
  // The error a load of `unit` fails with, or none when it fills.
  std::optional<AdError> LoadFailure(const std::string& unit) const;
  double LatencyFor(const std::string& unit) const;

  // "fill", "nofill", "error", "slow" or "offline"; none for another word.
  static std::optional<AdNetworkRules> FromMode(std::string_view mode);
  // The JSON form; none, with `error` set, when the text is not such JSON.
  static std::optional<AdNetworkRules> FromJson(std::string_view text, std::string& error);
  // A mode word, or the path of a JSON file; none, with `error` set, when neither works.
  static std::optional<AdNetworkRules> FromOption(const std::string& option, std::string& error);
};

}  // namespace Platform::Ads
