// Timed sequences: waits end at the first frame at which their time has passed; sequences die
// with their owner and free their frames.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

// Counts how many guards are alive, to prove a dropped sequence freed its frame.
struct Guard {
  // The count goes down when the guard is destroyed. As a local of a sequence it lives in the
  // frame, so a count of zero means the frame is gone.
  explicit Guard(int& alive) : alive_(alive) { ++alive_; }
  ~Guard() { --alive_; }
  int& alive_;
};

class Host : public Component {
 public:
  std::optional<std::int64_t> resumedAt;
  int steps = 0;

  // The wait is taken by value and so lives in the sequence's own frame, which lets one method
  // serve timed waits and conditions alike.
  Coroutine WaitThenMark(WaitAwaiter wait) {
    co_await std::move(wait);
    resumedAt = GetWorld().GetTime().FrameCount();
  }
  // The loop has no end of its own, so the guard goes away only when the sequence is ended from
  // outside. The counter is held by reference and must outlive the sequence.
  Coroutine GuardedLoop(int& alive) {
    Guard guard(alive);
    while (true) {
      co_await NextFrame();
      ++steps;
    }
  }
  // Each step appends a digit, so the number spells the order of steps: 1, 12, 123, 1234 when run
  // from Parent.
  Coroutine Child(int& log) {
    log = log * 10 + 1;
    co_await WaitSeconds(0.05);
    log = log * 10 + 2;
  }
  Coroutine Parent(int& log) {
    co_await Child(log);
    log = log * 10 + 3;
    co_await NextFrame();
    log = log * 10 + 4;
  }
  Coroutine SwitchOwnerOff(int& after) {
    co_await NextFrame();
    GetGameObject().SetActive(false);
    ++after;  // runs: the sequence ends at its next wait
    co_await NextFrame();
    ++after;  // never runs
  }
  Coroutine Throws() {
    co_await NextFrame();
    throw std::runtime_error("bad step");
  }
};

class CoroutineTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    host = &world.CreateObject("Host").AddComponent<Host>();
    // One frame passes first, so tests start their sequences in a world that is already running.
    Steps(1);
  }
  Host* host = nullptr;
};

struct WaitCase {
  const char* name;
  bool real;
  double seconds;
  float timeScale;
  std::optional<int> framesUntilResume;  // none: never within 600 frames
};

class WaitTimingTest : public CoroutineTest, public ::testing::WithParamInterface<WaitCase> {};

// The expected frames follow from 60 frames a second. A game wait of 1 s at scale 3 takes 60 / 3 =
// 20 frames; 0.26 s is 15.6 frames and so ends at the 16th. Real waits ignore the scale, and at
// scale 0 a game wait does not advance.
TEST_P(WaitTimingTest, ResumesAtTheFirstFrameWhoseTimeHasPassed) {
  const WaitCase& c = GetParam();
  world.GetTime().SetTimeScale(c.timeScale);
  const std::int64_t begun = world.GetTime().FrameCount();
  host->StartCoroutine(
      host->WaitThenMark(c.real ? WaitRealSeconds(c.seconds) : WaitSeconds(c.seconds)));
  // Stops at the resume, or after 600 frames, which is 10 s of real time and far beyond the
  // longest wait that should end.
  for (int i = 0; i < 600 && !host->resumedAt; ++i) world.Step();
  if (!c.framesUntilResume) {
    EXPECT_FALSE(host->resumedAt) << c.name;
    return;
  }
  ASSERT_TRUE(host->resumedAt) << c.name;
  EXPECT_EQ(*host->resumedAt - begun, *c.framesUntilResume) << c.name;
}

