/*
 * Checks how the folder for saved data is chosen: an override wins and is created with its
 * parents, one that cannot be used gives no DataFolder and an error, and without one SDL's
 * preference path is taken. The tests work inside a TempFolder, the last by pointing XDG_DATA_HOME
 * at it.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using Testing::TempFolder;

TEST(DataFolderTest, TheOverrideIsCreatedWhenMissing) {
  TempFolder folder;
  const auto wanted = folder / "nested" / "data";
  std::optional<DataFolder> data = DataFolder::Resolve(wanted);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Path(), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  EXPECT_EQ(data->File("settings.dat"), wanted / "settings.dat");
}

TEST(DataFolderTest, AnUnusableOverrideIsAClearError) {
  TempFolder folder;
  std::ofstream(folder / "file") << "in the way";
  LogCapture log;
  EXPECT_FALSE(DataFolder::Resolve(folder / "file"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The data folder '" + (folder / "file").string() +
                                                "' given with --data-dir cannot be used"));
}

TEST(DataFolderTest, WithoutOverrideItIsSdlsPreferencePath) {
  TempFolder folder;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer getenv returned; afterwards `previous` only
  // tells whether the variable was set.
  const std::string saved = previous ? previous : "";
  ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  std::optional<DataFolder> data = DataFolder::Resolve({});
  if (previous)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  // Comes after the variable is restored, since a failing ASSERT leaves the test at once.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Path(), folder / "Quarv" / "DoubleTake");
  EXPECT_TRUE(std::filesystem::is_directory(data->Path()));
}

}  // namespace
}  // namespace Engine
