/*
 * Decides how an ad load ends and how long it takes, from a default rule, rules per unit and an
 * offline switch. FromOption tries its text as a mode word first and then as a file path, whose
 * content goes through FromJson. The readers report bad input by throwing, and FromJson turns that
 * into an error text and an empty result. LoadFailure and LatencyFor then look up the unit's rule,
 * with offline taking precedence.
 */
#include "platform/ads/AdNetworkRules.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json/JsonNesting.h"

namespace Platform::Ads {

namespace {
constexpr double kMaxSeconds = 3600;

AdError ErrorOf(const AdUnitRule& rule) {
  AdError error;
  error.code = rule.errorCode;
  error.domain = kSdkErrorDomain;
  // The rule's own text wins. Without one, the no-fill code gets the no-fill message and any other
  // code gets the internal error message.
  error.message = !rule.errorMessage.empty()       ? rule.errorMessage
                  : rule.errorCode == kErrorNoFill ? AdNetworkRules::kNoFillMessage
                                                   : AdNetworkRules::kInternalErrorMessage;
  return error;
}

// Reads a number of seconds in [0, kMaxSeconds]; throws with `what` otherwise.
double Seconds(const nlohmann::json& value, const char* what) {
  if (!value.is_number()) throw std::runtime_error(std::string(what) + " must be a number");
  const double seconds = value.get<double>();
  // The finite check is needed because NaN passes both range comparisons.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds)
    throw std::runtime_error(std::string(what) + " must be between 0 and 3600 seconds");
  return seconds;
}

AdUnitRule ReadRule(const nlohmann::json& object, const AdUnitRule& base,
                    const std::string& where) {
  if (!object.is_object()) throw std::runtime_error(where + " must be an object");
  // Starting from a copy of the base means that members left out of the object keep the base's
  // values.
  AdUnitRule rule = base;
  for (const auto& [key, value] : object.items()) {
    if (key == "fill") {
      if (!value.is_boolean()) throw std::runtime_error(where + ".fill must be true or false");
      rule.fill = value.get<bool>();
    } else if (key == "latency") {
      rule.latencySeconds = Seconds(value, (where + ".latency").c_str());
    } else if (key == "error") {
      if (!value.is_string()) throw std::runtime_error(where + ".error must be a text");
      rule.errorMessage = value.get<std::string>();
      // A rule that names an error fails with it unless it also says it fills.
      if (!object.contains("fill")) rule.fill = false;
    } else if (key == "code") {
      if (!value.is_number_integer()) throw std::runtime_error(where + ".code must be an integer");
      // A code alone does not make the unit fail: {"code": 2} on a filling base still fills, while
      // {"code": 2, "error": "x"} fails with code 2.
      rule.errorCode = value.get<int>();
    } else {
      // Unknown members are errors, so a misspelt name is reported rather than silently ignored.
      throw std::runtime_error("unknown member " + where + "." + key);
    }
  }
  return rule;
}
}  // namespace

const AdUnitRule& AdNetworkRules::For(const std::string& unit) const {
  // A lookup with find adds no entry for an unknown unit. The returned reference points into this
  // object, so it must not outlive it.
  const auto it = units.find(unit);
  return it != units.end() ? it->second : defaults;
}

std::optional<AdError> AdNetworkRules::LoadFailure(const std::string& unit) const {
  // Checked before the unit's rule, so offline fails even units set to fill.
  if (offline) return AdError{kErrorNetwork, kSdkErrorDomain, kNetworkErrorMessage};
  const AdUnitRule& rule = For(unit);
  if (rule.fill) return std::nullopt;
  return ErrorOf(rule);
}

// Offline caps the wait at 0.2 seconds but does not lengthen a shorter one: 15 becomes 0.2, and
// 0.1 stays 0.1.
double AdNetworkRules::LatencyFor(const std::string& unit) const {
  // Without a network a device fails at once rather than waiting on a server.
  return offline ? std::min(0.2, For(unit).latencySeconds) : For(unit).latencySeconds;
}

std::optional<AdNetworkRules> AdNetworkRules::FromMode(std::string_view mode) {
  AdNetworkRules rules;
  if (mode == "fill") return rules;
  if (mode == "nofill") {
    // The code stays kErrorNoFill and the message stays empty, so ErrorOf supplies the no-fill
    // text.
    rules.defaults.fill = false;
    return rules;
  }
  if (mode == "error") {
    rules.defaults.fill = false;
    rules.defaults.errorCode = kErrorInternal;
    rules.defaults.errorMessage = kInternalErrorMessage;
    return rules;
  }
  if (mode == "slow") {
    // Loads still fill in this mode, only after 15 seconds.
    rules.defaults.latencySeconds = 15;
    return rules;
  }
  if (mode == "offline") {
    rules.offline = true;
    return rules;
  }
  return std::nullopt;
}

std::optional<AdNetworkRules> AdNetworkRules::FromJson(std::string_view text, std::string& error) {
  try {
    // Runs on the raw text, so input with a nesting error is turned away before the parser sees
    // it.
    if (const std::string nesting = Engine::Json::NestingError(text); !nesting.empty())
      throw std::runtime_error("the rules are " + nesting);
    const nlohmann::json root = nlohmann::json::parse(text);
    if (!root.is_object()) throw std::runtime_error("the rules must be a JSON object");
    AdNetworkRules rules;
    for (const auto& [key, value] : root.items()) {
      if (key == "default") {
        rules.defaults = ReadRule(value, rules.defaults, "default");
      } else if (key == "units") {
        // Only the shape is checked here. With a default latency of 3, a unit given as {"fill":
        // false} fails after 3 seconds.
        if (!value.is_object()) throw std::runtime_error("units must be an object");
      } else if (key == "offline") {
        if (!value.is_boolean()) throw std::runtime_error("offline must be true or false");
        rules.offline = value.get<bool>();
      } else if (key == "interstitialCloseDelay") {
        rules.interstitialCloseDelay = Seconds(value, "interstitialCloseDelay");
      } else if (key == "rewardedSeconds") {
        rules.rewardedSeconds = Seconds(value, "rewardedSeconds");
      } else if (key == "bannerRefreshSeconds") {
        rules.bannerRefreshSeconds = Seconds(value, "bannerRefreshSeconds");
      } else {
        throw std::runtime_error("unknown member " + key);
      }
    }
    // Units start from the default rule, whichever order the members came in.
    if (const auto units = root.find("units"); units != root.end())
      for (const auto& [unit, rule] : units->items())
        rules.units[unit] = ReadRule(rule, rules.defaults, "units[\"" + unit + "\"]");
    return rules;
  } catch (const std::exception& e) {
    // The parser's exceptions and those thrown by the readers both end here, and the partly filled
    // rules are dropped.
    error = e.what();
    return std::nullopt;
  }
}

std::optional<AdNetworkRules> AdNetworkRules::FromOption(const std::string& option,
                                                         std::string& error) {
  // A mode word wins over a file of the same name.
  if (auto rules = FromMode(option)) return rules;
  // Opening a directory as a stream can succeed on some platforms, so it is ruled out first. The
  // error_code overload does not throw, and a path that doesn't exist falls through to the open
  // below.
  if (std::error_code ec; std::filesystem::is_directory(option, ec)) {
    error = "'" + option + "' is a directory, not a rules file";
    return std::nullopt;
  }
  std::ifstream file(option, std::ios::binary);
  if (!file) {
    error = "'" + option +
            "' is neither fill, nofill, error, slow nor offline, nor a readable rules file";
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto rules = FromJson(text.str(), error);
  if (!rules) error = option + ": " + error;
  return rules;
}

}  // namespace Platform::Ads