// One frame is 1/60 s of real time.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTimingTest,
    ::testing::Values(WaitCase{"game 1s at scale 1", false, 1.0, 1, 60},
                      WaitCase{"game 1s at scale 3", false, 1.0, 3, 20},
                      WaitCase{"game 0.26s at scale 1 rounds up", false, 0.26, 1, 16},
                      WaitCase{"game 0.5s at scale 3", false, 0.5, 3, 10},
                      WaitCase{"game 1s at scale 0 never ends", false, 1.0, 0, std::nullopt},
                      WaitCase{"game 0s waits one frame", false, 0.0, 1, 1},
                      WaitCase{"real 1s at scale 1", true, 1.0, 1, 60},
                      WaitCase{"real 1s at scale 3", true, 1.0, 3, 60},
                      WaitCase{"real 1s at scale 0", true, 1.0, 0, 60},
                      WaitCase{"real 0.26s at scale 0", true, 0.26, 0, 16}),
    [](const ::testing::TestParamInfo<WaitCase>& param) {
      // Test names may not hold spaces or dots, so other characters become underscores: "game
      // 0.26s" turns into "game_0_26s". Case names must still differ after this.
      std::string n = param.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(CoroutineTest, WaitUntilChecksFromTheNextFrame) {
  // The condition holds from the start, which shows that even a true condition is not taken in the
  // starting frame.
  bool ready = true;
  host->StartCoroutine(host->WaitThenMark(WaitUntil([&] { return ready; })));
  EXPECT_FALSE(host->resumedAt) << "never in the frame the wait began";
  ready = false;
  Steps(3);
  EXPECT_FALSE(host->resumedAt);
  ready = true;
  Steps(1);
  EXPECT_TRUE(host->resumedAt);
}

TEST_F(CoroutineTest, AnAwaitedSequenceRunsAsAStepOfItsCaller) {
  int log = 0;
  host->StartCoroutine(host->Parent(log));
  EXPECT_EQ(log, 1) << "runs at once up to the first wait";
  // Awaiting the child costs no frame of its own, so its wait counts from the start: 3 / 60 = 0.05
  // s.
  Steps(3);  // 0.05 s = 3 frames
  EXPECT_EQ(log, 123) << "the caller goes on in the frame the child ends";
  Steps(1);
  EXPECT_EQ(log, 1234);
  EXPECT_EQ(host->RunningCoroutines(), 0u);
}

// One way for an owner to end, applied between two frames to a host whose sequence is waiting.
struct OwnerEnd {
  const char* name;
  std::function<void(World&, Host&)> end;
};

class OwnerEndTest : public CoroutineTest, public ::testing::WithParamInterface<OwnerEnd> {};

TEST_P(OwnerEndTest, EndsTheSequenceAndFreesItsFrame) {
  int alive = 0;
  host->StartCoroutine(host->GuardedLoop(alive));
  Steps(2);
  ASSERT_EQ(alive, 1);
  // One step a frame, with none in the frame that started the sequence.
  ASSERT_EQ(host->steps, 2);
  // The reference turns empty if the host is destroyed, so the last check can tell whether the
  // host may still be read.
  Ref<Host> ref = host;

  GetParam().end(world, *host);
  // Destruction and scene loads wait for a frame step, so the result is checked after one more
  // frame.
  Steps(1);
  EXPECT_EQ(alive, 0) << GetParam().name;
  // Asked of the world, because the host may no longer exist.
  EXPECT_EQ(world.Coroutines().RunningCount(), 0u);
  if (ref) {
    EXPECT_EQ(ref->steps, 2) << "never resumed after its owner was switched off";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, OwnerEndTest,
    ::testing::Values(
        OwnerEnd{"destroyed object", [](World& w, Host& h) { w.Destroy(&h.GetGameObject()); }},
        OwnerEnd{"destroyed component", [](World& w, Host& h) { w.Destroy(&h); }},
        OwnerEnd{"object switched off",
                 [](World&, Host& h) { h.GetGameObject().SetActive(false); }},
        OwnerEnd{"component switched off", [](World&, Host& h) { h.SetEnabled(false); }},
        OwnerEnd{"scene replaced", [](World& w, Host&) {
                   // The next scene is empty; loading it is enough to take the old scene's objects
                   // away.
                   w.RegisterScene("Next", [](Scene&) {});
                   w.LoadScene("Next");
                 }}));

TEST_F(CoroutineTest, ASequenceThatSwitchesItsOwnerOffEndsAtItsNextWait) {
  int after = 0;
  host->StartCoroutine(host->SwitchOwnerOff(after));
  // The first frame resumes the sequence, which switches its owner off and still counts once. Two
  // more frames give it the chance to resume wrongly.
  Steps(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.Coroutines().RunningCount(), 0u);
  host->GetGameObject().SetActive(true);
  Steps(2);
  EXPECT_EQ(after, 1) << "switching back on does not bring the sequence back";
}

TEST_F(CoroutineTest, StopCoroutineEndsOnlyThatSequence) {
  int aliveA = 0, aliveB = 0;
  CoroutineHandle a = host->StartCoroutine(host->GuardedLoop(aliveA));
  CoroutineHandle b = host->StartCoroutine(host->GuardedLoop(aliveB));
  EXPECT_TRUE(host->IsRunning(a));
  host->StopCoroutine(a);
  EXPECT_FALSE(host->IsRunning(a));
  EXPECT_TRUE(host->IsRunning(b));
  // No frame has passed since the stop, so StopCoroutine frees the frame at once.
  EXPECT_EQ(aliveA, 0);
  EXPECT_EQ(aliveB, 1);
  host->StopAllCoroutines();
  EXPECT_EQ(aliveB, 0);
}

TEST_F(CoroutineTest, ExceptionsEndTheSequenceWithALoggedError) {
  LogCapture capture;
  host->StartCoroutine(host->Throws());
  // The first frame resumes the sequence and it throws. The exception is caught and logged there,
  // so it does not leave the frame step.
  Steps(2);
  EXPECT_EQ(host->RunningCoroutines(), 0u);
  EXPECT_TRUE(
      capture.Contains(LogLevel::Error, "Timed sequence on Host ended by an exception: bad step"));
}

TEST_F(CoroutineTest, AnInactiveComponentCannotStartASequence) {
  LogCapture capture;
  int alive = 0;
  host->SetEnabled(false);
  // Calling GuardedLoop creates the frame before StartCoroutine can refuse it, so the refusal has
  // to free it.
  CoroutineHandle h = host->StartCoroutine(host->GuardedLoop(alive));
  EXPECT_FALSE(h);
  EXPECT_EQ(alive, 0) << "the refused frame is freed, not leaked";
  EXPECT_TRUE(capture.Contains(
      LogLevel::Error, "Cannot start a timed sequence on Host: the component is not active"));
}

}  // namespace
}  // namespace Engine
