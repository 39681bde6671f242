#pragma once
// The one gateway to the analytics and crash-reporting services. It learns once per run whether
// the services' client is usable (the readiness), lets callers wait for that answer, and turns
// every call into a no-op while the client is not ready, so no caller tests readiness itself.
// Development builds check event and parameter names against the service's rules.
//
// All operations are static and main-thread only. The dependency check completes on an SDK
// worker; the readiness callbacks are handed to the main thread through the dispatcher.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/Parameter.h"

class FirebaseManager final : public Engine::Component {
 public:
  using Parameter = Platform::Firebase::Parameter;
  using ReadyCallback = std::function<void(Engine::Object* sender, bool ready)>;

  static constexpr std::string_view kNotReady = "Firebase not ready";
  static constexpr std::string_view kReadyNotSet =
      "Firebase ready hasn't been set. Check if a firebase instance existed.";
  static constexpr std::string_view kGameEvent = "game_event_release";
  static constexpr std::size_t kMaxNameLength = 40;

  // The live gateway object.
  static Engine::Ref<FirebaseManager> instance;
  // The services' default application object, once the client is ready.
  static std::atomic<Platform::Firebase::FirebaseApp*> app;
  // Raised once, on the main thread, with the readiness when the answer arrives.
  static Engine::HandlerList<Engine::Object*, bool> handleOnReady;

  // False while the answer is not known.
  static bool FirebaseReady();
  // Empty until the dependency check has answered.
  static std::optional<bool> Readiness();

  static void CheckWaitForReady(ReadyCallback callback);
  static void CheckGooglePlayService();

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view paramName, std::string_view value);
  static void LogEvent(std::string_view name, std::string_view paramName, std::int32_t value);
  static void LogEvent(std::string_view name, std::string_view paramName, double value);
  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
  static void LogScreenView(std::string_view screenName, std::string_view screenClass);
  static void SetUserProperties(std::string_view name, std::string_view property);
  static void LogGameEvent(std::string_view paramName, std::string_view value);

  static void SetCustomKey(std::string_view key, std::string_view value);
  static void LogCrashlytics(std::string_view message);
  static void LogException(const std::exception& exception);

  // Development builds only: logs names that break the service's rules (the call goes on).
  static void CheckEventNameValid(std::string_view eventName, std::string_view paramName);

  // Forgets the run's readiness, callbacks and instance, as at a fresh start (tests). Answers
  // of checks started before are ignored.
  static void ResetForNewRun();

 protected:
  void Awake() override;

 private:
  static bool CheckInit();
  static void CheckDependenciesAsync();
  static Platform::Firebase::Analytics* ReadyAnalytics();
  static Platform::Firebase::Crashlytics* ReadyCrashlytics();

  // -1 not yet known, 0 not usable, 1 ready; written once by the SDK worker.
  static std::atomic<int> firebaseReady;
  static bool hasReportedReadyError;
  static std::atomic<std::uint64_t> run;
};
