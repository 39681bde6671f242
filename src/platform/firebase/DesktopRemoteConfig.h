#pragma once
// Desktop remote configuration. A JSON file stands for the server (read at every fetch, so a
// designer can edit it while the game runs); "unreachable" makes every fetch time out. Fetched
// and active values are kept in the data folder with their fetch time, as the SDK keeps them,
// so a later run without the server still reads the last activated values. A damaged cache is
// set aside with a warning and the run starts from the in-app defaults.
//
// Fetch and Activate run as jobs on the desktop app's worker (DesktopFirebaseApp::Schedule), so
// their futures complete on a foreign thread at a frame fixed by the game's clock.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/firebase/RemoteConfig.h"
#include "platform/firebase/RemoteValues.h"

namespace Platform::Firebase {

struct DesktopRemoteConfigOptions {
  // The server's values; empty: a server that has none.
  std::filesystem::path serverFile;
  // The browser build's server: a values file of the page's own origin, asked for over HTTP
  // (taken instead of serverFile when set).
  std::string serverUrl;
  bool unreachable = false;
  // Seconds the server takes to answer.
  double latencySeconds = 0.4;
  // Where fetched and active values persist; empty keeps them in memory.
  std::filesystem::path cacheFile;
};

class DesktopRemoteConfig final : public RemoteConfig {
 public:
  static constexpr const char* kCacheFileName = "remote_config_cache.json";
  static constexpr const char* kUnreachable = "unreachable";

  // Runs a job on the app's worker after `delaySeconds` of the game's real time.
  using Scheduler = std::function<void(double delaySeconds, std::function<void()>)>;
  // Wall-clock milliseconds since the epoch (cache ages outlive the run).
  using WallClock = std::function<std::int64_t()>;

  DesktopRemoteConfig(DesktopRemoteConfigOptions options, Scheduler scheduler,
                      WallClock wallClock = nullptr);

  Future<bool> SetDefaults(std::map<std::string, std::string> defaults) override;
  Future<bool> Fetch(std::uint64_t cacheExpirationSeconds) override;
  Future<bool> Activate() override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  std::vector<std::string> GetKeys() const override;
  ConfigInfo GetInfo() const override;
  void SetConfigSettings(ConfigSettings settings) override;

  const DesktopRemoteConfigOptions& Options() const { return options_; }

 private:
  struct Snapshot {
    std::int64_t timeMs = 0;
    RemoteValueMap values;
  };
  void LoadCache();
  // Worker thread: reads the server file; the error text when it is unusable.
  std::optional<RemoteValueMap> ReadServer(std::string& error) const;
  // The values in the server's answer `bytes` from `name`; the error text when it is unusable.
  static std::optional<RemoteValueMap> ParseServer(const std::string& bytes,
                                                   const std::string& name, std::string& error);
  // Keeps freshly fetched values (any thread).
  void TakeFetched(RemoteValueMap values);
  // Over HTTP, answered on the main thread.
  void FetchFromUrl(Promise<bool> promise, std::uint64_t timeoutMs);
  // Any thread, with the lock held by the caller released.
  void SaveCache();

  DesktopRemoteConfigOptions options_;
  Scheduler scheduler_;
  WallClock wallClock_;
  mutable std::mutex mutex_;
  ConfigSettings settings_;
  RemoteValueMap defaults_;
  std::optional<Snapshot> fetched_;
  std::optional<Snapshot> active_;
  ConfigInfo info_;
};

}  // namespace Platform::Firebase
