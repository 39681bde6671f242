#pragma once
// Opens web pages, store and app links and mail links with the system. Until the app says it
// runs windowed (SetHeadless(false)) addresses are only logged, so headless runs and tests never
// send anything off the machine. Every address asked for is remembered, in order. The URL goes
// to the system as one argument, never through a shell.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

class UrlOpener final : public WorldService {
 public:
  explicit UrlOpener(World&) {}
  static UrlOpener& Of(World& world) { return world.Service<UrlOpener>(); }

  void SetHeadless(bool headless) { headless_ = headless; }
  // False, with a warning, when the URL is empty or the system cannot open it.
  bool OpenUrl(const std::string& url);
  // The URL asked for last, opened or not.
  const std::string& LastUrl() const { return lastUrl_; }
  int OpenCount() const { return count_; }
  // Every non-empty URL asked for since the world started, opened or not.
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  bool headless_ = true;
  std::string lastUrl_;
  std::vector<std::string> opened_;
  int count_ = 0;
};

}  // namespace Engine
