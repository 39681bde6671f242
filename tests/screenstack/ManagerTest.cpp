// The screen stack driven through its public operations: the order of every step across
// screens, the shield, sorting orders, the data queue and the back key.
#include <algorithm>

#include "StackFixture.h"
#include "engine/render/Camera.h"
#include "screenstack/CameraDestroyer.h"
#include "screenstack/DontChangeCanvasCamera.h"

namespace ScreenStackTesting {
namespace {

using Ovix::View::Manager;
using State = Ovix::View::ManagerObject::State;

// Registers four plain screens for the tests below. Registering loads nothing: a scene comes up
// when Manager loads or adds its name. Each probe then writes "name:call" into the shared journal,
// so the expected vectors read as one timeline across screens.
class ManagerTest : public StackTest {
 protected:
  ManagerTest() {
    Screen("A");
    Screen("B");
    Screen("P");
    Screen("Q");
  }
  // Steps until the journal holds `entry` (at most `limit` frames); the frames taken.
  int StepUntil(const std::string& entry, int limit = 60) {
    // Steps before it looks, so the result is at least 1 even when the entry is already there. The
    // whole journal is searched: an entry left from an earlier phase ends the wait after one
    // frame, so clear the journal before waiting for a repeat.
    for (int i = 1; i <= limit; ++i) {
      world.Step();
      if (std::find(journal->begin(), journal->end(), entry) != journal->end()) return i;
    }
    // A missing entry is a non-fatal failure, so the caller carries on and its later checks still
    // report.
    ADD_FAILURE() << "never saw " << entry;
    return limit;
  }
  // The screen's scene must be loaded, because Probe returns null for one that is not and the
  // result is dereferenced here.
  int SortingOrder(const std::string& name) { return Probe(name)->Canvas()->sortingOrder; }
};

// The manager object lives in the persistent scene, which lets it and its shield outlast the main
// screens that are loaded and unloaded around it.
TEST_F(ManagerTest, FirstUseMakesThePersistentManagerObject) {
  EXPECT_EQ(Manager::stackCount(), 0);
  Ovix::View::ManagerObject* object = Manager::Object();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetGameObject().Name(), "ManagerObject");
  EXPECT_TRUE(object->GetGameObject().GetScene().IsPersistent());
  EXPECT_EQ(world.GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(object->GetState(), State::SHIELD_OFF);
  EXPECT_FALSE(object->Active());
}

TEST_F(ManagerTest, TheFirstScreenShowsAtOnceAndLaterLoadsFadeOutAndInOnRealTime) {
  // Scaled time now stands still, so a fade measured on it would not end and StepUntil would run
  // into its limit.
  world.GetTime().SetTimeScale(0);  // fades must not care
  // Nothing is on display yet: there is nothing to fade from, and the screen is not hidden.
  Manager::Load("A", 7);
  EXPECT_EQ(ShieldState(), State::SCENE_LOADING);
  const int first = StepUntil("A:OnShown");
  EXPECT_LE(first, 3);
  EXPECT_EQ(*journal, (Journal{"A:OnActive:7", "A:OnShown"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
  EXPECT_FALSE(Manager::IsActiveShield());
  EXPECT_EQ(Manager::MainController(), Probe("A"));
  EXPECT_EQ(SortingOrder("A"), 0);
  EXPECT_EQ(Probe("A")->Shield(), nullptr) << "no dimming layer at order 0";

  // A is on display now, so this load takes the long path: fade out, hide A, load B, fade in. B is
  // given no data, and the probe writes an empty std::any as "none".
  journal->clear();
  Manager::Load("B");
  EXPECT_EQ(ShieldState(), State::SHIELD_FADE_OUT);
  EXPECT_TRUE(Manager::IsActiveShield());
  const int frames = StepUntil("B:OnShown");
  EXPECT_EQ(*journal, (Journal{"A:OnHidden", "B:OnActive:none", "B:OnShown"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
  // Two fades of 0.15 s and the load frame between them.
  EXPECT_GE(frames, 19);
  // At 60 steps a second 0.15 s is 9 frames, so 9 + 1 + 9 = 19 is the floor, and 22 leaves three
  // frames of slack where the phases meet.
  EXPECT_LE(frames, 22);
  EXPECT_EQ(Probe("A"), nullptr);
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"B"}));
}

TEST_F(ManagerTest, ALoadsDataCanBeSeenUntilItsSceneHasTakenIt) {
  StartOn("A");
  // No load is pending yet, so the answer is null rather than a pointer to an empty value.
  EXPECT_EQ(Manager::RequestedData("B"), nullptr);
  Manager::Load("B", 42);
  Manager::Add("P", 5);
  // Nothing has stepped since the two requests, so both are still waiting here. The lookup goes by
  // scene name and answers for main-screen loads.
  const std::any* waiting = Manager::RequestedData("B");
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(std::any_cast<int>(*waiting), 42);
  EXPECT_EQ(Manager::RequestedData("P"), nullptr) << "a pop-up is not a main-screen load";
  StepUntil("B:OnShown");
  EXPECT_EQ(Manager::RequestedData("B"), nullptr);
}

TEST_F(ManagerTest, APopUpIsShownInTheFourthStepAndClosedWithReFocusBelow) {
  StartOn("A");
  Manager::Add(
      "P", 3, [&] { journal->push_back("onShown"); }, [&] { journal->push_back("onHidden"); });
  EXPECT_EQ(ShieldState(), State::SHIELD_ON);
  // Step 1 loads the scene, hands over the data and puts the canvas one above A. Steps 2 and 3
  // pass without a call. Step 4 starts the show, which also ends there because these screens use
  // the animation type None.
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"P:OnActive:3"}));
  EXPECT_EQ(SortingOrder("P"), 1);
  ASSERT_NE(Probe("P")->Shield(), nullptr);
  // The dimming layer must be the first sibling, so that the pop-up's own content comes after it.
  EXPECT_EQ(Probe("P")->Shield()->SiblingIndex(), 0);
  Steps(2);
  EXPECT_EQ(journal->size(), 1u) << "still waiting";
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"P:OnActive:3", "P:OnShown", "onShown"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
  // Names are listed from the top of the stack down.
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"P", "A"}));

  journal->clear();
  Manager::Close();
  EXPECT_EQ(ShieldState(), State::SHIELD_ON);
  // Closing waits four steps as well. In the last one the screen's own hook runs first, then the
  // caller's callback, and the screen beneath hears OnReFocus last.
  Steps(3);
  EXPECT_TRUE(journal->empty());
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"P:OnHidden", "onHidden", "A:OnReFocus"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
  EXPECT_EQ(Probe("P"), nullptr) << "its scene is unloaded";
  EXPECT_EQ(Manager::stackCount(), 1);
}

