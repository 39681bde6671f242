/*
 * Checks the helpers meant for developers: objects shown just in debug builds, the manager that
 * turns logged errors into a dialog, and the text label attached to an object. Debug mode needs
 * both a development build and DebugManager::forceDebugMode. These are program-wide values, so the
 * fixture sets them back around each test. Much of the behaviour takes effect in a world step,
 * which is why the tests step the world between an action and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "diagnostics/DebugManager.h"
#include "diagnostics/DebugSwitchActive.h"
#include "diagnostics/ErrorDialog.h"
#include "diagnostics/ShowDirectInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/device/AppInfo.h"

namespace {

using Pellion::DebugManager;
using Pellion::DebugSwitchActive;
using Pellion::ErrorDialog;
using Pellion::Helper::ShowDirectInfo;
using Modes = DebugSwitchActive::Modes;

// Any behaviour a label can be asked for by.
class Follower final : public Engine::Component {};

class DiagnosticsTest : public ::testing::Test {
 protected:
  // The scenes are empty, as the tests need just their names to switch between. The manager's
  // instance and switch are cleared because they are static and would carry over from an earlier
  // test.
  DiagnosticsTest()
      : world(std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(0.1))) {
    world->RegisterScene("Home", [](Engine::Scene&) {});
    world->RegisterScene("GameFindDifference", [](Engine::Scene&) {});
    DebugManager::forceDebugMode = false;
    DebugManager::instance.Reset();
  }
  ~DiagnosticsTest() override {
    // The world goes first, so its objects are destroyed before the switches they read are set
    // back.
    world.reset();
    DebugManager::forceDebugMode = false;
    Platform::AppInfo::SetDevelopmentBuild(Platform::AppInfo::BuiltAsDevelopment());
  }
  void Mode(bool developmentBuild, bool force) {
    Platform::AppInfo::SetDevelopmentBuild(developmentBuild);
    DebugManager::forceDebugMode = force;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  void LoadScene(const char* name) {
    world->LoadScene(name);
    // The requested scene is in place after one step, so callers can use it as soon as this
    // returns.
    Steps(1);
  }
  Engine::GameObject& WithSwitch(Modes mode) {
    // The mode is set inside the build function because the switch decides while the object is
    // being made. The tests read ActiveSelf right afterwards, without a step.
    return world->Instantiate(
        [mode](Engine::GameObject& root) { root.AddComponent<DebugSwitchActive>().mode = mode; });
  }
  ErrorDialog* OpenDialog() { return world->FindObjectOfType<ErrorDialog>(); }

  std::unique_ptr<Engine::World> world;
};

struct SwitchCase {
  bool developmentBuild;
  bool force;
  bool debugMode;
  bool unsetShown, debugModeShown, debugBuildShown;
};

TEST_F(DiagnosticsTest, DebugObjectsAreHiddenByBuildAndSwitch) {
  // Columns are development build, switch, debug mode, then visibility for the three modes. The
  // switch has no effect in a release build. Unset behaves like ShowOnlyInDebugMode, while
  // ShowInDebugBuild needs just the development build.
  const SwitchCase cases[] = {
      {false, false, false, false, false, false},
      {false, true, false, false, false, false},
      {true, false, false, false, false, true},
      {true, true, true, true, true, true},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.developmentBuild) + "/" + std::to_string(c.force));
    Mode(c.developmentBuild, c.force);
    EXPECT_EQ(DebugManager::IsDebugMode(), c.debugMode);
    EXPECT_EQ(WithSwitch(Modes::Unset).ActiveSelf(), c.unsetShown);
    EXPECT_EQ(WithSwitch(Modes::ShowOnlyInDebugMode).ActiveSelf(), c.debugModeShown);
    EXPECT_EQ(WithSwitch(Modes::ShowInDebugBuild).ActiveSelf(), c.debugBuildShown);
  }
}

TEST_F(DiagnosticsTest, FlippingTheSwitchShowsOnlyInObjectsMadeAfterwards) {
  Mode(true, false);
  Engine::GameObject& before = WithSwitch(Modes::ShowOnlyInDebugMode);
  DebugManager::forceDebugMode = true;
  Steps(1);
  // Visibility is decided once, when the object is made. The step gives a late update the chance
  // to show up, and none does.
  EXPECT_FALSE(before.ActiveSelf());
  EXPECT_TRUE(WithSwitch(Modes::ShowOnlyInDebugMode).ActiveSelf());
  // Never hidden afterwards either.
  Engine::GameObject& shown = WithSwitch(Modes::ShowOnlyInDebugMode);
  DebugManager::forceDebugMode = false;
  Steps(1);
  EXPECT_TRUE(shown.ActiveSelf());
}

TEST_F(DiagnosticsTest, OneDebugManagerLivesAtTheRootAcrossScenes) {
  LoadScene("Home");
  Engine::GameObject& holder = world->CreateObject("Screen");
  Engine::GameObject& child = holder.CreateChild("Debug");
  // Added to a nested object on purpose: the manager must detach it from its parent and move it to
  // the persistent scene, or it would go away together with "Screen".
  DebugManager& first = child.AddComponent<DebugManager>();
  EXPECT_EQ(DebugManager::instance.Get(), &first);
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_TRUE(child.GetScene().IsPersistent());

  // Held through a Ref, which turns false when its object is destroyed, so the check below can
  // look at it without touching a dead object.
  Engine::Ref<Engine::GameObject> second(world->CreateObject("Second"));
  second->AddComponent<DebugManager>();
  LoadScene("GameFindDifference");
  Steps(1);
  EXPECT_FALSE(second);
  // The newcomer gives way, so pointers to the first manager stay valid across scenes.
  EXPECT_EQ(DebugManager::instance.Get(), &first);
}

TEST_F(DiagnosticsTest, TheErrorDialogEditsItsTextAndStaysUpUntilClosed) {
  LoadScene("Home");
  ErrorDialog& dialog = ErrorDialog::Show(*world);
  // While a dialog is open, Show returns that one instead of putting a second on top.
  EXPECT_EQ(&ErrorDialog::Show(*world), &dialog);
  dialog.SetText("first");
  dialog.AddText(" and more");
  EXPECT_EQ(dialog.GetText(), "first and more");
  dialog.SetText("replaced");
  EXPECT_EQ(dialog.GetText(), "replaced");
  Steps(1);
  LoadScene("GameFindDifference");
  // The very same dialog is found after the scene change, so it doesn't belong to the scene it was
  // opened in.
  ASSERT_EQ(OpenDialog(), &dialog);
  dialog.Close();
  Steps(1);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(DiagnosticsTest, InDebugModeErrorLinesAreCollectedIntoTheDialog) {
  // The manager is what listens to the log; it is made while debug mode is off, so the mode has to
  // be looked up later, when lines arrive.
  world->CreateObject("Debug").AddComponent<DebugManager>();
  Mode(true, false);
  // An error logged with debug mode off is dropped, not kept: it doesn't appear in the dialog
  // opened further down.
  Engine::Log::Error("hidden: debug mode was off");
  Steps(1);
  EXPECT_EQ(OpenDialog(), nullptr);

  // Takes effect at once for the existing manager, unlike for the objects with DebugSwitchActive.
  DebugManager::forceDebugMode = true;
  Engine::Log::Info("not an error");
  Engine::Log::Warning("not an error either");
  Steps(1);
  EXPECT_EQ(OpenDialog(), nullptr);
  Engine::Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
  Engine::Log::Error("audioclip not found Sounds/Sfx/X");
  Steps(1);
  ErrorDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // Both errors share one dialog, in the order they were logged, with a line break after each. The
  // info and warning lines are absent.
  EXPECT_EQ(dialog->GetText(),
            "Could not resolve all Firebase dependencies: UnavailableOther\n"
            "audioclip not found Sounds/Sfx/X\n");
  Engine::Log::Error("third");
  Steps(1);
  EXPECT_EQ(OpenDialog(), dialog);
  EXPECT_NE(dialog->GetText().find("third\n"), std::string::npos);

  // A release build shows none, whatever the switch says.
  dialog->Close();
  Steps(1);
  // The switch is still on here, so the build alone keeps the dialog away.
  Platform::AppInfo::SetDevelopmentBuild(false);
  Engine::Log::Error("in release");
  Steps(2);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(DiagnosticsTest, ShowDirectInfoMakesItsCanvasOnceAndSkipsUnchangedText) {
  Engine::GameObject& target = world->CreateObject("Difference");
  Engine::Component& sender = target.AddComponent<Follower>();
  ShowDirectInfo& info = ShowDirectInfo::MakeCanvas(sender);
  // A second call finds the label already on the sender's object, so callers can ask for it
  // repeatedly without piling up canvases.
  EXPECT_EQ(&ShowDirectInfo::MakeCanvas(sender), &info);
  ASSERT_TRUE(info.m_Canvas);
  ASSERT_TRUE(info.m_Text);
  EXPECT_EQ(info.m_Canvas->GetGameObject().Name(), "ShowDirectInfoCanvas");
  EXPECT_EQ(info.m_Canvas->GetGameObject().Parent(), &target);

  info.SetText("found 2/5");
  EXPECT_EQ(info.m_Text->GetText(), "found 2/5");
  // Changes the label behind the helper's back. The helper compares with its own currentText,
  // still "found 2/5", and therefore leaves the label alone; had it written again, the edit would
  // be gone.
  info.m_Text->SetText("edited elsewhere");
  info.SetText("found 2/5");
  EXPECT_EQ(info.m_Text->GetText(), "edited elsewhere");
  // Values other than text are accepted and turned into text before the comparison.
  info.SetText(42);
  EXPECT_EQ(info.m_Text->GetText(), "42");
  EXPECT_EQ(info.currentText, "42");

  // The canvas is a child and would turn with its parent. After a step its world rotation is 0
  // again, so the text stays upright.
  target.GetTransform().SetLocalRotation(35);
  Steps(1);
  EXPECT_FLOAT_EQ(info.m_Canvas->GetTransform().Rotation(), 0);
}

TEST_F(DiagnosticsTest, ShowDirectInfoUsesTheTemplateItIsGiven) {
  bool used = false;
  ShowDirectInfo* info = nullptr;
  world->Instantiate([&](Engine::GameObject& root) {
    info = &root.AddComponent<ShowDirectInfo>();
    // Set within the build function, so it is in place before the canvas is made; the canvas
    // already exists when Instantiate returns.
    info->canvasTemplate = [&](Engine::GameObject& copy) {
      used = true;
      // The template has to supply the usual canvas and text parts; here the default builder does
      // that, and just the name is changed to recognise the copy.
      Pellion::Helper::BuildShowDirectInfoCanvas(copy);
      copy.SetName("Custom");
    };
  });
  EXPECT_TRUE(used);
  ASSERT_TRUE(info->m_Canvas);
  EXPECT_EQ(info->m_Canvas->GetGameObject().Name(), "Custom");
}

}  // namespace
