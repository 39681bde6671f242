#pragma once
// Facts about the installed app: its version name, package identifier and whether this is a
// development build (fixed when it was built, or raised for one run with --dev).
#include <string>

namespace Platform {

class AppInfo {
 public:
  static constexpr const char* kPackageId = "com.quarv.doubletake";

  static std::string VersionName();
  static std::string PackageId() { return kPackageId; }

  static bool IsDevelopmentBuild();
  // --dev raises it for the run; tests set either value.
  static void SetDevelopmentBuild(bool development);
  // What the build itself says, before any override.
  static bool BuiltAsDevelopment();
};

}  // namespace Platform