TEST_F(ManagerTest, TwoAddsInOneFrameEachGetTheirOwnDataAndOrder) {
  StartOn("A");
  // Both requests are made before either scene exists. If data or callbacks went to whichever
  // scene came up next, P and Q could swap them; the journal and the orders 1 and 2 show that each
  // kept its own. Each callback also follows directly on its own screen's OnShown.
  Manager::Add("P", 1, [&] { journal->push_back("P shown cb"); });
  Manager::Add("Q", 2, [&] { journal->push_back("Q shown cb"); });
  Steps(6);
  EXPECT_EQ(*journal, (Journal{"P:OnActive:1", "Q:OnActive:2", "P:OnShown", "P shown cb",
                               "Q:OnShown", "Q shown cb"}));
  EXPECT_EQ(SortingOrder("P"), 1);
  EXPECT_EQ(SortingOrder("Q"), 2);
  EXPECT_EQ(Manager::TopController(), Probe("Q"));
}

TEST_F(ManagerTest, LoadDuringAFadeIsIgnoredButDuringAPopUpTransitionIsAccepted) {
  Manager::Load("A");
  // Two steps in, A is loaded but its fade has not ended, so the second load is dropped with a
  // warning.
  Steps(2);
  Manager::Load("B", 5);
  EXPECT_TRUE(
      log.Contains(Engine::LogLevel::Warning, "Scene is fading in/out, this load will be ignored"));
  StepUntil("A:OnShown");
  // These extra frames give a load that was merely postponed time to appear. Contrast this with a
  // load made in SCENE_LOADING, which is kept and carried out later.
  Steps(30);
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"A"}));

  Manager::Add("P");
  // P is now inside its four-step wait. The shield is up for a pop-up and not for a fade, so the
  // load is accepted and replaces the whole stack, P included.
  Steps(1);
  Manager::Load("B", 5);
  EXPECT_EQ(ShieldState(), State::SHIELD_FADE_OUT);
  StepUntil("B:OnShown");
  EXPECT_NE(std::find(journal->begin(), journal->end(), "B:OnActive:5"), journal->end())
      << "the ignored load queued no data";
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"B"}));
}

