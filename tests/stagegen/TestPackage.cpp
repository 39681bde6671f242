/*
 * Creates the temporary folders and packages used by the tests and deletes them after the run.
 * Every folder handed out by TempDir is recorded in one set, which a googletest environment walks
 * at the end.
 */
#include "TestPackage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

namespace StageGenTest {
namespace fs = std::filesystem;

namespace {

// A function-local static exists from its first use, whatever the order in which other files'
// statics are set up.
std::set<fs::path>& Created() {
  static std::set<fs::path> dirs;
  return dirs;
}

// Removes every temporary folder the tests made once the run is over.
class TempCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    std::error_code ec;
    // The error code overload does not throw, and a folder that a test has already removed is no
    // error.
    for (const fs::path& d : Created()) fs::remove_all(d, ec);
  }
};
// Runs during static initialisation, since environments must be registered before the tests start.
// Googletest takes ownership of the object.
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new TempCleanup);

}  // namespace

fs::path TempDir(const std::string& tag) {
  // The process id keeps test programs running at the same time out of each other's folders.
  const fs::path dir =
      fs::temp_directory_path() / ("stagegen_test_" + std::to_string(getpid()) + "_" + tag);
  fs::remove_all(dir);
  fs::create_directories(dir);
  Created().insert(dir);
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
  // Failure is returned in ok and error, so callers must test ok before using the files.
  p.ok = StageGen::GeneratePackage(p.options, p.report, p.error);
  return p;
}

const SmallPackage& Shared() {
  // Generated once per process. A failed result is kept as well and not tried again.
  static const SmallPackage shared = MakePackage("shared", 5, 2);
  return shared;
}

}  // namespace StageGenTest
