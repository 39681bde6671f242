/*
 * Checks the frame-rate and memory read-outs and the system counters behind them. The read-out
 * tests step a world whose virtual clock advances by a fixed amount, so a number of steps stands
 * for an exact time and nobody has to wait. The counter tests write small files in the Linux /proc
 * format and let the counters read those instead of the real ones. ProfileCounter joins both
 * sides, as its report combines processor load and available memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "diagnostics/DebugInfoScript.h"
#include "diagnostics/ProfileCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "platform/device/PerformanceCounters.h"

namespace {

using Pellion::Helper::DebugInfoScript;

TEST(DebugInfoScriptTest, TheReadoutCountsFramesOverPeriodsOfGameTime) {
  struct Case {
    float timeScale;
    float expected;
  };
  // Frames are counted per second of game time. At time scale 3 a frame covers 3/60 of a second,
  // so 60 frames a second read as 60 / 3 = 20.
  for (const Case c : {Case{1, 60}, Case{3, 20}}) {
    Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
    world.GetTime().SetTimeScale(c.timeScale);
    Engine::GameObject& object = world.CreateObject("Debug");
    auto& text = object.AddComponent<Engine::Text>();
    auto& info = object.AddComponent<DebugInfoScript>();
    info.fps = &text;
    world.Step();
    info.ToggleFPS(true);
    EXPECT_EQ(text.GetText(), "");
    // Ten frames are 0.17 seconds of game time at scale 1 and 0.5 at scale 3, too short for a
    // period to end in either case.
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_EQ(text.GetText(), "FPS: 0") << "0 until the first period has ended";
    for (int i = 0; i < 120; ++i) world.Step();
    // The tolerance of 5 % allows for a period ending on a whole frame, slightly after its nominal
    // length.
    EXPECT_NEAR(info.m_lastFramerate, c.expected, c.expected * 0.05f)
        << "time scale " << c.timeScale;
    EXPECT_EQ(text.GetText(), fmt::format("FPS: {}", info.m_lastFramerate));
    info.ToggleFPS(false);
    const int frames = info.m_frameCounter;
    world.Step();
    EXPECT_EQ(info.m_frameCounter, frames) << "nothing is counted with the read-out off";
  }
}

TEST(DebugInfoScriptTest, FastForwardStepsThroughOneThreeFiveSevenAndTheMenuSwitches) {
  Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
  Engine::GameObject& object = world.CreateObject("Debug");
  auto& info = object.AddComponent<DebugInfoScript>();
  Engine::GameObject& menu = world.CreateObject("Menu");
  info.debugMenu = &menu;
  std::vector<float> scales;
  for (int i = 0; i < 4; ++i) {
    // The argument alternates to show that it has no influence: a call moves on to the next speed,
    // and after 7 comes 1 again.
    info.ToggleFastForward(i % 2 == 0);
    scales.push_back(world.GetTime().TimeScale());
  }
  EXPECT_EQ(scales, (std::vector<float>{3, 5, 7, 1}));
  info.ToggleMenu(false);
  EXPECT_FALSE(menu.ActiveSelf());
  info.ToggleMenu(true);
  EXPECT_TRUE(menu.ActiveSelf());
}

TEST(ProfileCounterTest, TheLabelIsSizedFromTheScreenHeight) {
  // The label takes 2 % of the height, cut to a whole number: 38.4 gives 38 and 21.6 gives 21. The
  // font size is a thirtieth: 1920 / 30 = 64 and 1080 / 30 = 36.
  EXPECT_EQ(Pellion::ProfileCounter::LabelHeight(1920), 38);
  EXPECT_EQ(Pellion::ProfileCounter::LabelFontSize(1920), 64);
  EXPECT_EQ(Pellion::ProfileCounter::LabelHeight(1080), 21);
  EXPECT_EQ(Pellion::ProfileCounter::LabelFontSize(1080), 36);
}

TEST(ProfileCounterTest, FrameTimeIsAnAverageOfRealTimeAndTheReportWaitsASecond) {
  Engine::World world(std::make_unique<Engine::VirtualClock>(0.02));
  world.GetTime().SetTimeScale(3);  // real frame time is what counts
  Engine::GameObject& root = world.Instantiate(Pellion::BuildProfileCounter);
  auto* counter = root.GetComponent<Pellion::ProfileCounter>();
  ASSERT_NE(counter, nullptr);
  // The average moves towards the real frame time step by step, so it needs many frames to settle
  // at 0.02. Measured in game time it would settle at 0.06.
  for (int i = 0; i < 200; ++i) world.Step();
  EXPECT_NEAR(counter->deltaTime, 0.02f, 0.001f);
  EXPECT_EQ(counter->label->GetText(), "20.0 ms (50 fps)");

  Engine::LogCapture log;
  counter->LogMemoryUsage();
  // 45 frames are 0.9 seconds of real time, and the 10 after them bring it to 1.1. In game time
  // the second would have passed after 17 frames, so the silence here also shows which clock is
  // used.
  for (int i = 0; i < 45; ++i) world.Step();
  EXPECT_TRUE(log.Lines().empty()) << "still sampling";
  for (int i = 0; i < 10; ++i) world.Step();
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match just at the start, which makes this a test for
  // the prefix.
  EXPECT_EQ(lines[0].text.rfind("> cpu: ", 0), 0u) << lines[0].text;
  // Not all systems offer these counters, so the parts of the line that depend on them are checked
  // just where they are available.
  if (Platform::ProcessorTimeCounter().Available()) {
    EXPECT_NE(lines[0].text.find("%, ram: "), std::string::npos) << lines[0].text;
  }
  if (Platform::AvailableMemoryCounter().Available()) {
    EXPECT_EQ(lines[0].text.substr(lines[0].text.size() - 2), "MB") << lines[0].text;
  }
}

class PerformanceCountersTest : public ::testing::Test {
 protected:
  PerformanceCountersTest() {
    std::random_device random;
    // The process id and a random number keep test runs going on at the same time from sharing a
    // file.
    file = std::filesystem::temp_directory_path() /
           fmt::format("dt-counters-{}-{:08x}", ::getpid(), random());
  }
  ~PerformanceCountersTest() override { std::filesystem::remove(file); }
  // The stream is a temporary that closes at the end of the statement, so the new text is in the
  // file before a counter reads it.
  void Write(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }
  std::filesystem::path file;
};

TEST_F(PerformanceCountersTest, ProcessorLoadIsTheBusyShareBetweenTwoReadings) {
  // user nice system idle iowait irq softirq steal
  Write("cpu  100 0 100 700 100 0 0 0\ncpu0 1 2 3 4\n");
  Platform::ProcessorTimeCounter counter(file);
  ASSERT_TRUE(counter.Available());
  EXPECT_EQ(counter.NextValue(), 0) << "the first reading has nothing to compare with";
  Write("cpu  150 0 150 750 150 0 0 0\n");  // +100 busy of +200 ticks
  // Waiting for input counts as idle. Idle and iowait grow by 50 each, user and system by 50 each,
  // so 100 of 200 ticks were busy.
  EXPECT_FLOAT_EQ(counter.NextValue(), 50);
  Write("cpu  150 0 150 750 150 0 0 0\n");
  // The total has not moved, so the share would be a division by zero; the answer is 0 instead.
  EXPECT_EQ(counter.NextValue(), 0) << "no ticks passed";

  for (const char* bad : {"", "intr 5\n", "cpu 1 2\n"})
    EXPECT_FALSE(Platform::ProcessorTimeCounter::ParseStat(bad)) << bad;
  EXPECT_FALSE(Platform::ProcessorTimeCounter(file / "missing").Available());
}

TEST_F(PerformanceCountersTest, FreeMemoryIsMemAvailableInMebibytes) {
  Write("MemTotal:       16000000 kB\nMemFree:  1000 kB\nMemAvailable:    2097152 kB\n");
  // The file counts in kB: 2097152 / 1024 = 2048. The much smaller MemFree value is not used, and
  // it doesn't fill in when MemAvailable is missing, as the next check shows.
  EXPECT_FLOAT_EQ(*Platform::AvailableMemoryCounter(file).NextValue(), 2048);
  EXPECT_FALSE(Platform::AvailableMemoryCounter::ParseMeminfo("MemFree: 10 kB\n"));
  EXPECT_FALSE(Platform::AvailableMemoryCounter(file / "missing").NextValue());
}

}  // namespace