TEST_F(ManagerTest, BackKeyIsSwallowedWhileAnyShieldIsUpAndDeliveredAfterwards) {
  // Presses back every frame from now until `entry`; none may arrive before it (a press in
  // the very frame the shield went down may already count).
  auto pressUntil = [&](const std::string& entry) {
    // Kept as an index because push_back may reallocate the journal and invalidate iterators. It
    // also limits the search to entries written from now on.
    const std::size_t from = journal->size();
    for (int i = 0; i < 60; ++i) {
      PressBack();
      world.Step();
      auto until = std::find(journal->begin() + from, journal->end(), entry);
      if (until == journal->end()) continue;
      EXPECT_EQ(std::count_if(journal->begin() + from, until,
                              [](const std::string& e) { return e.ends_with("OnKeyBack"); }),
                0)
          << "back key delivered before " << entry;
      return;
    }
    ADD_FAILURE() << "never saw " << entry;
  };
  Manager::Load("A");
  pressUntil("A:OnShown");  // fade out, load, fade in
  Manager::Add("P");
  pressUntil("P:OnShown");  // show transition
  Manager::Close();
  pressUntil("P:OnHidden");  // hide transition
  journal->clear();
  // With every shield down a press gets through. The probes log the key instead of closing, so A
  // is still there to be checked.
  PressBack();
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"A:OnKeyBack"}));
}

TEST_F(ManagerTest, BackKeyIsIgnoredWhileTheLoadingOverlayIsShown) {
  Screen("Loading");
  Manager::SetLoadingSceneName("Loading");
  StartOn("A");
  Manager::LoadingAnimation(true);
  EXPECT_TRUE(Manager::IsActiveShield());
  PressBack();
  Steps(1);
  // The swallowed press is dropped, not saved up: after the overlay is switched off the journal
  // holds one OnKeyBack, from the second press.
  EXPECT_TRUE(journal->empty());
  Manager::LoadingAnimation(false);
  PressBack();
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"A:OnKeyBack"}));
}

TEST_F(ManagerTest, FullScreenPopUpsDeactivateOnlyTheScreenDirectlyBeneath) {
  Screen("F1", {.fullScreen = true});
  Screen("F2", {.fullScreen = true});
  StartOn("A");
  // Probe walks the scene roots, so it finds deactivated screens too.
  auto active = [&](const std::string& name) { return Probe(name)->GetGameObject().ActiveSelf(); };
  Manager::Add("F1");
  Steps(1);
  EXPECT_TRUE(active("A")) << "nothing changes before the show has ended";
  Steps(3);
  EXPECT_FALSE(active("A"));
  Manager::Add("F2");
  Steps(4);
  EXPECT_FALSE(active("F1"));
  EXPECT_FALSE(active("A"));
  // The screen beneath is switched on as soon as Close is called, so it is there while the pop-up
  // hides. A stays off because F1 is full screen and still covers it.
  Manager::Close();
  EXPECT_TRUE(active("F1")) << "at the start of the close";
  EXPECT_FALSE(active("A"));
  Steps(4);
  Manager::Close();
  EXPECT_TRUE(active("A"));
}

