/*
 * Builds both store addresses from the running app's package id.
 */
#include "menus/OpenUrlMyStore.h"

#include "menus/LinkSettings.h"
#include "platform/device/AppInfo.h"

std::string OpenUrlMyStore::PLAY_STORE_APP_URL() {
  return "market://details?id=" + Platform::AppInfo::PackageId();
}

std::string OpenUrlMyStore::PLAY_STORE_URL() {
  std::string url(LinkSettings::kStoreWebHost);
  return url.append("/store/apps/details?id=").append(Platform::AppInfo::PackageId());
}

OpenUrlMyStore::OpenUrlMyStore() {
  appUrl = PLAY_STORE_APP_URL();
  url = PLAY_STORE_URL();
}

// Writes both again on the first frame, replacing any url or appUrl assigned since construction.
void OpenUrlMyStore::Start() {
  appUrl = PLAY_STORE_APP_URL();
  url = PLAY_STORE_URL();
}
