#pragma once
// The services' default application object: the dependency check and the clients hanging off it.
// A device build puts the vendor's SDK behind this interface; the desktop has DesktopFirebaseApp.
#include "platform/dispatch/Future.h"
#include "platform/firebase/Analytics.h"
#include "platform/firebase/Crashlytics.h"
#include "platform/firebase/DependencyStatus.h"
#include "platform/firebase/Installations.h"
#include "platform/firebase/Messaging.h"
#include "platform/firebase/RemoteConfig.h"

namespace Platform::Firebase {

class FirebaseApp {
 public:
  virtual ~FirebaseApp();

  // Checks, and where it can fixes, what the services need on the device. Completes on a worker
  // thread; a future completed with an error means the check itself failed.
  virtual Future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual Analytics& GetAnalytics() = 0;
  virtual Crashlytics& GetCrashlytics() = 0;
  virtual Installations& GetInstallations() = 0;
  virtual Messaging& GetMessaging() = 0;
  virtual RemoteConfig& GetRemoteConfig() = 0;

  // The app's single live object, or null.
  static FirebaseApp* DefaultInstance();
  void MakeDefault();
  static void ClearDefault();
};

}  // namespace Platform::Firebase
