/*
 * Exercises the file helpers on a real disk folder, looking at three things after a call: the
 * returned value, the names left in the folder and the captured log. Writing goes through a
 * temporary that is renamed over the target, so the tests look for leftovers as well as for the
 * right bytes. Failures are reported by return value and log, with a missing file on reading as
 * the quiet exception.
 */
#include "engine/storage/FileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::TempFolder;

// Sets up files without the helpers under test. The unnamed stream is closed at the end of the
// statement, so the bytes can be read back once this returns.
void WriteRaw(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(FileSystemTest, WriteAllBytesReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto path = folder / "data.bin";
  const std::string binary("a\0b\xff\n", 5);
  // 37 bytes are replaced by 5, so a write that overwrote in place without truncating would leave
  // a visible tail.
  ASSERT_TRUE(FileSystem::WriteAllBytes(path, "first version, longer than the second"));
  ASSERT_TRUE(FileSystem::WriteAllBytes(path, binary));
  EXPECT_EQ(FileSystem::ReadAllBytes(path), binary);
  EXPECT_THAT(folder.FileNames(), ElementsAre("data.bin"));
}

TEST(FileSystemTest, WriteAllBytesOfNothingMakesAnEmptyFile) {
  TempFolder folder;
  ASSERT_TRUE(FileSystem::WriteAllBytes(folder / "empty", ""));
  EXPECT_TRUE(FileSystem::FileExists(folder / "empty"));
  EXPECT_EQ(FileSystem::ReadAllBytes(folder / "empty"), "");
}

TEST(FileSystemTest, FailedWriteIsLoggedAndKeepsNothingBehind) {
  TempFolder folder;
  LogCapture log;
  // WriteAllBytes does not create parent folders, so the missing one makes the write fail before
  // any target exists.
  const auto path = folder / "missing-folder" / "data.bin";
  EXPECT_FALSE(FileSystem::WriteAllBytes(path, "bytes"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Writing '" + path.string() + "' failed; its previous content is kept"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing-folder"));
}

TEST(FileSystemTest, FailedRenameKeepsThePreviousContent) {
  TempFolder folder;
  // A folder in the way of the target makes the rename fail after the temporary was written.
  const auto path = folder / "target";
  std::filesystem::create_directories(path / "occupied");
  LogCapture log;
  EXPECT_FALSE(FileSystem::WriteAllBytes(path, "bytes"));
  EXPECT_TRUE(std::filesystem::is_directory(path / "occupied"));
  // Only the target remains: the temporary was removed after the failed rename.
  EXPECT_THAT(folder.FileNames(), ElementsAre("target"));
  EXPECT_FALSE(log.Lines().empty());
}

TEST(FileSystemTest, ReadOfAMissingFileIsSilent) {
  TempFolder folder;
  LogCapture log;
  EXPECT_EQ(FileSystem::ReadAllBytes(folder / "nothing"), std::nullopt);
  EXPECT_FALSE(FileSystem::FileExists(folder / "nothing"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(FileSystemTest, AFolderIsNeitherAFileNorReadable) {
  TempFolder folder;
  LogCapture log;
  EXPECT_FALSE(FileSystem::FileExists(folder.Path()));
  // Unlike a missing file, a folder under the name is worth a warning, though both read as
  // nullopt.
  EXPECT_EQ(FileSystem::ReadAllBytes(folder.Path()), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Cannot read '" + folder.Path().string() + "': it is a folder"));
}

TEST(FileSystemTest, CreateDirectoriesMakesParentsAndRefusesAFileInTheWay) {
  TempFolder folder;
  EXPECT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
  // std::filesystem::create_directories returns false when nothing had to be created; this helper
  // answers whether the folder is there, so a repeat must still give true.
  EXPECT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c"));  // already there

  WriteRaw(folder / "file", "x");
  LogCapture log;
  EXPECT_FALSE(FileSystem::CreateDirectories(folder / "file"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(FileSystemTest, ReplaceWithLinkOrCopyGivesTheTargetTheSourceBytes) {
  TempFolder folder;
  WriteRaw(folder / "source", "new bytes");
  WriteRaw(folder / "target", "old bytes");
  ASSERT_TRUE(FileSystem::ReplaceWithLinkOrCopy(folder / "source", folder / "target"));
  EXPECT_EQ(FileSystem::ReadAllBytes(folder / "target"), "new bytes");
  // Again while both names already are the same file: still no staging file left over.
  ASSERT_TRUE(FileSystem::ReplaceWithLinkOrCopy(folder / "source", folder / "target"));
  // POSIX rename does nothing, and reports success, when both names are links to one file. A
  // staging link would then stay in the folder unless it is removed separately.
  EXPECT_THAT(folder.FileNames(), ElementsAre("source", "target"));
}

}  // namespace
}  // namespace Engine
