/*
 * Serves build-time constants; the development flag alone is copied into an atomic that can be
 * overridden, while BuiltAsDevelopment keeps reading the constant.
 */
#include "platform/device/AppInfo.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<bool> g_development{DT_DEV_BUILD != 0};
}

std::string AppInfo::VersionName() {
  return DT_VERSION_NAME;
}

bool AppInfo::IsDevelopmentBuild() {
  return g_development.load();
}

void AppInfo::SetDevelopmentBuild(bool development) {
  g_development.store(development);
}

bool AppInfo::BuiltAsDevelopment() {
  return DT_DEV_BUILD != 0;
}

}  // namespace Platform
