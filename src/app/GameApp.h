#pragma once
// Owns the long-lived engine services of one run and drives the frame loop until quit.
#include <memory>

#include "app/CommandLine.h"

namespace Engine {
class World;
}

namespace App {

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Returns the process exit code.
  int Run();

 private:
  struct Services;
  bool Start();
  // The dispatcher, the services' desktop client and the analytics gateway.
  void StartPlatform(Engine::World& world);
  void Shutdown();

  Options options_;
  std::unique_ptr<Services> services_;
};

}  // namespace App
