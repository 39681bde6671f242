#pragma once
// The remote-configuration client, shaped like the vendor SDK's: in-app defaults, a fetch that a
// fresh cache can answer without the server, an activation that makes fetched values the ones
// read, and values with typed readings and the source they came from. Fetch and Activate
// complete on a worker thread; game code hands their completions to the main thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dispatch/Future.h"

namespace Platform::Firebase {

// Where a value came from: nothing (an empty value), the in-app defaults, or the server.
enum class ValueSource { Static, Default, Remote };
std::string_view ValueSourceName(ValueSource source);  // "static", "default", "remote"

class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  RemoteConfigValue(std::string text, ValueSource source)
      : text_(std::move(text)), source_(source) {}

  const std::string& AsString() const { return text_; }
  // The readings are empty when the text is not of that kind. Numbers are decimal (with an
  // optional fraction and exponent) and finite; a long also accepts a double's text and
  // truncates it toward zero, within range.
  std::optional<double> AsDouble() const;
  std::optional<std::int64_t> AsLong() const;
  // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "" (any case).
  std::optional<bool> AsBool() const;
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::Static;
};

enum class LastFetchStatus { Success, Failure, Pending };

struct ConfigInfo {
  // When the values last fetched from the server arrived (ms since the epoch); 0 for never.
  std::int64_t fetchTimeMs = 0;
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  // The message of the last failed fetch.
  std::string lastFetchError;
};

struct ConfigSettings {
  // A fetch the server does not answer within this time fails.
  std::uint64_t fetchTimeoutMs = 60'000;
};

// Error codes of failed futures.
enum RemoteConfigError : int {
  kRemoteConfigErrorNone = 0,
  kRemoteConfigErrorFetchFailed = 1,    // the server answered with something unusable
  kRemoteConfigErrorFetchTimedOut = 2,  // no answer within the fetch timeout
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Replaces the in-app defaults. Completes with true.
  virtual Future<bool> SetDefaults(std::map<std::string, std::string> defaults) = 0;
  // Fetches from the server unless the last fetched values are younger than
  // `cacheExpirationSeconds` (0 always asks the server). Completes with true when the server
  // answered, false when the cache did; fails when the server could not be used.
  virtual Future<bool> Fetch(std::uint64_t cacheExpirationSeconds) = 0;
  // Makes the fetched values the active ones. Completes with true when they replaced the active
  // values, false when there was nothing newer to activate.
  virtual Future<bool> Activate() = 0;

  // Main thread or any: the active value of `key`, else its default, else an empty static value.
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
  // Every key with an active or default value, sorted.
  virtual std::vector<std::string> GetKeys() const = 0;
  virtual ConfigInfo GetInfo() const = 0;
  virtual void SetConfigSettings(ConfigSettings settings) = 0;
};

}  // namespace Platform::Firebase
