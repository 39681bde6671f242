/*
 * Fetches remote configuration once Firebase is ready and reads typed values from it, with the
 * caller's default as the fallback. Readiness leads to a token request, then to in-app defaults, a
 * fetch and an activation, and both success and failure end in FetchComplete. SDK completions only
 * copy out their results and post them to the main thread, where the shared static state is
 * changed. Each posted step carries the run number it began with and is dropped if a reset has
 * come between.
 */
#include "ads/FirebaseRemoteConfigHelper.h"

#include <cmath>
#include <limits>
#include <map>

#include "analytics/FirebaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/device/AppInfo.h"
#include "platform/device/DeviceServices.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/RemoteConfig.h"

using Platform::Firebase::RemoteConfig;
using Platform::Firebase::RemoteConfigValue;

Engine::Ref<FirebaseRemoteConfigHelper> FirebaseRemoteConfigHelper::instance;
Engine::HandlerList<Engine::Object*, bool> FirebaseRemoteConfigHelper::onFetchComplete;
// Has three states: unset until Firebase has answered, then true or false. Tests for presence and
// tests for the value therefore mean different things.
std::optional<bool> FirebaseRemoteConfigHelper::initSuccess;
std::string FirebaseRemoteConfigHelper::placementConfigKey = kDefaultPlacementConfigKey;
bool FirebaseRemoteConfigHelper::fetchCompleted = false;
bool FirebaseRemoteConfigHelper::initStarted = false;
std::string FirebaseRemoteConfigHelper::token;
std::uint64_t FirebaseRemoteConfigHelper::run = 0;

namespace {

// Texts from outside are quoted short in log lines.
std::string Shown(const std::string& text) {
  return text.size() <= 60 ? text : text.substr(0, 60).append("...");
}

}  // namespace

// ---- creation and readiness ----

void FirebaseRemoteConfigHelper::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
  GetWorld().DontDestroyOnLoad(GetGameObject());
  // A readiness answered before this helper existed would never be raised again.
  if (const std::optional<bool> ready = FirebaseManager::Readiness()) {
    OnFirebaseReady(nullptr, *ready);
    return;
  }
  FirebaseManager::handleOnReady.Add(
      [this](Engine::Object* sender, bool isReady) { OnFirebaseReady(sender, isReady); }, this);
}

// A false answer leaves initStarted unset, so a later true can still start the chain. Once
// started, the static flag keeps a repeated signal or a new helper object from starting it twice.
void FirebaseRemoteConfigHelper::OnFirebaseReady(Engine::Object*, bool isReady) {
  initSuccess = isReady;
  if (isReady && !initStarted) {
    initStarted = true;
    Init();
  }
}

void FirebaseRemoteConfigHelper::Init() {
  Platform::Firebase::FirebaseApp* app = FirebaseManager::app.load();
  // Without an app there is no token to ask for, but the remaining steps still run.
  if (!app) {
    AfterInstanceId();
    return;
  }
  const std::uint64_t thisRun = run;
  // The helper may be destroyed while the request is pending, so the reference is checked again on
  // the main thread. The token is stored either way.
  Engine::Ref<FirebaseRemoteConfigHelper> self(this);
  app->GetInstallations().GetToken(false).OnCompletion(
      [thisRun, self](const Platform::Future<std::string>& future) {
        // On the SDK's worker: only the token is taken here.
        std::string value = future.Result() ? *future.Result() : std::string();
        Platform::PostToMainThread([thisRun, self, value = std::move(value)] {
          if (thisRun != run) return;
          token = value;
          if (!token.empty() && Platform::AppInfo::IsDevelopmentBuild())
            Engine::Log::Info("Installations token {}", token);
          if (FirebaseRemoteConfigHelper* helper = self.Get()) helper->AfterInstanceId();
        });
      });
}

void FirebaseRemoteConfigHelper::AfterInstanceId() {
  if (Platform::AppInfo::IsDevelopmentBuild() && showFirebaseInstanceId && !token.empty())
    Platform::DeviceServices::CopyToClipboard(token);
  if (FirebaseManager::FirebaseReady()) {
    Engine::Log::Info("Firebase ready: True");
    // Defaults go in before the fetch starts. The placement key is read at this moment, so a key
    // assigned later gets no default from here.
    SetDefaultValues();
    initSuccess = true;
  }
  FetchData();
}

void FirebaseRemoteConfigHelper::SetDefaultValues() {
  if (RemoteConfig* config = GetFirebaseInstance())
    config->SetDefaults(std::map<std::string, std::string>{{placementConfigKey, ""}});
}

// ---- the fetch ----

void FirebaseRemoteConfigHelper::FetchData() {
  if (!FirebaseManager::FirebaseReady()) return;
  FetchDataAsync();
}

// Works in two stages: Fetch brings the values to the device, and Activate makes them the ones
// that the getters read. An expiry of 0 in development builds asks the server each time, while
// other builds accept values cached for up to kCacheExpirationSeconds.
void FirebaseRemoteConfigHelper::FetchDataAsync() {
  Engine::Log::Info("Fetching data...");
  RemoteConfig* config = GetFirebaseInstance();
  if (!config) {
    FetchFailed(-1, "no remote-configuration client");
    return;
  }
  const std::uint64_t expiry =
      Platform::AppInfo::IsDevelopmentBuild() ? 0 : kCacheExpirationSeconds;
  const std::uint64_t thisRun = run;
  config->Fetch(expiry).OnCompletion([config, thisRun](const Platform::Future<bool>& fetched) {
    // Error and message are copied out because the posted task runs after this callback, and its
    // future reference, are gone.
    const int fetchError = fetched.Error();
    const std::string fetchMessage = fetched.ErrorMessage();
    if (fetchError != 0) {
      Platform::PostToMainThread([thisRun, fetchError, fetchMessage] {
        if (thisRun == run) FetchFailed(fetchError, fetchMessage);
      });
      return;
    }
    config->Activate().OnCompletion([thisRun](const Platform::Future<bool>& activated) {
      const int error = activated.Error();
      const std::string message = activated.ErrorMessage();
      Platform::PostToMainThread([thisRun, error, message] {
        if (thisRun != run) return;
        if (error != 0)
          FetchFailed(error, message);
        else
          FetchComplete();
      });
    });
  });
}

