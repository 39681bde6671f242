#include "TestPackage.h"

#include <unistd.h>

namespace StageGenTest {
namespace fs = std::filesystem;

fs::path TempDir(const std::string& tag) {
  const fs::path dir =
      fs::temp_directory_path() / ("stagegen_test_" + std::to_string(getpid()) + "_" + tag);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

SmallPackage MakePackage(const std::string& tag, int mainStages, int dailyStages, uint64_t seed) {
  SmallPackage p;
  p.root = TempDir(tag);
  p.options.resourcesDir = p.root / "Resources";
  p.options.databaseFile = p.root / "assets" / "database.db";
  p.options.mainStages = mainStages;
  p.options.dailyStages = dailyStages;
  p.options.seed = seed;
  p.ok = StageGen::GeneratePackage(p.options, p.report, p.error);
  return p;
}

const SmallPackage& Shared() {
  static const SmallPackage shared = MakePackage("shared", 5, 2);
  return shared;
}

}  // namespace StageGenTest
