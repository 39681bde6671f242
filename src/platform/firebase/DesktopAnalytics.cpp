/*
 * Turns events and user properties into JSON lines for the file and mirrors them in memory. The
 * mutex guards just the in-memory copies, which readers receive by value.
 */
#include "platform/firebase/DesktopAnalytics.h"

#include <utility>

namespace Platform::Firebase {

void DesktopAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  // A repeated parameter name keeps its last value, as the service does.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Visiting the variant keeps each value's own type in the JSON, so a number is not written as a
  // string.
  for (const Parameter& p : parameters)
    params[p.name] = std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p.value);
  nlohmann::ordered_json line;
  line["time"] = UtcTimestamp();
  line["name"] = std::string(name);
  line["params"] = params;
  file_.Append(line);
  // Runs before the lock is taken, so the receiver can call `TakeEvents` without deadlock; this
  // event is not yet pending then.
  if (forward_) forward_(line);
  std::lock_guard lock(mutex_);
  pending_.push_back({std::string(name), std::move(params)});
}

void DesktopAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  nlohmann::ordered_json line;
  line["time"] = UtcTimestamp();
  line["user_property"] = std::string(name);
  line["value"] = std::string(value);
  file_.Append(line);
  std::lock_guard lock(mutex_);
  userProperties_[std::string(name)] = std::string(value);
}

std::vector<LoggedEvent> DesktopAnalytics::TakeEvents() {
  std::lock_guard lock(mutex_);
  // Hands over the whole list and leaves an empty one under the same lock, so no event is returned
  // twice.
  return std::exchange(pending_, {});
}

std::map<std::string, std::string> DesktopAnalytics::UserProperties() const {
  std::lock_guard lock(mutex_);
  return userProperties_;
}

}  // namespace Platform::Firebase