TEST_F(ManagerTest, ReFocusSeesTheClosedScreenAlreadyPopped) {
  StartOn("A");
  Ovix::View::Controller* topSeen = nullptr;
  // The stack cannot have -1 entries, so the value also shows whether the hook ran at all.
  int countSeen = -1;
  Probe("A")->onReFocus = [&] {
    topSeen = Manager::TopController();
    countSeen = Manager::stackCount();
  };
  Manager::Add("P");
  Steps(4);
  Manager::Close();
  Steps(4);
  EXPECT_EQ(topSeen, Probe("A"));
  EXPECT_EQ(countSeen, 1);
}

TEST_F(ManagerTest, ClosingOneOfTwoPopUpsOfTheSameSceneUnloadsTheTopOne) {
  StartOn("A");
  Manager::Add("P", 1);
  Manager::Add("P", 2);
  Steps(5);
  ProbeController* top = static_cast<ProbeController*>(Manager::TopController());
  // Both pop-ups have the name P and Probe returns the first match, so the assertion below makes
  // sure that this one is not the top. The Ref is tested after the close to see whether the object
  // is still alive.
  Engine::Ref<ProbeController> lower = Probe("P");
  ASSERT_NE(top, lower.Get());
  Manager::Close();
  Steps(5);
  ASSERT_TRUE(lower);
  EXPECT_EQ(Manager::TopController(), lower.Get());
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"P", "A"}));
}

TEST_F(ManagerTest, AScreenWithoutASceneNameIsStackedWhileNoOverlayIsNamed) {
  // This controller reports an empty scene name, and no overlay name has been set either. The two
  // must not be taken for a match, or the screen would be treated as the loading overlay and kept
  // off the stack.
  Screen("Tabs", {.noSceneName = true});
  StartOn("A");
  Manager::Add("Tabs", 4);
  Steps(6);
  EXPECT_EQ(*journal, (Journal{"Tabs:OnActive:4", "Tabs:OnShown"}));
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"Tabs", "A"}));
  EXPECT_TRUE(Probe("Tabs")->GetGameObject().ActiveSelf());
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
}

TEST_F(ManagerTest, ClosingAPopUpAndAddingAnotherInOneHandlerUnloadsTheClosedOne) {
  StartOn("A");
  Manager::Add("P", 1);
  StepUntil("P:OnShown");
  journal->clear();
  Manager::Close();
  // Q is requested while P still waits to hide, so Q loads and gets its data in the first step,
  // before P:OnHidden. The journal has no A:OnReFocus, because Q is above A by the time P has
  // gone.
  Manager::Add("Q", 2);
  Steps(10);
  EXPECT_EQ(Probe("P"), nullptr) << "the closed pop-up's scene is gone";
  ASSERT_NE(Probe("Q"), nullptr);
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"Q", "A"}));
  EXPECT_EQ(Manager::TopController(), Probe("Q"));
  EXPECT_EQ(*journal, (Journal{"Q:OnActive:2", "P:OnHidden", "Q:OnShown"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
}

TEST_F(ManagerTest, AnAddDuringALoadsFadeOutKeepsItsOwnData) {
  StartOn("A");
  Manager::Load("B", 5);
  // Two frames into a fade of about nine, so both requests are outstanding together. The checks
  // count entries instead of looking for one, which also catches data or callbacks delivered
  // twice.
  Steps(2);
  Manager::Add("P", 3, [&] { journal->push_back("P shown cb"); });
  StepUntil("B:OnShown");
  StepUntil("P shown cb");
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "P:OnActive:3"), 1) << "P got its data";
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "B:OnActive:5"), 1) << "B got its data";
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "P shown cb"), 1) << "P kept its onShown";
}

