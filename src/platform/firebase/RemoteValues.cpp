/*
 * Turns a parsed JSON object into a map of plain texts, testing each entry for its key, the room
 * left and its value. An entry that fails a test is skipped while the rest still load; only a
 * value that is not an object yields no map.
 */
#include "platform/firebase/RemoteValues.h"

#include <cctype>

#include <fmt/format.h>

namespace Platform::Firebase {

bool IsRemoteKey(std::string_view key) {
  if (key.empty() || key.size() > RemoteValueLimits::kMaxKeyLength) return false;
  const auto letter = [](char c) {
    // The character tests of the C library are undefined for negative values, which a plain char
    // above 127 can be, hence the cast.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  if (!letter(key.front())) return false;
  for (char c : key)
    if (!letter(c) && std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

std::optional<RemoteValueMap> ReadRemoteValues(const nlohmann::json& object,
                                               std::vector<std::string>& dropped) {
  if (!object.is_object()) return std::nullopt;
  RemoteValueMap values;
  // Keys past the limit are told of in one line, however many there are.
  std::size_t pastLimit = 0;
  std::string firstPastLimit;
  for (const auto& [key, value] : object.items()) {
    if (!IsRemoteKey(key)) {
      dropped.push_back(fmt::format("key \"{:.40}\" is not a name", key));
      continue;
    }
    // Only accepted entries fill the map, so a null or oversized one met before the limit takes no
    // place from a later key.
    if (values.size() >= RemoteValueLimits::kMaxKeys) {
      if (pastLimit++ == 0) firstPastLimit = key;
      continue;
    }
    std::string text;
    if (value.is_string())
      text = value.get<std::string>();
    else if (value.is_null()) {
      dropped.push_back(fmt::format("\"{}\" has no value", key));
      continue;
    } else {
      text = value.dump();
    }
    if (text.size() > RemoteValueLimits::kMaxValueBytes) {
      dropped.push_back(fmt::format("\"{}\" is {} bytes long, more than {}", key, text.size(),
                                    RemoteValueLimits::kMaxValueBytes));
      continue;
    }
    values.emplace(key, std::move(text));
  }
  if (pastLimit > 0)
    dropped.push_back(fmt::format("{} {} past the first {}, from \"{}\" on", pastLimit,
                                  pastLimit == 1 ? "key" : "keys", RemoteValueLimits::kMaxKeys,
                                  firstPastLimit));
  return values;
}

}  // namespace Platform::Firebase
