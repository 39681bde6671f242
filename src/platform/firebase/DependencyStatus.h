#pragma once
// The answer of the services' dependency check (on Android: whether Google Play services are
// present and recent enough).
#include <string_view>

namespace Platform::Firebase {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace Platform::Firebase
