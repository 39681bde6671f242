/*
 * Runs the same table of generators through two checks: two runs into separate folders must give
 * the same file list and bytes, and an unwritable target must give false plus a prefixed message
 * on stderr.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AssetGenerators.h"
#include "AssetTestSupport.h"

namespace StageGenAssetsTest {
namespace {

using Generator = bool (*)(const std::filesystem::path&);
const Generator kGenerators[] = {StageGen::GenerateSounds, StageGen::GenerateUiArt,
                                 StageGen::GenerateTutorialClips, StageGen::CopyFont};

TEST(DeterminismTest, TwoRunsWriteTheSameBytes) {
  ScratchDir first, second;
  for (Generator generate : kGenerators) {
    ASSERT_TRUE(generate(first.Path()));
    ASSERT_TRUE(generate(second.Path()));
  }
  const auto files = ListFiles(first.Path());
  ASSERT_EQ(files, ListFiles(second.Path()));
  // Keeps the comparison from passing on two empty or nearly empty folders.
  ASSERT_GE(files.size(), 20u);
  for (const auto& file : files) {
    EXPECT_EQ(ReadBytes(first.Path() / file), ReadBytes(second.Path() / file)) << file;
  }
}

TEST(DeterminismTest, EachGeneratorReportsAFolderItCannotWrite) {
  ScratchDir dir;
  const auto blocker = dir.Path() / "blocker";
  // A regular file in the parent's place makes creating the folder below it fail.
  std::ofstream(blocker) << "a file where a folder should go";
  for (Generator generate : kGenerators) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(generate(blocker / "Resources"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("stagegen: "), std::string::npos);
  }
}

}  // namespace
}  // namespace StageGenAssetsTest
