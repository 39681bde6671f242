/*
 * Finds out whether Firebase can be used and forwards analytics and crash data once it can. Awake
 * starts the dependency check, whose answer arrives on a worker thread, is stored in atomics and
 * is then announced to handleOnReady on the main thread. The logging methods go through
 * ReadyAnalytics or ReadyCrashlytics, which give null until the answer is positive, so earlier
 * events are dropped and not queued. A run counter separates the answers of one run from the next.
 */
#include "analytics/FirebaseManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/device/AppInfo.h"
#include "platform/dispatch/MainThreadDispatcher.h"

using Platform::Firebase::DependencyStatus;
using Platform::Firebase::FirebaseApp;

Engine::Ref<FirebaseManager> FirebaseManager::instance;
std::atomic<FirebaseApp*> FirebaseManager::app{nullptr};
Engine::HandlerList<Engine::Object*, bool> FirebaseManager::handleOnReady;
// -1 while unknown, 0 when the dependencies are unusable, 1 when they are ready.
std::atomic<int> FirebaseManager::firebaseReady{-1};
bool FirebaseManager::hasReportedReadyError = false;
// Raised by each reset; a pending check compares it with the number it started under.
std::atomic<std::uint64_t> FirebaseManager::run{0};

namespace {
// Names the dynamic type behind the reference, so a std::runtime_error is reported as such and not
// as std::exception. The demangler allocates with malloc, hence free as the deleter; if it fails,
// the raw name is used.
std::string TypeName(const std::exception& e) {
  const char* mangled = typeid(e).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}
}  // namespace

// Unknown counts as not ready here; Readiness tells the two apart.
bool FirebaseManager::FirebaseReady() {
  return firebaseReady.load() == 1;
}

std::optional<bool> FirebaseManager::Readiness() {
  const int value = firebaseReady.load();
  if (value < 0) return std::nullopt;
  return value == 1;
}

// Only the first manager survives and starts the check; its object is kept across scene loads
// because the state serves the whole run.
void FirebaseManager::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  GetWorld().DontDestroyOnLoad(GetGameObject());
  CheckGooglePlayService();
}

// Answers at once when readiness is known, otherwise queues the callback. A callback added on the
// main thread while readiness is unknown is still in time, since the announcement is a main-thread
// task posted after the value is stored.
void FirebaseManager::CheckWaitForReady(ReadyCallback callback) {
  if (!callback) return;
  if (Readiness()) {
    callback(nullptr, FirebaseReady());
    return;
  }
  handleOnReady.Add(std::move(callback));
}

void FirebaseManager::CheckGooglePlayService() {
  CheckDependenciesAsync();
}

void FirebaseManager::CheckDependenciesAsync() {
  FirebaseApp* client = FirebaseApp::DefaultInstance();
  // Without a client readiness stays unknown, so queued callbacks are not called.
  if (!client) {
    Engine::Log::Warning("No Firebase client is installed; analytics and crash reports stay off");
    return;
  }
  const std::uint64_t thisRun = run.load();
  client->CheckAndFixDependenciesAsync().OnCompletion(
      [client, thisRun](const Platform::Future<DependencyStatus>& future) {
        // On the SDK's worker thread.
        if (run.load() != thisRun) return;
        // A check that itself failed says nothing about the dependencies, so readiness stays
        // unknown and no announcement is made; only a status other than Available stores 0.
        if (future.Error() != 0 || !future.Result()) {
          const std::string message = future.ErrorMessage();
          Platform::PostToMainThread(
              [message] { Engine::Log::Warning("Firebase dependency check failed: {}", message); });
          return;
        }
        const DependencyStatus status = *future.Result();
        if (status == DependencyStatus::Available) {
          // The client is stored before the flag, so a thread that reads 1 also finds the client.
          app.store(client);
          firebaseReady.store(1);
        } else {
          Engine::Log::Error("Could not resolve all Firebase dependencies: {}",
                             Platform::Firebase::DependencyStatusName(status));
          firebaseReady.store(0);
        }
        Platform::PostToMainThread([thisRun] {
          // Tested again because a reset can happen between posting this task and running it.
          if (run.load() != thisRun) return;
          if (handleOnReady.Count() > 0) handleOnReady.Invoke(nullptr, FirebaseReady());
        });
      });
}

// Logs the missing readiness once per run, however many events are sent too early. A known
// negative answer is not logged here.
bool FirebaseManager::CheckInit() {
  if (!Readiness() && !hasReportedReadyError) {
    Engine::Log::Error(kReadyNotSet);
    hasReportedReadyError = true;
  }
  return FirebaseReady();
}

