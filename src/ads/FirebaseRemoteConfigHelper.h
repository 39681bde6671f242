#pragma once
// The game's only door to remote configuration. Once the analytics gateway reports the Firebase
// client ready, it registers the in-app defaults, fetches once per run (12 hours of cache; a
// development build always asks the server), activates, and raises onFetchComplete. Code reads
// remote values only through the four static getters, which return the caller's default while
// the service is not initialised.
//
// Main thread only; the SDK's completions are handed over through the dispatcher.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"

namespace Platform::Firebase {
class RemoteConfig;
}

class FirebaseRemoteConfigHelper final : public Engine::Component {
 public:
  using FetchCallback = std::function<void(Engine::Object* sender, bool success)>;

  static constexpr const char* kDefaultPlacementConfigKey = "ads_placement_config_2";
  static constexpr std::uint64_t kCacheExpirationSeconds = 12 * 60 * 60;

  // The single live helper.
  static Engine::Ref<FirebaseRemoteConfigHelper> instance;
  // Raised once per run, on the main thread, with (null, true) when the fetch has ended, also
  // after a failed one.
  static Engine::HandlerList<Engine::Object*, bool> onFetchComplete;
  // Unset until readiness is known; then the reported value (true again after the defaults).
  static std::optional<bool> initSuccess;
  // The key registered with an empty in-app default: the placement configuration's, which sets
  // its own here when it is created.
  static std::string placementConfigKey;

  // Development builds: copy the installation token to the clipboard.
  bool showFirebaseInstanceId = false;

  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  static std::string GetString(std::string_view key, std::string defaultValue);

  // Calls back at once when readiness is known (with InitSuccessValue), else when the fetch ends.
  static void CheckAndHandleFetchConfig(FetchCallback callback);

  // Whether this run's fetch has ended (the bridge reports it).
  static bool FetchCompleted() { return fetchCompleted; }
  // The installation token once known (empty before or when the request failed).
  static const std::string& InstallationToken() { return token; }

  // Forgets the run's state, as at a fresh start (tests). Answers of older runs are ignored.
  static void ResetForNewRun();

 protected:
  void Awake() override;

 private:
  class FirebaseException : public std::runtime_error {
   public:
    FirebaseException(int code, const std::string& message)
        : std::runtime_error(message), ErrorCode(code) {}
    int ErrorCode;
  };

  void OnFirebaseReady(Engine::Object* sender, bool isReady);
  void Init();
  void AfterInstanceId();
  static void SetDefaultValues();
  static void FetchData();
  static void FetchDataAsync();
  static void FetchFailed(int code, const std::string& message);
  static void FetchComplete();
  static bool InitSuccessValue();
  static Platform::Firebase::RemoteConfig* GetFirebaseInstance();

  static bool fetchCompleted;
  static bool initStarted;
  static std::string token;
  static std::uint64_t run;
};
