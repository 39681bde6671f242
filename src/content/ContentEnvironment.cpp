/*
 * Holds one process-wide, non-owning pointer to the registered environment; a later registration
 * replaces the earlier one.
 */
#include "content/ContentEnvironment.h"

namespace {
ContentEnvironment* currentEnvironment = nullptr;
}

std::string ContentEnvironment::BuildVersion() {
  return DT_APP_VERSION;
}

ContentEnvironment::~ContentEnvironment() {
  // Destroying an environment that has since been replaced leaves its successor registered.
  if (currentEnvironment == this) currentEnvironment = nullptr;
}

ContentEnvironment* ContentEnvironment::Current() {
  return currentEnvironment;
}

void ContentEnvironment::MakeCurrent() {
  currentEnvironment = this;
}

void ContentEnvironment::ClearCurrent() {
  currentEnvironment = nullptr;
}
