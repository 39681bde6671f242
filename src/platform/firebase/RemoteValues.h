#pragma once
// Remote values as the desktop back end reads them from the server file and keeps them in its
// cache: a JSON object of key to value. Texts stay as they are, numbers and booleans become their
// JSON text, objects and arrays their compact JSON text. Whatever could hurt the game is dropped
// with a reason: keys that are not names, empty values (null), oversized texts, too many keys.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Firebase {

using RemoteValueMap = std::map<std::string, std::string>;

struct RemoteValueLimits {
  static constexpr std::size_t kMaxKeyLength = 256;
  static constexpr std::size_t kMaxValueBytes = 100'000;
  static constexpr std::size_t kMaxKeys = 2000;
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
};

// The values of a JSON object; `dropped` gets one line per entry left out. Not an object: none.
std::optional<RemoteValueMap> ReadRemoteValues(const nlohmann::json& object,
                                               std::vector<std::string>& dropped);
// A letter or underscore, then letters, digits and underscores.
bool IsRemoteKey(std::string_view key);

}  // namespace Platform::Firebase