// Reports the failure to the log and to Crashlytics, then finishes like a success so that
// subscribers waiting for the fetch are not left hanging.
void FirebaseRemoteConfigHelper::FetchFailed(int code, const std::string& message) {
  const FirebaseException exception(code, message);
  Engine::Log::Warning("Remote config fetch failed: {}", exception.what());
  const std::string report = "Firebase Error code: " + std::to_string(exception.ErrorCode);
  Engine::Log::Warning("{}", report);
  FirebaseManager::LogCrashlytics(report);
  FirebaseManager::LogException(exception);
  FetchComplete();
}

void FirebaseRemoteConfigHelper::FetchComplete() {
  Engine::Log::Info("Fetch async done");
  fetchCompleted = true;
  // The true says that the fetch has ended, not that it succeeded, as FetchFailed comes through
  // here too.
  if (onFetchComplete.Count() > 0) onFetchComplete.Invoke(nullptr, true);
}

void FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig(FetchCallback callback) {
  if (!callback) return;
  // Tests whether an answer exists, not whether it is true: a known false is passed on at once as
  // well. Only while the state is unset does the callback wait for FetchComplete.
  if (initSuccess) {
    callback(nullptr, InitSuccessValue());
    return;
  }
  onFetchComplete.Add(std::move(callback));
}

// ---- reading ----

bool FirebaseRemoteConfigHelper::InitSuccessValue() {
  if (initSuccess && *initSuccess) return true;
  Engine::Log::Info("Firebase Remote: init not success");
  return false;
}

RemoteConfig* FirebaseRemoteConfigHelper::GetFirebaseInstance() {
  Platform::Firebase::FirebaseApp* app = FirebaseManager::app.load();
  return app ? &app->GetRemoteConfig() : nullptr;
}

namespace {

// An empty result means there is no Firebase app, which is different from a value whose text is
// empty.
std::optional<RemoteConfigValue> Read(std::string_view key) {
  RemoteConfig* config = nullptr;
  if (Platform::Firebase::FirebaseApp* app = FirebaseManager::app.load())
    config = &app->GetRemoteConfig();
  if (!config) return std::nullopt;
  return config->GetValue(std::string(key));
}

void NotANumber(std::string_view key, const std::string& text, const char* kind) {
  Engine::Log::Warning("Firebase Remote: \"{}\" = \"{}\" is not {}; the default is used", key,
                       Shown(text), kind);
}

}  // namespace

// Fractions are cut toward zero: "3.9" gives 3 and "-3.9" gives -3. The range is tested before the
// cast because converting a double that doesn't fit an int is undefined, so "3000000000" logs a
// warning and gives the default. Empty text gives the default silently.
int FirebaseRemoteConfigHelper::GetInt(std::string_view key, int defaultValue) {
  if (!InitSuccessValue()) return defaultValue;
  const std::optional<RemoteConfigValue> value = Read(key);
  if (!value || value->AsString().empty()) return defaultValue;
  const std::optional<double> number = value->AsDouble();
  const double truncated = number ? std::trunc(*number) : 0;
  if (!number || truncated < std::numeric_limits<int>::min() ||
      truncated > std::numeric_limits<int>::max()) {
    NotANumber(key, value->AsString(), "a whole number in range");
    return defaultValue;
  }
  return static_cast<int>(truncated);
}

float FirebaseRemoteConfigHelper::GetFloat(std::string_view key, float defaultValue) {
  if (!InitSuccessValue()) return defaultValue;
  const std::optional<RemoteConfigValue> value = Read(key);
  if (!value || value->AsString().empty()) return defaultValue;
  const std::optional<double> number = value->AsDouble();
  // A double can hold far more than a float: "1e39" parses but is above the float maximum of about
  // 3.4e38, so the default is used.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
    NotANumber(key, value->AsString(), "a number in range");
    return defaultValue;
  }
  return static_cast<float>(*number);
}

bool FirebaseRemoteConfigHelper::GetBool(std::string_view key, bool defaultValue) {
  if (!InitSuccessValue()) return defaultValue;
  const std::optional<RemoteConfigValue> value = Read(key);
  if (!value) return defaultValue;
  const std::optional<bool> flag = value->AsBool();
  if (!flag) {
    NotANumber(key, value->AsString(), "true or false");
    return defaultValue;
  }
  return *flag;
}

// Unlike the number getters, this one hands back empty remote text as it is. The default serves
// only when Firebase is not ready or has no app.
std::string FirebaseRemoteConfigHelper::GetString(std::string_view key, std::string defaultValue) {
  if (!InitSuccessValue()) return defaultValue;
  const std::optional<RemoteConfigValue> value = Read(key);
  return value ? value->AsString() : defaultValue;
}

void FirebaseRemoteConfigHelper::ResetForNewRun() {
  // Raising the number makes token and fetch answers still on their way be dropped; otherwise they
  // would write into the new run's state.
  ++run;
  instance.Reset();
  onFetchComplete.Clear();
  initSuccess.reset();
  placementConfigKey = kDefaultPlacementConfigKey;
  fetchCompleted = false;
  initStarted = false;
  token.clear();
}