// The one gate to analytics: callers must test for null and must not keep the pointer past a
// reset.
Platform::Firebase::Analytics* FirebaseManager::ReadyAnalytics() {
  if (!CheckInit()) return nullptr;
  FirebaseApp* client = app.load();
  return client ? &client->GetAnalytics() : nullptr;
}

Platform::Firebase::Crashlytics* FirebaseManager::ReadyCrashlytics() {
  if (!CheckInit()) return nullptr;
  FirebaseApp* client = app.load();
  return client ? &client->GetCrashlytics() : nullptr;
}

// Only reports, and only in development builds; the event is sent unchanged either way. An empty
// parameter name means there is none to check.
void FirebaseManager::CheckEventNameValid(std::string_view eventName, std::string_view paramName) {
  if (!Platform::AppInfo::IsDevelopmentBuild()) return;
  if (eventName.size() > kMaxNameLength || paramName.size() > kMaxNameLength)
    Engine::Log::Error("Event name or parameter is longer than 40 characters: {}, {}", eventName,
                       paramName);
  // A letter followed by at least one letter, digit or underscore: "level_1" passes, while
  // "1level", "a" and "my-event" do not. Static, so the pattern is compiled once.
  static const std::regex pattern(R"(^[a-zA-Z]\w+$)");
  const bool eventOk = std::regex_match(eventName.begin(), eventName.end(), pattern);
  const bool paramOk =
      paramName.empty() || std::regex_match(paramName.begin(), paramName.end(), pattern);
  if (!eventOk || !paramOk)
    Engine::Log::Error("Event name or parameter contains invalid characters: {}, {}", eventName,
                       paramName);
}

void FirebaseManager::LogEvent(std::string_view name) {
  CheckEventNameValid(name, "");
  if (auto* analytics = ReadyAnalytics())
    analytics->LogEvent(name, {});
  else
    Engine::Log::Info(kNotReady);
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view paramName,
                               std::string_view value) {
  CheckEventNameValid(name, "");
  if (auto* analytics = ReadyAnalytics()) {
    // The span only points at this local, which therefore has to live until LogEvent returns.
    const Parameter parameter{std::string(paramName), std::string(value)};
    analytics->LogEvent(name, std::span<const Parameter>(&parameter, 1));
  } else {
    Engine::Log::Info(kNotReady);
  }
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view paramName,
                               std::int32_t value) {
  CheckEventNameValid(name, paramName);
  if (auto* analytics = ReadyAnalytics()) {
    // Widened explicitly so that the parameter carries a 64-bit integer. When analytics is not
    // ready, this overload and the double one drop the event without the kNotReady line.
    const Parameter parameter{std::string(paramName), std::int64_t{value}};
    analytics->LogEvent(name, std::span<const Parameter>(&parameter, 1));
  }
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view paramName, double value) {
  CheckEventNameValid(name, paramName);
  if (auto* analytics = ReadyAnalytics()) {
    const Parameter parameter{std::string(paramName), value};
    analytics->LogEvent(name, std::span<const Parameter>(&parameter, 1));
  }
}

void FirebaseManager::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  CheckEventNameValid(name, "");
  if (auto* analytics = ReadyAnalytics())
    analytics->LogEvent(name, parameters);
  else
    Engine::Log::Info(kNotReady);
}

void FirebaseManager::LogScreenView(std::string_view screenName, std::string_view screenClass) {
  if (auto* analytics = ReadyAnalytics())
    analytics->LogScreenView(screenName, screenClass);
  else
    Engine::Log::Info(kNotReady);
}

void FirebaseManager::SetUserProperties(std::string_view name, std::string_view property) {
  if (auto* analytics = ReadyAnalytics()) analytics->SetUserProperty(name, property);
}

// Game events share one event name and differ only in their parameter.
void FirebaseManager::LogGameEvent(std::string_view paramName, std::string_view value) {
  LogEvent(kGameEvent, paramName, value);
}

void FirebaseManager::SetCustomKey(std::string_view key, std::string_view value) {
  if (auto* crashlytics = ReadyCrashlytics()) crashlytics->SetCustomKey(key, value);
}

void FirebaseManager::LogCrashlytics(std::string_view message) {
  if (auto* crashlytics = ReadyCrashlytics()) crashlytics->Log(message);
}

void FirebaseManager::LogException(const std::exception& exception) {
  if (auto* crashlytics = ReadyCrashlytics())
    crashlytics->RecordException(TypeName(exception), exception.what());
}

// The counter goes up first, so a check still under way is already outdated when the state is
// cleared. A check begun in run 0 finds 1 when it answers and returns without storing anything.
void FirebaseManager::ResetForNewRun() {
  ++run;
  instance.Reset();
  app.store(nullptr);
  handleOnReady.Clear();
  firebaseReady.store(-1);
  hasReportedReadyError = false;
}
