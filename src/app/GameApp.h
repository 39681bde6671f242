#pragma once
// Owns the long-lived engine services of one run and drives the frame loop until quit.
#include <memory>

#include "app/CommandLine.h"
#include "app/IdleStepper.h"

namespace Engine {
class World;
}

namespace App {

class BridgeChannel;

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs `app` to its end and returns the process exit code. In the browser the page drives
  // the frames after this returns, so the app is handed over rather than lent.
  static int Run(std::unique_ptr<GameApp> app);

 private:
  struct Services;
  bool Start();
  // The dispatcher, the services' desktop client and the analytics gateway.
  void StartPlatform(Engine::World& world);
  void Shutdown();
  // One frame of the free-running loop; false once the run should end.
  bool Frame();
  // After the last frame: the orderly shut-down.
  void Finish();

  Options options_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<BridgeChannel> channel_;
  IdleStepper idle_;
  // Whether frames at rest may skip their step (a window or a page on the real clock, without the
  // bridge, whose commands count frames).
  bool mayIdle_ = false;
  long long frames_ = 0;
};

}  // namespace App
