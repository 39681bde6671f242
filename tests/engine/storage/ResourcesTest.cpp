/*
 * Checks how resource names without extensions are turned into files below a root folder, and how
 * those files are read. The fixture fills a temporary root with one or more files of each kind,
 * plus entries meant to mislead a lookup: a folder with a file's extension, two files sharing a
 * name and a file just outside the root. The tests then cover resolving, loading, the exact log
 * lines, refused paths and mounted names. Two tests at the end use no fixture, since they need a
 * package layout and an empty root.
 */
#include "engine/storage/Resources.h"

#include <SDL_rwops.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using Testing::TempFolder;

class ResourcesTest : public ::testing::Test {
 protected:
  // The resources object is built before its folder exists; the first Put creates it. The tests
  // therefore rely on lookups going to the disk when they are made, not on a listing taken at
  // construction.
  ResourcesTest() : root_(folder_ / "resources"), resources_(root_) {
    Put("texts/hello.txt", "hello");
    Put("stages/1/data.json", R"({"id":1})");
    // Two text files share one name, so resolving "both" shows that .txt is tried before .json.
    Put("both.txt", "txt wins");
    Put("both.json", "json loses");
    Put("images/picture.png", std::string("\x89PNG\0\x01", 6));
    Put("images/photo.jpeg", "jpeg");
    Put("atlases/ui.atlas", "atlas");
    Put("audio/tap.wav", "wav");
    // Begins with two dots but is an ordinary name, so a check for a leading ".." alone would
    // refuse it wrongly.
    Put("..notes.txt", "a name that starts with dots");
    Put("database.db", "sqlite bytes");
    std::filesystem::create_directories(root_ / "folder.txt");
    // Lies beside the root under a text extension, so "../outside" would find a real file if it
    // were let through.
    std::ofstream(folder_ / "outside.txt") << "secret";
  }
  // Makes the parent folders first, because a stream does not create them and would fail without a
  // word.
  void Put(const std::string& relative, const std::string& bytes) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Full(const std::string& relative) const { return (root_ / relative).string(); }

  // Members are built in this order: the root path needs the folder, and the resources need the
  // root path.
  TempFolder folder_;
  std::filesystem::path root_;
  Resources resources_;
};

TEST_F(ResourcesTest, PathsResolveByTheExtensionsOfTheirKind) {
  struct Case {
    std::string path;
    ResourceKind kind;
    std::optional<std::string> file;  // relative to the root; nullopt = not found
  };
  const Case cases[] = {
      {"texts/hello", ResourceKind::Text, "texts/hello.txt"},
      {"stages/1/data", ResourceKind::Text, "stages/1/data.json"},
      {"both", ResourceKind::Text, "both.txt"},
      {"images/picture", ResourceKind::Image, "images/picture.png"},
      {"images/photo", ResourceKind::Image, "images/photo.jpeg"},
      {"atlases/ui", ResourceKind::Atlas, "atlases/ui.atlas"},
      {"audio/tap", ResourceKind::Audio, "audio/tap.wav"},
      {"..notes", ResourceKind::Text, "..notes.txt"},
      {"images/picture", ResourceKind::Text, std::nullopt},   // another kind's file
      {"texts/hello.txt", ResourceKind::Text, std::nullopt},  // paths carry no extension
      {"folder", ResourceKind::Text, std::nullopt},           // a folder is not a resource
      {"texts/missing", ResourceKind::Text, std::nullopt},
  };
  LogCapture log;
  for (const Case& c : cases) {
    // The table holds paths relative to the root, while Resolve answers with the root in front, so
    // found cases are widened before comparing.
    std::optional<std::string> expected;
    if (c.file) expected = Full(*c.file);
    EXPECT_EQ(resources_.Resolve(c.path, c.kind), expected) << c.path;
    EXPECT_EQ(resources_.Exists(c.path, c.kind), c.file.has_value()) << c.path;
  }
  EXPECT_TRUE(log.Lines().empty());  // lookups are queries, not failures
}

TEST_F(ResourcesTest, LoadsReadTheWholeFile) {
  EXPECT_EQ(resources_.LoadText("stages/1/data"), R"({"id":1})");
  EXPECT_EQ(resources_.LoadBytes("images/picture", ResourceKind::Image),
            std::string("\x89PNG\0\x01", 6));
  EXPECT_EQ(resources_.ReadPackageFile("database.db"), "sqlite bytes");
  EXPECT_EQ(resources_.PackagePath(), root_);

  Resources::OpenFile stream = resources_.OpenResource("audio/tap", ResourceKind::Audio);
  ASSERT_TRUE(stream);
  // Three bytes, the length of "wav". The assertion above stops the test first if the stream is
  // null.
  EXPECT_EQ(SDL_RWsize(stream.get()), 3);
}

