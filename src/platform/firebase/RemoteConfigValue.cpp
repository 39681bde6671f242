/*
 * Reads a remote value's text as a double, a long or a bool, and gives an empty result when the
 * text does not fit. AsLong builds on AsDouble, while AsBool matches fixed words. Surrounding
 * whitespace is ignored, and the stored text is not changed.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/firebase/RemoteConfig.h"

namespace Platform::Firebase {

std::string_view ValueSourceName(ValueSource source) {
  switch (source) {
    case ValueSource::Remote:
      return "remote";
    case ValueSource::Default:
      return "default";
    case ValueSource::Static:
      break;
  }
  return "static";
}

namespace {

std::string_view Trimmed(std::string_view text) {
  // The cast is needed because isspace is undefined for negative char values, which UTF-8 bytes
  // can be.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> RemoteConfigValue::AsDouble() const {
  std::string_view text = Trimmed(text_);
  // from_chars takes a leading minus but no plus, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Whole text only; "inf" and "nan" are not numbers a designer means.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::int64_t> RemoteConfigValue::AsLong() const {
  const std::optional<double> value = AsDouble();
  if (!value) return std::nullopt;
  const double truncated = std::trunc(*value);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  // The lower test is strict because -2^63 itself fits. Within range, 2.9 gives 2 and -2.9 gives
  // -2.
  if (truncated >= kLimit || truncated < -kLimit) return std::nullopt;
  return static_cast<std::int64_t>(truncated);
}

std::optional<bool> RemoteConfigValue::AsBool() const {
  // Text of only spaces trims to "", which the second list reads as false; " ON " becomes "on" and
  // reads as true.
  std::string text(Trimmed(text_));
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (text == yes) return true;
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
    if (text == no) return false;
  return std::nullopt;
}

}  // namespace Platform::Firebase
