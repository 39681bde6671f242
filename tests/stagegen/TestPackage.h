#pragma once
// A small package generated once into a temporary folder, shared by the tests that read files.
#include <filesystem>
#include <string>

#include "Package.h"

namespace StageGenTest {

struct SmallPackage {
  std::filesystem::path root;
  StageGen::PackageOptions options;
  StageGen::PackageReport report;
  std::string error;
  bool ok = false;
};

// Main story of `mainStages` and `dailyStages` daily stages under a fresh temp folder `tag`.
SmallPackage MakePackage(const std::string& tag, int mainStages, int dailyStages,
                         uint64_t seed = StageGen::kDefaultSeed);
// The shared package: 5 main stages and 2 daily ones.
const SmallPackage& Shared();
std::filesystem::path TempDir(const std::string& tag);

}  // namespace StageGenTest