TEST_F(ResourcesTest, MissingResourcesAreWarnedAbout) {
  LogCapture log;
  EXPECT_EQ(resources_.LoadText("texts/missing"), std::nullopt);
  // This name exists as a text, so the warning shows that the kind takes part in the lookup.
  EXPECT_EQ(resources_.LoadBytes("texts/hello", ResourceKind::Audio), std::nullopt);
  // Package files are named in full: "database" is not completed to the database.db that is there.
  EXPECT_EQ(resources_.ReadPackageFile("database"), std::nullopt);
  EXPECT_FALSE(resources_.OpenResource("nothing", ResourceKind::Image));
  const std::string root = root_.string();
  // Comparing the whole list fixes the number and order of the warnings as well as their wording.
  EXPECT_EQ(log.Lines(),
            (std::vector<LogLine>{
                {LogLevel::Warning, "Resource 'texts/missing' (text) not found in '" + root + "'"},
                {LogLevel::Warning, "Resource 'texts/hello' (audio) not found in '" + root + "'"},
                {LogLevel::Warning, "Package file 'database' not found in '" + root + "'"},
                {LogLevel::Warning, "Resource 'nothing' (image) not found in '" + root + "'"},
            }));
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  // "texts/../hello" would end up inside the root again and is still refused, so a parent step is
  // enough by itself. The last entry needs its length of 13 to keep the zero byte, at which a C
  // file call would cut the name.
  const std::string escapes[] = {
      "../outside",
      "texts/../../outside",
      "texts/../hello",
      "..",
      "/etc/passwd",
      "..\\outside",
      "C:/outside",
      "",
      std::string("texts/hello\0x", 13),
  };
  for (const std::string& path : escapes) {
    // A fresh capture for each path, so the count below belongs to that path alone.
    LogCapture log;
    EXPECT_FALSE(Resources::IsSafeRelativePath(path)) << path;
    EXPECT_EQ(resources_.LoadText(path), std::nullopt) << path;
    EXPECT_EQ(resources_.Resolve(path, ResourceKind::Text), std::nullopt) << path;
    // With the extension added, ".." becomes "...txt" and the empty path becomes ".txt". These are
    // plain names with no file behind them, so nullopt is expected for them too.
    EXPECT_EQ(resources_.ReadPackageFile(path + ".txt"), std::nullopt) << path;
    const std::string refusal =
        "Resource path '" + path + "' is refused: it must stay inside the resources folder";
    EXPECT_TRUE(log.Contains(LogLevel::Error, refusal)) << path;
    // Three lookups were made above, so a load that logged its refusal twice would break the
    // count.
    EXPECT_EQ(log.Lines().size(), 3u) << path;  // a refusal, not also a "not found"
  }
}

TEST_F(ResourcesTest, AMountedNameReadsFromItsOwnFolder) {
  // Outside the root, so these files can be reached only through the mount.
  const std::filesystem::path made = folder_ / "data" / "made";
  std::filesystem::create_directories(made / "stage");
  std::ofstream(made / "stage" / "data.json") << "made";
  // The same path below the root with other content, so the text read tells which folder answered.
  Put("Made/stage/data.json", "packaged");
  Put("Madex/stage/data.json", "packaged beside");
  resources_.Mount("Made", made);
  struct Case {
    const char* path;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"Made/stage/data", "made"},              // the mount, not the root
      {"Madex/stage/data", "packaged beside"},  // only the whole first name is mounted
      {"texts/hello", "hello"},                 // everything else reads from the root
      {"Made/stage/missing", std::nullopt},     // no fall-back to the root's copy
      {"Made/../outside", std::nullopt},        // refused like any path that leaves
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(resources_.LoadText(c.path), c.text) << c.path;
  }
}

// A package has two bases: resource names are looked up below its Resources folder, while package
// files and PackagePath start at the package folder itself.
TEST(ResourcesPackageTest, APackageReadsResourcesFromItsResourcesFolderAndFilesFromItself) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Resources" / "StageData");
  std::filesystem::create_directories(folder.Path() / "assets");
  std::ofstream(folder.Path() / "Resources" / "StageData" / "meadow_Data.json") << "{}";
  std::ofstream(folder.Path() / "assets" / "database.db") << "db";
  const Resources package = Resources::ForPackage(folder.Path());
  EXPECT_EQ(package.LoadText("StageData/meadow_Data"), "{}");
  EXPECT_EQ(package.ReadPackageFile("assets/database.db"), "db");
  EXPECT_EQ(package.PackagePath(), folder.Path());
  LogCapture log;
  EXPECT_EQ(package.LoadText("assets/database"), std::nullopt) << "package files are not resources";
}

TEST(ResourcesEmptyRootTest, AnEmptyRootReadsRelativeToTheWorkingFolder) {
  TempFolder folder;
  const auto previous = std::filesystem::current_path();
  // The working folder belongs to the whole process. It is put back on the last line, before the
  // temporary folder goes away, and the checks between are EXPECTs so that a failure still reaches
  // that line.
  std::filesystem::current_path(folder.Path());
  std::ofstream("note.txt") << "relative";
  Resources resources("");
  // The result is the bare file name, with no "./" or absolute folder in front.
  EXPECT_EQ(resources.Resolve("note", ResourceKind::Text), "note.txt");
  EXPECT_EQ(resources.LoadText("note"), "relative");
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace Engine