TEST_F(ManagerTest, ALoadBetweenTheFadeOutAndTheSceneLoadIsCarriedOutAfterwards) {
  StartOn("A");
  Manager::Load("B", 5);
  // Stops in the gap between the end of the fade out and the loading of B. The bound keeps a state
  // that does not come from hanging the run.
  for (int i = 0; i < 60 && ShieldState() != State::SCENE_LOADING; ++i) Steps(1);
  ASSERT_EQ(ShieldState(), State::SCENE_LOADING);
  Manager::Load("Q", 6);
  // The longer limit leaves room for B's load to finish before Q goes through its own.
  StepUntil("Q:OnShown", 120);
  EXPECT_EQ(Manager::StackSceneNames(), (std::vector<std::string>{"Q"}));
  EXPECT_NE(std::find(journal->begin(), journal->end(), "Q:OnActive:6"), journal->end());
  // Nothing was left queued for the next pop-up.
  journal->clear();
  Manager::Add("P", 7);
  StepUntil("P:OnShown");
  EXPECT_EQ(journal->front(), "P:OnActive:7");
}

TEST_F(ManagerTest, TheShieldStaysUpUntilTheLastOfTwoTransitionsEnds) {
  // One second is 60 frames, while P with type None is shown right after its wait. The first
  // transition to end must therefore leave the shield up for the other.
  Screen("Slow", {.animation = Ovix::View::SceneDefaultAnimation::AnimationType::SlideFromBottom,
                  .animationSeconds = 1.0f});
  StartOn("A");
  Manager::Add("Slow");
  Manager::Add("P");
  StepUntil("P:OnShown");
  EXPECT_EQ(ShieldState(), State::SHIELD_ON) << "Slow is still sliding in";
  EXPECT_TRUE(Manager::IsActiveShield());
  StepUntil("Slow:OnShown");
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
}

