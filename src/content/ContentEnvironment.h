#pragma once
// What the content code needs from the platform: the app's version name, its private data
// folder, the installed package's resources and whether this is an authoring build that may
// write picture data. The app registers one live environment; tests register their own.
#include <filesystem>
#include <string>

namespace Engine {
class Resources;
}

class ContentEnvironment {
 public:
  // The version name of this build (the project's version).
  static std::string BuildVersion();

  std::string appVersion = BuildVersion();
  std::filesystem::path dataFolder;
  const Engine::Resources* resources = nullptr;
  bool authoringBuild = false;
  // An authoring run's content folder (`--authoring DIR`): where the stage maker saves designer
  // stages beside the package. Empty otherwise.
  std::filesystem::path authoringFolder;

  ContentEnvironment() = default;
  ContentEnvironment(std::filesystem::path folder, const Engine::Resources* packaged)
      : dataFolder(std::move(folder)), resources(packaged) {}
  ~ContentEnvironment();
  ContentEnvironment(const ContentEnvironment&) = delete;
  ContentEnvironment& operator=(const ContentEnvironment&) = delete;

  // The live environment, or null when none is registered.
  static ContentEnvironment* Current();
  // Registers this one until it is destroyed or ClearCurrent is called.
  void MakeCurrent();
  static void ClearCurrent();
};
