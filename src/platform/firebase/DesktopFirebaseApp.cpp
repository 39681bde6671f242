/*
 * Wires the desktop services to one data folder and one job queue. Services that answer later get
 * a callback into Schedule, and their work then waits in jobs_ until Tick runs it, so nothing is
 * answered unless Tick keeps being called.
 */
#include "platform/firebase/DesktopFirebaseApp.h"

#include <utility>

namespace Platform::Firebase {

namespace {
std::filesystem::path InFolder(const std::filesystem::path& folder, const char* name) {
  // Keeps an empty folder empty; joining it with the name would give a file in the working
  // directory.
  return folder.empty() ? std::filesystem::path() : folder / name;
}

DesktopRemoteConfigOptions WithCache(DesktopRemoteConfigOptions options,
                                     const std::filesystem::path& folder) {
  // A cache file named by the caller wins. The default goes into this copy only, so Options()
  // still shows what was passed in.
  if (options.cacheFile.empty())
    options.cacheFile = InFolder(folder, DesktopRemoteConfig::kCacheFileName);
  return options;
}
}  // namespace

// CheckFails has no text form and can only be chosen in code.
std::optional<DesktopReadiness> ParseDesktopReadiness(std::string_view text) {
  if (text == "ready") return DesktopReadiness::Ready;
  if (text == "unavailable") return DesktopReadiness::Unavailable;
  if (text == "never") return DesktopReadiness::Never;
  return std::nullopt;
}

// options_ is declared first, so the other members can read it here. jobs_ is declared last and
// does not exist yet, so the services must not call these callbacks from their constructors.
DesktopFirebaseApp::DesktopFirebaseApp(DesktopFirebaseOptions options)
    : options_(std::move(options)),
      analytics_(InFolder(options_.dataFolder, DesktopAnalytics::kFileName)),
      crashlytics_(InFolder(options_.dataFolder, DesktopCrashlytics::kFileName)),
      installations_(InFolder(options_.dataFolder, DesktopInstallations::kFileName),
                     [this](std::function<void()> run) { Schedule(0, std::move(run)); }),
      messaging_(InFolder(options_.dataFolder, DesktopMessaging::kTokenFileName),
                 InFolder(options_.dataFolder, DesktopMessaging::kInboxFolderName),
                 [this](std::function<void()> run) { Schedule(0, std::move(run)); }),
      remoteConfig_(
          WithCache(options_.remoteConfig, options_.dataFolder),
          [this](double delay, std::function<void()> run) { Schedule(delay, std::move(run)); }) {
  if (!messaging_.Inbox().empty()) {
    std::error_code ignored;
    // The error_code form keeps a failure to create the folder from throwing.
    std::filesystem::create_directories(messaging_.Inbox(), ignored);
  }
}

DesktopFirebaseApp::~DesktopFirebaseApp() = default;

Future<DependencyStatus> DesktopFirebaseApp::CheckAndFixDependenciesAsync() {
  Promise<DependencyStatus> promise;
  Future<DependencyStatus> future = promise.GetFuture();
  switch (options_.readiness) {
    case DesktopReadiness::Ready:
      Schedule(options_.answerDelaySeconds,
               [promise]() mutable { promise.Complete(DependencyStatus::Available); });
      break;
    case DesktopReadiness::Unavailable:
      // This completes without an error and carries the bad status as its result, whereas
      // CheckFails below gives error 1 and no result.
      Schedule(options_.answerDelaySeconds,
               [promise]() mutable { promise.Complete(DependencyStatus::UnavailableOther); });
      break;
    case DesktopReadiness::CheckFails:
      Schedule(options_.answerDelaySeconds,
               [promise]() mutable { promise.Fail(1, "the dependency check could not run"); });
      break;
    case DesktopReadiness::Never:
      // No job holds the promise, so the future stays pending and its callbacks never run.
      break;
  }
  return future;
}

void DesktopFirebaseApp::Tick(double realTime) {
  if (realTime >= nextInboxScan_ && !messaging_.Inbox().empty()) {
    nextInboxScan_ = realTime + kInboxScanInterval;
    // Queued before the jobs tick with no delay, so the scan runs in this same call. After a scan
    // at 10.0, the next waits for the first tick at 10.25 or later.
    Schedule(0, [this] { messaging_.ScanInbox(); });
  }
  jobs_.Tick(realTime);
}

std::size_t DesktopFirebaseApp::PendingJobs() const {
  return jobs_.Pending();
}

}  // namespace Platform::Firebase
