// The cut states themselves: a writer that skips a sync must show a state that loses its save,
// and the careful one never may, or the replay of the game's saves would prove nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PowerCut.h"

namespace {

namespace fs = std::filesystem;
using Kind = Engine::FileOperation::Kind;

struct Writer {
  const char* name;
  bool syncFile;
  bool syncFolder;
  bool durable;  // every state after the save returned holds the new bytes
};

class PowerCutModelTest : public ::testing::TestWithParam<Writer> {};

TEST_P(PowerCutModelTest, OnlyTheCarefulWriterKeepsEveryReturnedSave) {
  const fs::path root =
      fs::temp_directory_path() / ("dt-powercut-model-" + std::to_string(::getpid()));
  fs::create_directories(root);
  std::ofstream(root / "f") << "old";
  const Writer& writer = GetParam();
  {
    PowerCut::Recording recording(root);
    const auto record = [&](Kind kind, const char* path, const char* target = "",
                            std::string bytes = "") {
      recording.Record({kind, root / path, *target ? root / target : fs::path(), bytes, 0});
    };
    record(Kind::Create, "f.tmp");
    record(Kind::Write, "f.tmp", "", "new bytes");
    if (writer.syncFile) record(Kind::Sync, "f.tmp");
    record(Kind::Rename, "f.tmp", "f");
    if (writer.syncFolder) record(Kind::SyncFolder, ".");
    recording.MarkSaveDone();
    recording.Stop();

    std::vector<std::string> seen;
    bool lost = false;
    PowerCut::ForEachCutState(recording, [&](const PowerCut::CutState& state) {
      const auto it = state.image.files.find("f");
      const std::string f = it == state.image.files.end() ? "(none)" : it->second;
      if (f != "old" && f != "new bytes") seen.push_back(f);
      // Before the save returned, the old or the new bytes; afterwards the new ones.
      if (state.savesDone > 0 ? f != "new bytes" : f != "old" && f != "new bytes") lost = true;
      return true;
    });
    EXPECT_EQ(lost, !writer.durable);
    if (!writer.syncFile) {
      EXPECT_FALSE(seen.empty()) << "a torn or empty file must be among them";
    }
  }
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Writers, PowerCutModelTest,
                         ::testing::Values(Writer{"Careful", true, true, true},
                                           Writer{"NoFileSync", false, true, false},
                                           Writer{"NoFolderSync", true, false, false},
                                           Writer{"NoSyncAtAll", false, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
