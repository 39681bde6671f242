#pragma once
// The desktop stand-in for the services' client. Its readiness is chosen up front (ready after a
// delay, unavailable after the delay, never answered, or a failing check) and its asynchronous
// answers are produced on a worker thread, as a device's are.
//
// Determinism: work is only started from Tick, which the app calls once per frame with the real
// time; due jobs run on a worker thread that Tick joins before returning. So an answer arrives on
// a foreign thread, yet at a frame fixed by the clock alone.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/dispatch/DelayedJobs.h"
#include "platform/firebase/DesktopAnalytics.h"
#include "platform/firebase/DesktopCrashlytics.h"
#include "platform/firebase/DesktopInstallations.h"
#include "platform/firebase/DesktopMessaging.h"
#include "platform/firebase/DesktopRemoteConfig.h"
#include "platform/firebase/FirebaseApp.h"

namespace Platform::Firebase {

enum class DesktopReadiness {
  Ready,        // dependencies available
  Unavailable,  // dependencies missing
  Never,        // the check never answers
  CheckFails,   // the check itself fails (completes with an error)
};

// "ready", "unavailable", "never" (the command-line values); nullopt for anything else.
std::optional<DesktopReadiness> ParseDesktopReadiness(std::string_view text);

struct DesktopFirebaseOptions {
  DesktopReadiness readiness = DesktopReadiness::Ready;
  // Seconds of real time between the first tick after the check was asked and its answer.
  double answerDelaySeconds = 0.5;
  // Where the JSON-line files go; empty keeps everything in memory.
  std::filesystem::path dataFolder;
  // The remote-configuration server; its cache goes to the data folder unless named.
  DesktopRemoteConfigOptions remoteConfig;
};

class DesktopFirebaseApp final : public FirebaseApp {
 public:
  explicit DesktopFirebaseApp(DesktopFirebaseOptions options);
  ~DesktopFirebaseApp() override;

  Future<DependencyStatus> CheckAndFixDependenciesAsync() override;
  DesktopAnalytics& GetAnalytics() override { return analytics_; }
  DesktopCrashlytics& GetCrashlytics() override { return crashlytics_; }
  DesktopInstallations& GetInstallations() override { return installations_; }
  DesktopMessaging& GetMessaging() override { return messaging_; }
  DesktopRemoteConfig& GetRemoteConfig() override { return remoteConfig_; }

  // Seconds of real time between two looks into the messaging inbox.
  static constexpr double kInboxScanInterval = 0.25;

  // Main thread, once per frame: runs the jobs that are due on a worker thread and joins it.
  void Tick(double realTime);
  std::size_t PendingJobs() const;

  const DesktopFirebaseOptions& Options() const { return options_; }

 private:
  // Any thread.
  void Schedule(double delaySeconds, std::function<void()> run) {
    jobs_.Schedule(delaySeconds, std::move(run));
  }

  DesktopFirebaseOptions options_;
  DesktopAnalytics analytics_;
  DesktopCrashlytics crashlytics_;
  DesktopInstallations installations_;
  DesktopMessaging messaging_;
  DesktopRemoteConfig remoteConfig_;
  double nextInboxScan_ = 0;
  DelayedJobs jobs_;
};

}  // namespace Platform::Firebase
