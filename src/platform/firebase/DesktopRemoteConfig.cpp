/*
 * Serves configuration values from three layers: fetched, active and in-app defaults. Fetch fills
 * the fetched layer, Activate copies it over the active one, and GetValue reads active before
 * defaults, so fetched values stay unseen until Activate. The layers, info_ and settings_ share
 * mutex_, which is not recursive: it must be released before SaveCache, which takes it again. Both
 * snapshots are written to the cache file after a successful server fetch or an activation, and
 * the constructor reads them back.
 */
#include "platform/firebase/DesktopRemoteConfig.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/json/JsonNesting.h"
#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"
#include "platform/device/HttpRequest.h"

namespace Platform::Firebase {

namespace {

using Engine::FileSystem;
using nlohmann::json;

std::int64_t SystemMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The first few entries left out, then how many more: a file of thousands of bad entries must
// not bury the log.
void LogDropped(const std::string& where, const std::vector<std::string>& dropped) {
  constexpr std::size_t kMaxLines = 10;
  for (std::size_t i = 0; i < dropped.size() && i < kMaxLines; ++i)
    Engine::Log::Warning("Remote config: {}: {}; discarded", where, dropped[i]);
  // With 13 dropped entries, ten are logged one by one and this line reports 3 more.
  if (dropped.size() > kMaxLines)
    Engine::Log::Warning("Remote config: {}: {} more entries discarded", where,
                         dropped.size() - kMaxLines);
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(DesktopRemoteConfigOptions options, Scheduler scheduler,
                                         WallClock wallClock)
    : options_(std::move(options)),
      scheduler_(std::move(scheduler)),
      wallClock_(wallClock ? std::move(wallClock) : WallClock(SystemMilliseconds)) {
  // Takes no lock, as no other thread can know the object yet.
  LoadCache();
}

// ---- the cache ----

void DesktopRemoteConfig::LoadCache() {
  const std::filesystem::path& file = options_.cacheFile;
  if (file.empty() || !FileSystem::FileExists(file)) return;
  std::string why;
  const std::optional<std::string> bytes = FileSystem::ReadAllBytes(file);
  // Read into locals and stored in the members at the very end, so a fault in "active" does not
  // leave "fetched" half restored.
  std::optional<Snapshot> fetched, active;
  if (!bytes) {
    why = "it cannot be read";
  } else if (bytes->size() > RemoteValueLimits::kMaxFileBytes) {
    why = "it is too large";
  } else if (std::string nesting = Engine::Json::NestingError(*bytes); !nesting.empty()) {
    why = "it is " + nesting;
  } else {
    const json cache = json::parse(*bytes, nullptr, false);
    if (!cache.is_object()) why = "it is not a JSON object";
    for (const char* name : {"fetched", "active"}) {
      if (!why.empty()) break;
      const auto it = cache.find(name);
      // SaveCache writes null for a snapshot that does not exist, so null or a missing name is
      // normal, not damage.
      if (it == cache.end() || it->is_null()) continue;
      // An entry that is not an object gives end iterators here and so fails the check below
      // without being searched.
      const auto time = it->is_object() ? it->find("timeMs") : it->end();
      const auto values = it->is_object() ? it->find("values") : it->end();
      std::vector<std::string> dropped;
      std::optional<RemoteValueMap> read;
      if (time != it->end() && time->is_number_integer() && values != it->end())
        read = ReadRemoteValues(*values, dropped);
      // One unusable snapshot condemns the whole cache, while single bad values inside a good one
      // are dropped and logged.
      if (!read) {
        why = fmt::format("its \"{}\" entry is not a snapshot", name);
        break;
      }
      LogDropped(file.filename().string(), dropped);
      (std::string_view(name) == "fetched" ? fetched : active) =
          Snapshot{time->get<std::int64_t>(), std::move(*read)};
    }
  }
  if (!why.empty()) {
    const std::filesystem::path aside = FileSystem::WithSuffix(file, ".damaged");
    Engine::Log::Warning(
        "Remote config cache {} is damaged ({}); it is moved to {} and the "
        "in-app defaults are used",
        file.filename().string(), why, aside.filename().string());
    // Moved out of the way so that the next SaveCache does not write over the damaged file.
    FileSystem::Rename(file, aside);
    return;
  }
  fetched_ = std::move(fetched);
  active_ = std::move(active);
  if (fetched_) info_.fetchTimeMs = fetched_->timeMs;
}

// Copies both snapshots into JSON under the lock, then formats and writes after releasing it, so
// readers such as GetValue do not wait for the disk.
void DesktopRemoteConfig::SaveCache() {
  if (options_.cacheFile.empty()) return;
  json cache = json::object();
  {
    std::lock_guard lock(mutex_);
    for (const auto& [name, snapshot] : {std::pair{"fetched", &fetched_}, {"active", &active_}})
      cache[name] = *snapshot
                        ? json{{"timeMs", (*snapshot)->timeMs}, {"values", (*snapshot)->values}}
                        : json(nullptr);
  }
  const std::filesystem::path& file = options_.cacheFile;
  // By default dump throws on text that is not valid UTF-8; the replace handler substitutes the
  // bad bytes instead.
  const std::string bytes = cache.dump(1, ' ', false, json::error_handler_t::replace);
  if (!FileSystem::WriteAllBytes(file, bytes))
    Engine::Log::Warning("Remote config: cannot keep the fetched values in {}",
                         file.filename().string());
}

// ---- the server ----

std::optional<RemoteValueMap> DesktopRemoteConfig::ReadServer(std::string& error) const {
  // No server file counts as a successful answer without values. Once activated, it empties the
  // active layer and every key falls back to its default.
  if (options_.serverFile.empty()) return RemoteValueMap{};
  const std::string name = options_.serverFile.filename().string();
  const std::optional<std::string> bytes = FileSystem::ReadAllBytes(options_.serverFile);
  if (!bytes) {
    error = fmt::format("the server file {} cannot be read", name);
    return std::nullopt;
  }
  return ParseServer(*bytes, name, error);
}

// Shared by the file and HTTP paths; `name` serves the messages alone. Size and nesting are
// checked before parsing, and the parser is told not to throw.
std::optional<RemoteValueMap> DesktopRemoteConfig::ParseServer(const std::string& bytes,
                                                               const std::string& name,
                                                               std::string& error) {
  if (bytes.size() > RemoteValueLimits::kMaxFileBytes) {
    error = fmt::format("the server file {} is larger than {} bytes", name,
                        RemoteValueLimits::kMaxFileBytes);
    return std::nullopt;
  }
  if (const std::string nesting = Engine::Json::NestingError(bytes); !nesting.empty()) {
    error = fmt::format("the server file {} is {}", name, nesting);
    return std::nullopt;
  }
  const json answer = json::parse(bytes, nullptr, false);
  std::vector<std::string> dropped;
  std::optional<RemoteValueMap> values = ReadRemoteValues(answer, dropped);
  if (!values) {
    error = fmt::format("the server file {} is not a JSON object of values", name);
    return std::nullopt;
  }
  LogDropped(name, dropped);
  return values;
}

void DesktopRemoteConfig::TakeFetched(RemoteValueMap values) {
  {
    std::lock_guard lock(mutex_);
    // Never older than the active values, or they could not be replaced.
    std::int64_t time = wallClock_();
    // Activate needs a strictly later time. If the active values carry 5000 and the clock was set
    // back to 4000, the new snapshot gets 5001 and can still be activated.
    if (active_ && time <= active_->timeMs) time = active_->timeMs + 1;
    fetched_ = Snapshot{time, std::move(values)};
    info_.fetchTimeMs = time;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchError.clear();
  }
  // Outside the block above because SaveCache locks mutex_ itself.
  SaveCache();
}

void DesktopRemoteConfig::FetchFromUrl(Promise<bool> promise, std::uint64_t timeoutMs) {
  const std::string url = options_.serverUrl;
  Http::Get(url, static_cast<std::uint32_t>(timeoutMs),
            [this, promise, url](Http::Response answer) mutable {
              std::string error;
              std::optional<RemoteValueMap> values;
              if (answer.ok)
                values = ParseServer(answer.body, url, error);
              else
                error = fmt::format("{}: {}", url, answer.error);
              if (!values) {
                Engine::Log::Warning("Remote config: {}", error);
                {
                  // Recorded before the promise fails, so code that sees the failure finds the
                  // matching status and error through GetInfo.
                  std::lock_guard lock(mutex_);
                  info_.lastFetchStatus = LastFetchStatus::Failure;
                  info_.lastFetchError = error;
                }
                // An unusable body or an error status such as 404 means the server answered, so
                // the code is FetchFailed. No status at all is reported as a timeout.
                promise.Fail(answer.ok || answer.status ? kRemoteConfigErrorFetchFailed
                                                        : kRemoteConfigErrorFetchTimedOut,
                             error);
                return;
              }
              TakeFetched(std::move(*values));
              promise.Complete(true);
            });
}

// ---- the SDK's operations ----

Future<bool> DesktopRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
  {
    std::lock_guard lock(mutex_);
    // Replaces the whole map: a key missing from the new defaults is gone. No job is scheduled, so
    // the future is already complete on return.
    defaults_ = std::move(defaults);
  }
  Promise<bool> promise;
  promise.Complete(true);
  return promise.GetFuture();
}

// Picks one of four routes in order: a fresh cache, a simulated timeout, the URL, then the server
// file. The state is read once under the lock, so a later settings change does not affect a fetch
// already started.
Future<bool> DesktopRemoteConfig::Fetch(std::uint64_t cacheExpirationSeconds) {
  Promise<bool> promise;
  Future<bool> future = promise.GetFuture();
  const std::int64_t now = wallClock_();
  bool fresh = false;
  std::uint64_t timeoutMs = 0;
  {
    std::lock_guard lock(mutex_);
    // With an expiry of 60 seconds and a fetch at 100000 ms, 159999 is still fresh and 160000 is
    // not. A clock now behind the fetch time counts as stale, and so does an expiry of 0.
    fresh = cacheExpirationSeconds > 0 && fetched_ &&
            now - fetched_->timeMs < static_cast<std::int64_t>(cacheExpirationSeconds) * 1000 &&
            now >= fetched_->timeMs;
    timeoutMs = settings_.fetchTimeoutMs;
    info_.lastFetchStatus = LastFetchStatus::Pending;
  }
  if (fresh) {
    // Scheduled even though the answer is known, so this future completes through the scheduler
    // like the file route's.
    scheduler_(0, [this, promise]() mutable {
      {
        std::lock_guard lock(mutex_);
        info_.lastFetchStatus = LastFetchStatus::Success;
      }
      promise.Complete(false);
    });
    return future;
  }
  const auto fail = [this](Promise<bool>& p, int code, std::string message) {
    {
      std::lock_guard lock(mutex_);
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchError = message;
    }
    p.Fail(code, std::move(message));
  };
  const double timeout = static_cast<double>(timeoutMs) / 1000.0;
  // The outcome is settled up front from the latency: with the default 60000 ms timeout, 0.4
  // seconds goes ahead, while exactly 60 seconds already counts as timed out. The server is then
  // not asked at all.
  if (options_.unreachable || options_.latencySeconds >= timeout) {
    scheduler_(timeout, [promise, fail]() mutable {
      fail(promise, kRemoteConfigErrorFetchTimedOut,
           "The fetch timed out: the server could not be reached");
    });
    return future;
  }
  if (!options_.serverUrl.empty()) {
    FetchFromUrl(std::move(promise), timeoutMs);
    return future;
  }
  scheduler_(options_.latencySeconds, [this, promise, fail]() mutable {
    std::string error;
    // Read when the job runs, so an edit made during the simulated latency is still picked up.
    std::optional<RemoteValueMap> values = ReadServer(error);
    if (!values) {
      Engine::Log::Warning("Remote config: {}", error);
      fail(promise, kRemoteConfigErrorFetchFailed, error);
      return;
    }
    TakeFetched(std::move(*values));
    promise.Complete(true);
  });
  return future;
}

Future<bool> DesktopRemoteConfig::Activate() {
  Promise<bool> promise;
  Future<bool> future = promise.GetFuture();
  scheduler_(0, [this, promise]() mutable {
    bool activated = false;
    {
      std::lock_guard lock(mutex_);
      // Equal times mean the fetched values are already active, so a second Activate without a new
      // fetch completes with false.
      if (fetched_ && (!active_ || fetched_->timeMs > active_->timeMs)) {
        // Copied, not moved: Fetch still needs fetched_ to judge freshness, and the next Activate
        // compares its time.
        active_ = fetched_;
        activated = true;
      }
    }
    // Saved before the promise completes, so the write has been attempted by the time the caller
    // hears of the activation.
    if (activated) SaveCache();
    promise.Complete(activated);
  });
  return future;
}

// The value is returned as a copy, so it stays valid when a later Activate or SetDefaults replaces
// the maps. A key that is active with an empty text still wins over its default.
RemoteConfigValue DesktopRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (active_)
    if (const auto it = active_->values.find(key); it != active_->values.end())
      return {it->second, ValueSource::Remote};
  if (const auto it = defaults_.find(key); it != defaults_.end())
    return {it->second, ValueSource::Default};
  return {};
}

std::vector<std::string> DesktopRemoteConfig::GetKeys() const {
  std::lock_guard lock(mutex_);
  // The map merges keys found in both layers and keeps them sorted; its bool values carry no
  // meaning.
  std::map<std::string, bool> keys;
  if (active_)
    for (const auto& [key, value] : active_->values) keys[key] = true;
  for (const auto& [key, value] : defaults_) keys[key] = true;
  std::vector<std::string> sorted;
  for (const auto& [key, unused] : keys) sorted.push_back(key);
  return sorted;
}

ConfigInfo DesktopRemoteConfig::GetInfo() const {
  std::lock_guard lock(mutex_);
  return info_;
}

void DesktopRemoteConfig::SetConfigSettings(ConfigSettings settings) {
  std::lock_guard lock(mutex_);
  // Applies to fetches started from now on, as Fetch copies the timeout when it begins.
  settings_ = settings;
}

}  // namespace Platform::Firebase
