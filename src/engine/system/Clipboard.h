#pragma once
// The system clipboard while SDL's video is up; without it (headless runs, tests) a clipboard of
// this process only.
#include <string>

#include "engine/core/World.h"

namespace Engine {

class Clipboard final : public WorldService {
 public:
  explicit Clipboard(World&) {}
  static Clipboard& Of(World& world) { return world.Service<Clipboard>(); }

  // False, with a warning, when the system refused the text.
  bool SetText(const std::string& text);
  std::string GetText() const;
  bool UsesSystemClipboard() const;

 private:
  std::string text_;
};

}  // namespace Engine
