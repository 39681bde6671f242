// The settings file's bytes: decoded, encoded as a save writes them, decoded again.
#include <cstddef>
#include <cstdint>
#include <variant>

#include "RoundTrip.h"
#include "engine/storage/SettingsFileFormat.h"

namespace {

// One overload for each kind of value, chosen by std::visit. The leading word keeps the kinds
// apart: the integer 5 gives "int 5" and the string "5" gives "text [1] 5", so a value that
// changes type is a difference.
struct ValueText {
  std::string operator()(std::int32_t v) const { return fmt::format("int {}", v); }
  std::string operator()(float v) const { return "float " + FuzzRoundTrip::Bits(v); }
  std::string operator()(const std::string& v) const {
    return fmt::format("text [{}] {}", v.size(), v);
  }
};

// Keys carry their length because they may hold any text, the separators included.
std::string Describe(const Engine::SettingsMap& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    text += fmt::format("[{}] {} = {}; ", key.size(), key, std::visit(ValueText{}, value));
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Engine::SettingsDecodeResult first =
      Engine::SettingsFileFormat::Decode(FuzzRoundTrip::Text(data, size));
  if (!first.entries) return 0;
  const std::string written = Engine::SettingsFileFormat::Encode(*first.entries);
  const Engine::SettingsDecodeResult second = Engine::SettingsFileFormat::Decode(written);
  // The encoded form is bytes, not text to print, so a fixed note stands in for it in the failure
  // report.
  FuzzRoundTrip::RequireRead(second.entries.has_value(), second.error, "(the encoded bytes)");
  FuzzRoundTrip::RequireSame(Describe(*first.entries), Describe(*second.entries),
                             "(the encoded bytes)");
  return 0;
}
