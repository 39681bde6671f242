// The desktop ad network's rules file: read, written in its documented form, read again.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "RoundTrip.h"
#include "platform/ads/AdNetworkRules.h"

namespace {

using FuzzRoundTrip::Bits;
using Platform::Ads::AdNetworkRules;
using Platform::Ads::AdUnitRule;

// The message length in brackets comes before the text, so a message that holds spaces or braces
// still shows where it starts and ends. The latency goes through Bits, so a change in its last bit
// shows.
std::string Describe(const AdUnitRule& r) {
  return fmt::format("fill {} latency {} code {} error [{}] {}", r.fill, Bits(r.latencySeconds),
                     r.errorCode, r.errorMessage.size(), r.errorMessage);
}

std::string Describe(const AdNetworkRules& rules) {
  // RequireSame compares nothing but this text, so a field added to the rules has to be added here
  // too, or its loss in the round trip would go unnoticed.
  std::string text =
      fmt::format("offline {} close {} rewarded {} banner {} default {}", rules.offline,
                  Bits(rules.interstitialCloseDelay), Bits(rules.rewardedSeconds),
                  Bits(rules.bannerRefreshSeconds), Describe(rules.defaults));
  for (const auto& [unit, rule] : rules.units)
    text += fmt::format("; unit [{}] {}: {}", unit.size(), unit, Describe(rule));
  return text;
}

nlohmann::json Write(const AdUnitRule& r) {
  return {{"fill", r.fill},
          {"latency", r.latencySeconds},
          {"code", r.errorCode},
          {"error", r.errorMessage}};
}

std::string Write(const AdNetworkRules& rules) {
  // Starting from an object makes rules without units write {}; a default json value would write
  // null.
  nlohmann::json units = nlohmann::json::object();
  for (const auto& [unit, rule] : rules.units) units[unit] = Write(rule);
  return nlohmann::json{{"default", Write(rules.defaults)},
                        {"units", units},
                        {"offline", rules.offline},
                        {"interstitialCloseDelay", rules.interstitialCloseDelay},
                        {"rewardedSeconds", rules.rewardedSeconds},
                        {"bannerRefreshSeconds", rules.bannerRefreshSeconds}}
      .dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto first = AdNetworkRules::FromJson(FuzzRoundTrip::Text(data, size), error);
  if (!first) return 0;
  // The reader under test also checks the writer above: a misspelled member name there would show
  // as a difference or a refusal here.
  const std::string written = Write(*first);
  const auto second = AdNetworkRules::FromJson(written, error);
  FuzzRoundTrip::RequireRead(second.has_value(), error, written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  return 0;
}
