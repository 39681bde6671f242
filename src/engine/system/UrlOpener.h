#pragma once
// Opens web pages, store and app links and mail links with the system. Headless runs only log
// them. The URL goes to the system as one argument, never through a shell.
#include <string>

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

 private:
  bool headless_ = false;
  std::string lastUrl_;
  int count_ = 0;
};

}  // namespace Engine
