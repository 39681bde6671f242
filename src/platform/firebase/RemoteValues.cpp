/*
 * Turns a parsed JSON object into a map of texts, testing entries one at a time: first the name,
 * then room in the map, then null, then size. An entry that fails adds a line to `dropped` and the
 * loop goes on, so one bad entry does not cost the others. An empty object gives an empty map, not
 * nullopt.
 */
#include "platform/firebase/RemoteValues.h"

#include <cctype>

#include <fmt/format.h>

namespace Platform::Firebase {

bool IsRemoteKey(std::string_view key) {
  if (key.empty() || key.size() > RemoteValueLimits::kMaxKeyLength) return false;
  const auto letter = [](char c) {
    // The cast matters: std::isalpha is undefined for negative values, which a plain char may hold
    // for bytes above 127.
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
  for (const auto& [key, value] : object.items()) {
    if (!IsRemoteKey(key)) {
      dropped.push_back(fmt::format("key \"{:.40}\" is not a name", key));
      continue;
    }
    // Counts entries kept so far, so dropped ones use up no room.
    if (values.size() >= RemoteValueLimits::kMaxKeys) {
      dropped.push_back(fmt::format("\"{}\": more than {} keys", key, RemoteValueLimits::kMaxKeys));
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
    // Measured after conversion, so a nested object counts with its whole JSON text; exactly
    // 100,000 bytes still passes.
    if (text.size() > RemoteValueLimits::kMaxValueBytes) {
      dropped.push_back(fmt::format("\"{}\" is {} bytes long, more than {}", key, text.size(),
                                    RemoteValueLimits::kMaxValueBytes));
      continue;
    }
    values.emplace(key, std::move(text));
  }
  return values;
}

}  // namespace Platform::Firebase
