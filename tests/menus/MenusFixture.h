#pragma once
// A run of the game's audio and settings on a virtual clock: packaged sounds in a temporary
// folder, silent audio, and a settings store kept in a file there, so a test can restart the run
// and see what persisted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "menus/AudioManager.h"

namespace Testing {

class MenusTest : public ::testing::Test {
 protected:
  MenusTest() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              fmt::format("dt-menus-{}-{:08x}", ::getpid(), random());
    for (const char* clip : {"Sounds/Bgm/THEME_MUSIC_1.wav", "Sounds/Bgm/THEME_MUSIC_2.wav",
                             "Sounds/Sfx/sfx_button_tap.wav", "Sounds/Sfx/OBJ_FIND_2.wav"}) {
      const auto file = folder_ / "Resources" / clip;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << "RIFF";  // silent audio only checks it exists
    }
    resources = std::make_unique<Engine::Resources>(folder_ / "Resources");
    Begin();
  }
  ~MenusTest() override {
    End();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Quits and starts the game again on the same data.
  void Restart() {
    End();
    Begin();
  }

  Engine::Audio& Audio() { return Engine::Audio::Of(*world); }
  Engine::GameObject& Object(const char* name) { return world->CreateObject(name); }
  void Steps(int n = 1) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  float StoredOnDisk(const char* key) {
    Engine::SettingsStore fresh(SettingsFile());
    return fresh.GetFloat(key, -99);
  }
  std::filesystem::path SettingsFile() const { return folder_ / "settings.dat"; }

  Engine::LogCapture log;
  std::unique_ptr<Engine::Resources> resources;
  std::unique_ptr<Engine::SettingsStore> store;
  std::unique_ptr<Engine::World> world;

 private:
  void Begin() {
    AudioManager::ResetForNewRun();
    store = std::make_unique<Engine::SettingsStore>(SettingsFile());
    store->MakeCurrent();
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(1.0 / 60));
    Engine::Audio::Of(*world).Open({.silent = true}, resources.get());
  }
  void End() {
    world.reset();
    Engine::SettingsStore::ClearCurrent();
    store.reset();
    AudioManager::ResetForNewRun();
  }

  std::filesystem::path folder_;
};

}  // namespace Testing
