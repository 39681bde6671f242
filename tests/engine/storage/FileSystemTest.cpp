/*
 * Runs the file helpers against a temporary folder and compares what they return, what they leave
 * on disk and what they log. The first tests cover whole-file writes, reads and folder creation,
 * including the failures. The last two install a recorder that turns the reported operations into
 * lines of text, so the order of writes, syncs and renames can be checked as a list. That recorder
 * is set through a static call, so it must be put back when its test ends.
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

// Writes with a plain stream, so a test can set up a file without the code it is testing. The
// stream is a temporary and closes at the end of the statement, so the bytes are on disk when this
// returns.
void WriteRaw(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(FileSystemTest, WriteAllBytesReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto path = folder / "data.bin";
  // The length is given because the literal holds a zero byte; without it the string would end
  // after "a".
  const std::string binary("a\0b\xff\n", 5);
  // 37 bytes first, then 5, so a write that failed to shorten the file would leave a tail for the
  // read to show.
  ASSERT_TRUE(FileSystem::WriteAllBytes(path, "first version, longer than the second"));
  ASSERT_TRUE(FileSystem::WriteAllBytes(path, binary));
  EXPECT_EQ(FileSystem::ReadAllBytes(path), binary);
  EXPECT_THAT(folder.FileNames(), ElementsAre("data.bin"));
}

TEST(FileSystemTest, WriteAllBytesOfNothingMakesAnEmptyFile) {
  TempFolder folder;
  ASSERT_TRUE(FileSystem::WriteAllBytes(folder / "empty", ""));
  EXPECT_TRUE(FileSystem::FileExists(folder / "empty"));
  // An empty file reads as an empty string, which differs from the nullopt of a missing one.
  EXPECT_EQ(FileSystem::ReadAllBytes(folder / "empty"), "");
}

TEST(FileSystemTest, FailedWriteIsLoggedAndKeepsNothingBehind) {
  TempFolder folder;
  LogCapture log;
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
  // The target is a folder with something in it, which a file cannot be renamed over.
  std::filesystem::create_directories(path / "occupied");
  LogCapture log;
  EXPECT_FALSE(FileSystem::WriteAllBytes(path, "bytes"));
  EXPECT_TRUE(std::filesystem::is_directory(path / "occupied"));
  // The temporary stood beside the target, so its absence here shows that the failed write removed
  // it.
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
  EXPECT_EQ(FileSystem::ReadAllBytes(folder.Path()), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Cannot read '" + folder.Path().string() + "': it is a folder"));
}

TEST(FileSystemTest, CreateDirectoriesMakesParentsAndRefusesAFileInTheWay) {
  TempFolder folder;
  EXPECT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
  EXPECT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c"));  // already there

  WriteRaw(folder / "file", "x");
  LogCapture log;
  EXPECT_FALSE(FileSystem::CreateDirectories(folder / "file"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Keeps each step as "kind path [target] [offset:bytes]", paths relative to one folder.
class StepList : public FileOperationRecorder {
 public:
  // Recording starts at construction, so folders a test makes beforehand through the standard
  // library stay out of the list. The recorder before it is remembered, and nested lists must end
  // in reverse order.
  explicit StepList(std::filesystem::path root) : root_(std::move(root)) {
    previous_ = FileSystem::SetRecorder(this);
  }
  ~StepList() override { FileSystem::SetRecorder(previous_); }
  void Record(const FileOperation& op) override {
    // Indexed by the numeric value of the kind, so the names must keep the order of
    // FileOperation::Kind, and a new kind needs its name at the same position.
    static constexpr const char* kNames[] = {"create",      "write",  "sync",         "rename",
                                             "sync-folder", "remove", "create-folder"};
    std::string step = std::string(kNames[static_cast<int>(op.kind)]) + " " + Relative(op.path);
    if (!op.target.empty()) step += " " + Relative(op.target);
    if (op.kind == FileOperation::Kind::Write)
      step += " " + std::to_string(op.offset) + ":" + op.bytes;
    steps.push_back(step);
  }
  std::vector<std::string> steps;

 private:
  // Works on the text of the path alone, so it also serves a file already renamed or removed. The
  // root itself comes out as ".".
  std::string Relative(const std::filesystem::path& path) const {
    return path.lexically_relative(root_).string();
  }
  std::filesystem::path root_;
  FileOperationRecorder* previous_;
};

// The order is what protects the data in a crash: content synced before the rename means the final
// name never refers to half-written bytes, and syncing the folder afterwards makes the rename
// itself last.
TEST(FileSystemTest, AWriteIsSyncedBeforeItsRenameAndTheFolderAfterIt) {
  TempFolder folder;
  StepList recorded(folder.Path());
  ASSERT_TRUE(FileSystem::WriteAllBytes(folder / "data.bin", "bytes"));
  EXPECT_THAT(recorded.steps,
              ElementsAre("create data.bin.tmp", "write data.bin.tmp 0:bytes", "sync data.bin.tmp",
                          "rename data.bin.tmp data.bin", "sync-folder ."));
}

TEST(FileSystemTest, EveryNewFolderIsSyncedIntoTheFolderAboveIt) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "a");
  StepList recorded(folder.Path());
  // "a" exists already, so only b and c are made, each synced through its parent before the next
  // one. The trailing slash must not add a step.
  ASSERT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c/"));
  EXPECT_THAT(recorded.steps, ElementsAre("create-folder a/b", "sync-folder a",
                                          "create-folder a/b/c", "sync-folder a/b"));
  recorded.steps.clear();
  ASSERT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c"));
  EXPECT_TRUE(recorded.steps.empty());  // nothing to make, nothing to sync
}

}  // namespace
}  // namespace Engine
