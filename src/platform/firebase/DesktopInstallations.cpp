/*
 * Hands out a 32-digit hex token through a future, reusing the stored one when it is well formed
 * and otherwise making and storing a new one.
 */
#include "platform/firebase/DesktopInstallations.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"

namespace Platform::Firebase {

Future<std::string> DesktopInstallations::GetToken(bool forceRefresh) {
  Promise<std::string> promise;
  Future<std::string> future = promise.GetFuture();
  scheduler_(
      [this, promise, forceRefresh]() mutable { promise.Complete(ReadOrMakeToken(forceRefresh)); });
  return future;
}

std::string DesktopInstallations::ReadOrMakeToken(bool forceRefresh) {
  std::string token;
  if (!forceRefresh && !file_.empty()) {
    std::ifstream in(file_);
    std::getline(in, token);
  }
  // A missing file, an empty path or a forced refresh leaves the token empty, so it fails the
  // length test and a new one is made.
  if (token.size() == 32 && token.find_first_not_of("0123456789abcdef") == std::string::npos)
    return token;
  std::random_device random;
  // Four 32-bit draws, each padded to 8 digits, give the 32 digits tested above.
  token = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  if (!file_.empty()) {
    if (!Engine::FileSystem::WriteAllBytes(file_, token + '\n'))
      Engine::Log::Warning("Cannot keep the installation token in {}", file_.string());
  }
  return token;
}

}  // namespace Platform::Firebase
