#pragma once
// Desktop installations: a random token made on first use and kept in the data folder, handed out
// through a future completed by the desktop app's worker (see DesktopFirebaseApp).
#include <filesystem>
#include <functional>
#include <string>

#include "platform/firebase/Installations.h"

namespace Platform::Firebase {

class DesktopInstallations final : public Installations {
 public:
  static constexpr const char* kFileName = "installation_token.txt";
  // Runs a job on the app's worker at its next tick.
  using Scheduler = std::function<void(std::function<void()>)>;

  DesktopInstallations(std::filesystem::path file, Scheduler scheduler)
      : file_(std::move(file)), scheduler_(std::move(scheduler)) {}

  Future<std::string> GetToken(bool forceRefresh) override;

 private:
  // Worker thread only.
  std::string ReadOrMakeToken(bool forceRefresh);

  std::filesystem::path file_;
  Scheduler scheduler_;
};

}  // namespace Platform::Firebase
