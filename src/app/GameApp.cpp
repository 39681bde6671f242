#include "app/GameApp.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "app/PreviewWindow.h"
#include "app/SceneCatalog.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"

namespace App {

namespace {
// Set from the signal handler; the loop ends after the frame in progress, saving as it goes.
std::atomic<bool> g_stopSignal{false};
extern "C" void OnStopSignal(int) {
  g_stopSignal = true;
}
}  // namespace

struct GameApp::Services {
  std::optional<Engine::DataFolder> dataFolder;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::Resources> resources;
  std::unique_ptr<Engine::World> world;
  std::unique_ptr<PreviewWindow> window;
  bool sdlStarted = false;
};

GameApp::GameApp(Options options)
    : options_(std::move(options)), services_(std::make_unique<Services>()) {}

GameApp::~GameApp() {
  Shutdown();
}

bool GameApp::Start() {
  Services& s = *services_;
  s.dataFolder = Engine::DataFolder::Resolve(options_.dataDir);
  if (!s.dataFolder) return false;
  Engine::Log::OpenFile((s.dataFolder->Path() / "log.txt").string());
  Engine::Log::Info("Double Take starting; data folder {}", s.dataFolder->Path().string());

  s.settings =
      std::make_unique<Engine::SettingsStore>(s.dataFolder->File(Engine::SettingsStore::kFileName));
  s.settings->MakeCurrent();

  const std::filesystem::path package = options_.resourcesDir.empty()
                                            ? Engine::Resources::DefaultPackage()
                                            : std::filesystem::path(options_.resourcesDir);
  s.resources = std::make_unique<Engine::Resources>(Engine::Resources::ForPackage(package));

  std::unique_ptr<Engine::FrameClock> clock;
  if (options_.fixedDt)
    clock = std::make_unique<Engine::VirtualClock>(*options_.fixedDt);
  else
    clock = std::make_unique<Engine::RealClock>();
  s.world = std::make_unique<Engine::World>(std::move(clock));
  s.world->GetTime().SetTargetFrameRate(60);
  RegisterScenes(*s.world);
  if (!s.world->HasScene(options_.scene)) {
    std::string known;
    for (const auto& name : s.world->RegisteredScenes())
      known += (known.empty() ? "" : ", ") + name;
    Engine::Log::Error("Unknown scene '{}'; known scenes: {}", options_.scene, known);
    return false;
  }

  if (!options_.headless) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Engine::Log::Error("Cannot start SDL video: {}", SDL_GetError());
      return false;
    }
    s.sdlStarted = true;
    s.window = PreviewWindow::Open(options_.width, options_.height);
    if (!s.window) return false;
    s.world->AddSystem(Engine::FramePhase::Input, [this] {
      if (!services_->window->PumpEvents()) services_->world->RequestQuit();
    });
    s.world->AddSystem(Engine::FramePhase::Present, [this] { services_->window->Present(); });
  }
  s.world->LoadScene(options_.scene);
  return true;
}

int GameApp::Run() {
  if (!Start()) return 1;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  Engine::World& world = *services_->world;
  long long frames = 0;
  while (!world.QuitRequested() && !g_stopSignal) {
    world.Step();
    ++frames;
    if (options_.frames && frames >= *options_.frames) world.RequestQuit();
    world.GetTime().Clock().WaitForNextFrame(world.GetTime().TargetFrameRate());
  }
  Engine::Log::Info("Double Take stopped after {} frames", frames);
  Shutdown();
  return 0;
}

void GameApp::Shutdown() {
  Services& s = *services_;
  // World first: screens may write settings while they are torn down; then the orderly-quit save.
  s.world.reset();
  if (s.settings) {
    if (s.settings->HasUnsavedChanges()) s.settings->Save();
    Engine::SettingsStore::ClearCurrent();
    s.settings.reset();
  }
  s.window.reset();
  if (s.sdlStarted) {
    SDL_Quit();
    s.sdlStarted = false;
  }
  Engine::Log::CloseFile();
}

}  // namespace App
