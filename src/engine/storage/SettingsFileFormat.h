#pragma once
// The bytes of the settings file. A fixed header carries a signature, the format version, the
// payload length and a CRC-32 over header and payload, so a torn, truncated or damaged file is
// always told apart from a good one. All numbers are little-endian.
//
//   offset 0  "DTSS"             signature
//          4  u32 version        1
//          8  u64 payload length
//         16  u32 CRC-32         of bytes 0..15 followed by the payload
//         20  payload:  u32 entry count, then per entry
//                       u8 type (1 integer, 2 float, 3 text), u32 key length, key bytes,
//                       value: i64 | u32 float bits | u32 length + bytes
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using SettingValue = std::variant<std::int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

// An entry that is whole but cannot be taken: its value is out of its type's range, or its key
// appears more than once. The file's other entries are still good.
struct SettingsBadEntry {
  std::string key;
  std::string problem;
  bool operator==(const SettingsBadEntry&) const = default;
};

struct SettingsDecodeResult {
  // The good entries; absent when the file as a whole is not good.
  std::optional<SettingsMap> entries;
  std::string error;  // why the bytes are not a good settings file, when entries is empty
  // Entries left out of `entries`, in file order (a repeated key once).
  std::vector<SettingsBadEntry> badEntries;
};

class SettingsFileFormat {
 public:
  static constexpr std::uint32_t kVersion = 1;
  static constexpr std::size_t kHeaderSize = 20;

  static std::string Encode(const SettingsMap& entries);
  static SettingsDecodeResult Decode(std::string_view bytes);
};

}  // namespace Engine