TEST_F(ManagerTest, APopUpWithoutAnAnimationIsShownAndHiddenAtOnce) {
  // Having no animation component differs from the type None: there is no four-step wait, so two
  // steps cover the load and the whole show, and likewise the hide.
  Screen("Bare", {.noAnimation = true});
  StartOn("A");
  Manager::Add(
      "Bare", 1, [&] { journal->push_back("onShown"); }, [&] { journal->push_back("onHidden"); });
  Steps(2);
  EXPECT_EQ(*journal, (Journal{"Bare:OnActive:1", "Bare:OnShown", "onShown"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
  journal->clear();
  Manager::Close();
  Steps(2);
  EXPECT_EQ(*journal, (Journal{"Bare:OnHidden", "onHidden", "A:OnReFocus"}));
  EXPECT_EQ(ShieldState(), State::SHIELD_OFF);
  EXPECT_EQ(Probe("Bare"), nullptr);
}

TEST_F(ManagerTest, ACanvasWithItsOwnCameraKeepsItsOrder) {
  struct Case {
    const char* scene;
    int authoredOrder;
    int expectedOrder;
    bool shield;
  };
  // By its place in the stack Own0 would get order 1 and Own5 order 2, but a canvas with its own
  // camera keeps what it was authored with. The dimming layer follows the resulting order: none at
  // 0, one at 5.
  const Case cases[] = {{"Own0", 0, 0, false}, {"Own5", 5, 5, true}};
  StartOn("A");
  for (const Case& c : cases)
    Screen(c.scene, {.canvasHasCamera = true, .canvasSortingOrder = c.authoredOrder});
  for (const Case& c : cases) {
    Manager::Add(c.scene);
    Steps(5);
    ProbeController* probe = Probe(c.scene);
    ASSERT_NE(probe, nullptr) << c.scene;
    EXPECT_EQ(probe->Canvas()->sortingOrder, c.expectedOrder) << c.scene;
    EXPECT_NE(probe->Canvas()->worldCamera.Get(), Manager::Object()->UICamera()) << c.scene;
    EXPECT_EQ(probe->Shield() != nullptr, c.shield) << c.scene;
  }
}

TEST_F(ManagerTest, TheLoadingOverlayRegistersAt98HiddenAndSurvivesLoads) {
  Screen("Loading");
  // No overlay has been named yet, so the request logs an error and must not raise the shield,
  // which would block input with nothing on display.
  Manager::LoadingAnimation(true);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Loading Controller has not been set"));
  EXPECT_FALSE(Manager::IsActiveShield());
  Manager::SetLoadingSceneName("Loading");
  Steps(1);
  ProbeController* loading = Probe("Loading");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->Canvas()->sortingOrder, 98);
  EXPECT_FALSE(loading->GetGameObject().ActiveSelf());
  EXPECT_EQ(Manager::stackCount(), 0);
  EXPECT_TRUE(journal->empty()) << "the overlay takes no data and no calls";
  StartOn("A");
  Manager::Load("B");
  StepUntil("B:OnShown");
  // The same pointer shows that the overlay was carried through both loads and not created again.
  EXPECT_EQ(Probe("Loading"), loading);
  Manager::LoadingAnimation(true);
  EXPECT_TRUE(loading->GetGameObject().ActiveSelf());
}

TEST_F(ManagerTest, ASceneWithoutAControllerPushesAnEmptyEntry) {
  // This scene has no Controller to find. It still takes a place in the stack, with a null top, so
  // the back key and Close both have nothing to act on.
  world.RegisterScene("Plain", [](Engine::Scene& scene) { scene.CreateObject("Nothing"); });
  StartOn("A");
  Manager::Add("Plain");
  Steps(2);
  EXPECT_EQ(Manager::stackCount(), 2);
  EXPECT_EQ(Manager::TopController(), nullptr);
  PressBack();
  Manager::Close();
  Steps(6);
  EXPECT_EQ(Manager::stackCount(), 2) << "Close needs a controller on top";
  EXPECT_TRUE(journal->empty());
}

TEST_F(ManagerTest, ClosingTheMainScreenEmptiesTheStackAndClosingNothingDoesNothing) {
  StartOn("A");
  Manager::Close();
  Steps(4);
  // Nothing lies beneath the main screen, so no OnReFocus follows.
  EXPECT_EQ(*journal, (Journal{"A:OnHidden"}));
  EXPECT_EQ(Manager::stackCount(), 0);
  EXPECT_EQ(Probe("A"), nullptr);
  Manager::Close();
  Steps(4);
  EXPECT_EQ(journal->size(), 1u);
}

TEST_F(ManagerTest, AMainScreenWithItsOwnCameraSwitchesTheBackgroundCameraOff) {
  Screen("C", {.ownCamera = true});
  // The reference stays valid across the loads because the object hangs under the persistent
  // manager object.
  Engine::GameObject& background = *Manager::Object()->GetGameObject().Find("BackgroundCamera");
  StartOn("C");
  EXPECT_FALSE(background.ActiveSelf());
  ASSERT_NE(Probe("C")->Camera(), nullptr);
  // The fixture adds no CameraDestroyer, so finding one shows that the stack attached it to the
  // screen's camera.
  EXPECT_NE(Probe("C")->Camera()->GetGameObject().GetComponent<Ovix::View::CameraDestroyer>(),
            nullptr);
  Manager::Load("A");
  StepUntil("A:OnShown");
  EXPECT_TRUE(background.ActiveSelf()) << "back on once the screen's camera is gone";
}

TEST(ManagerStartUpTest, CanvasesGetTheUiCameraUnlessMarked) {
  Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
  Engine::GameObject& plain = world.CreateObject("Plain");
  auto& plainCanvas = plain.AddComponent<Engine::Canvas>();
  Engine::GameObject& marked = world.CreateObject("Marked");
  auto& markedCanvas = marked.AddComponent<Engine::Canvas>();
  marked.AddComponent<Ovix::View::DontChangeCanvasCamera>();
  // Both canvases exist before the manager object is first asked for and belong to no screen, so
  // they can get a camera from its start-up work alone.
  Engine::Camera* ui = Manager::Object()->UICamera();
  for (int i = 0; i < 4; ++i) world.Step();
  EXPECT_EQ(plainCanvas.worldCamera.Get(), ui);
  EXPECT_EQ(markedCanvas.worldCamera.Get(), nullptr);
}

}  // namespace
}  // namespace ScreenStackTesting
