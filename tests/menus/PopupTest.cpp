// Message boxes played with taps on a live screen stack: which input closes which box, which
// action runs and when, labels, stacking, and the loading overlay.
#include <gtest/gtest.h>

#include <memory>

#include "PopupFixture.h"
#include "menus/LoadingController.h"
#include "menus/PopupController.h"
#include "menus/SettingPopupController.h"
#include "menus/UiKit.h"
#include "menus/WatchAdPopupController.h"

namespace {

using Ovix::View::Manager;
using Testing::PopupTest;
using Names = std::vector<std::string>;

// One row of the table: `scene` is raised with a box of `type`, gets `input` once, and then either
// leaves the stack or stays. In the rows below `ran` is empty exactly where `closes` is false, so
// an input that leaves the box open must not run an action either.
struct CloseCase {
  const char* scene;
  PopupType type;
  const char* input;  // an element name to tap, or "back"
  bool closes;
  const char* ran;  // "ok", "cancel" or "" for none
};

// gtest builds the fixture anew for each row, and its constructor opens the world with "Base"
// shown, so no row sees a box left by another.
class PopupCloseTest : public PopupTest, public ::testing::WithParamInterface<CloseCase> {};

// The callbacks append to `ran` instead of setting a flag. An action that ran twice would read
// "okok" and both actions together "okcancel", so the one comparison at the end also catches
// doubled and mixed calls.
TEST_P(PopupCloseTest, OnlyTheRightInputClosesAndItsActionRunsAfterTheBoxHasGone) {
  const CloseCase& c = GetParam();
  std::string ran;
  Raise(c.scene, PopupData(
                     c.type, "Body", [&] { ran += "ok"; }, [&] { ran += "cancel"; }));
  // Checked before the input, so that a box which never came up fails here and is not taken for
  // one that closed.
  ASSERT_EQ(Stack(), (Names{c.scene, "Base"}));

  // The input is turned into a std::string because == on two char pointers compares addresses. The
  // background has its own branch: Tap aims at the centre of an element, and the centre of the
  // background lies under the box.
  if (std::string(c.input) == "back")
    PressBack();
  else if (std::string(c.input) == "PopupBackground")
    TapBackground();
  else
    Tap(c.input);
  // A tap has used two frames by now and the back key one, far fewer than the hide animation
  // needs. The 40 frames that follow give it time to end and the action time to run.
  EXPECT_EQ(ran, "") << "the action waits for the hide animation";
  Steps(40);

  EXPECT_EQ(ran, c.ran);
  EXPECT_EQ(Stack(), (c.closes ? Names{"Base"} : Names{c.scene, "Base"}));
  EXPECT_EQ(Manager::TopController()->SceneName(), c.closes ? "Base" : c.scene);
}

// An OK box takes a background tap as its OK, in both scenes. A YES_NO box ignores that tap, since
// it would not say which answer is meant, and the back key closes neither type of "Popup".
INSTANTIATE_TEST_SUITE_P(
    Inputs, PopupCloseTest,
    ::testing::Values(CloseCase{"Popup", PopupType::OK, "OkButton", true, "ok"},
                      CloseCase{"Popup", PopupType::OK, "PopupBackground", true, "ok"},
                      CloseCase{"Popup", PopupType::OK, "back", false, ""},
                      CloseCase{"Popup", PopupType::YES_NO, "YesButton", true, "ok"},
                      CloseCase{"Popup", PopupType::YES_NO, "NoButton", true, "cancel"},
                      CloseCase{"Popup", PopupType::YES_NO, "PopupBackground", false, ""},
                      CloseCase{"Popup", PopupType::YES_NO, "back", false, ""},
                      CloseCase{"WatchAdPopup", PopupType::YES_NO, "YesButton", true, "ok"},
                      CloseCase{"WatchAdPopup", PopupType::YES_NO, "NoButton", true, "cancel"},
                      CloseCase{"WatchAdPopup", PopupType::YES_NO, "PopupBackground", false, ""},
                      CloseCase{"WatchAdPopup", PopupType::OK, "PopupBackground", true, "ok"}),
    [](const auto& param) {
      // gtest needs a unique name for each row, made of letters, digits and underscores. Scene,
      // type and input together differ in every row, and no two of them would be enough.
      return std::string(param.param.scene) + "_" + std::string(PopupTypeName(param.param.type)) +
             "_" + param.param.input;
    });

// What the top pop-up shows: its title, body and the labels of its visible buttons.
struct Shown {
  std::string title, text;
  Names buttons;
  // The defaulted comparison goes field by field, so one EXPECT_EQ covers title, body, the set of
  // visible buttons and their order.
  bool operator==(const Shown&) const = default;
};

class PopupLookTest : public PopupTest {
 protected:
  // EXPECT is used because gtest's ASSERT macros can't leave a function that returns a value. The
  // null check after it hands back an empty Shown, so the caller's comparison fails instead of the
  // test crashing.
  Shown Top() {
    auto* popup = dynamic_cast<PopupController*>(Manager::TopController());
    EXPECT_NE(popup, nullptr);
    Shown shown;
    if (!popup) return shown;
    shown.title = popup->m_Title->GetText();
    shown.text = popup->m_Text->GetText();
    // Buttons are read in the fixed order OK, yes, no, and hidden ones are skipped. {"Leave",
    // "NO"} therefore means that the OK button is not on display.
    for (Engine::Button* b :
         {popup->m_OkButton.Get(), popup->m_YesButton.Get(), popup->m_NoButton.Get()})
      if (b->GetGameObject().ActiveInHierarchy())
        shown.buttons.push_back(UiKit::ButtonLabel(*b)->GetText());
    return shown;
  }
};

TEST_F(PopupLookTest, TitlesTextsAndButtonLabelsFollowTheData) {
  Raise("Popup", PopupData(PopupType::OK, "Stage Data saved!"));
  EXPECT_EQ(Top(), (Shown{"NOTICE", "Stage Data saved!", {"OK"}}));
  Manager::Close();
  Steps(30);

  // The OK text also names the yes button: a YES_NO box with SetOkText("Leave") shows "Leave"
  // where yes stands. The title was not given and stays "NOTICE".
  PopupData relabelled(PopupType::YES_NO, "Quit?");
  relabelled.SetOkText("Leave");
  Raise("Popup", relabelled);
  EXPECT_EQ(Top(), (Shown{"NOTICE", "Quit?", {"Leave", "NO"}})) << "no keeps its label";
  Manager::Close();
  Steps(30);

  // In the form with five arguments the title comes before the body. Both actions are null, which
  // is allowed when just the look matters.
  PopupData both(PopupType::YES_NO, "Sale", "Watch?", nullptr, nullptr);
  both.SetOkText("Sure");
  both.SetCancelText("Later");
  Raise("WatchAdPopup", both);
  EXPECT_EQ(Top(), (Shown{"Sale", "Watch?", {"Sure", "Later"}}));
}

TEST_F(PopupLookTest, AnOverlongMessageShowsItsBeginningCutAtACharacterBoundary) {
  // Nine bytes, so the 400th byte falls inside a two-byte character.
  std::string text = "Begin it ";
  while (text.size() < 2000) text += "\xC3\xA9t\xC3\xA9 ";  // "ete" with accents, two bytes each
  // Each repeated group is 6 bytes long and the start is 9, so byte 400 is the first byte of group
  // 66 (9 + 65 * 6 = 399). A cut at exactly 400 bytes would keep the first half of an accented
  // letter.
  Raise("Popup", PopupData(PopupType::OK, text));
  const std::string shown = Top().text;
  EXPECT_EQ(shown.rfind("Begin it ", 0), 0u);
  // At most 400 bytes of message plus the ellipsis, which takes 3 bytes in UTF-8. Here the cut
  // should fall back to 399, giving 402.
  EXPECT_LE(shown.size(), 403u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
  // No half character before the ellipsis.
  const unsigned char last = static_cast<unsigned char>(shown[shown.size() - 4]);
  EXPECT_NE(last, 0xC3);
}

TEST_F(PopupLookTest, ABoxWithoutDataKeepsItsLayoutAndRunsNothing) {
  // The std::any holds an int, so no PopupData can be taken from it. The box must still come up,
  // with its single OK button, and close on a background tap as an OK box does.
  Raise("Popup", 42);  // not a PopupData
  auto* popup = dynamic_cast<PopupController*>(Manager::TopController());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_PopupData.has_value());
  EXPECT_EQ(Top().buttons, (Names{"OK"}));
  TapBackground();
  Steps(40);
  EXPECT_EQ(Stack(), (Names{"Base"}));
}

// The form with three arguments sets the OK action alone. The no button must cope with the absent
// cancel action and must not fall back to the OK one.
TEST_F(PopupTest, NoWithoutACancelActionJustCloses) {
  bool ok = false;
  Raise("Popup", PopupData(PopupType::YES_NO, "Save?", [&] { ok = true; }));
  Tap("NoButton");
  Steps(40);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Stack(), (Names{"Base"}));
}

// The handlers are called directly, with no frame between them, so all three calls reach the box
// while it is still on the stack. If each one closed the top screen, the second would take "Base"
// away.
TEST_F(PopupTest, APressRepeatedWhileTheBoxLeavesDoesNotCloseTheScreenBelow) {
  int oks = 0;
  Raise("Popup", PopupData(PopupType::OK, "Hi", [&] { ++oks; }));
  auto* popup = dynamic_cast<PopupController*>(Manager::TopController());
  popup->OnOkButton();
  popup->OnOkButton();
  popup->OnBackgroundTap();
  Steps(40);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(Stack(), (Names{"Base"}));
}

// The action runs while the first box still counts as part of the stack, and adds the next box
// from inside that call. The manager has to hold the new box back until the old one is gone.
TEST_F(PopupTest, AnActionThatAddsASecondBoxStacksItAfterTheFirstHasGone) {
  std::vector<std::string> ran;
  Raise("Popup", PopupData(PopupType::OK, "First", [&] {
          ran.push_back("first");
          EXPECT_EQ(Stack(), (Names{"Popup", "Base"})) << "still closing";
          Manager::Add("Popup", PopupData(PopupType::YES_NO, "Second", nullptr,
                                          [&] { ran.push_back("second"); }));
        }));
  Tap("OkButton");
  Steps(80);  // the first box shrinks away, then the second pops in
  ASSERT_EQ(Stack(), (Names{"Popup", "Base"}));
  auto* second = dynamic_cast<PopupController*>(Manager::TopController());
  ASSERT_NE(second, nullptr);
  // The stack has the same names as before the tap, so the body text is what proves that this is
  // the second box.
  EXPECT_EQ(second->m_Text->GetText(), "Second");
  EXPECT_EQ(second->Canvas()->sortingOrder, 1);
  Tap("NoButton");
  Steps(40);
  EXPECT_EQ(ran, (Names{"first", "second"}));
  EXPECT_EQ(Stack(), (Names{"Base"}));
}

// Both boxes are open at once, each with its own action. Closing the upper one must leave the
// lower one open, with its action still to run.
TEST_F(PopupTest, TwoOpenBoxesEachRunTheirOwnActionTopFirst) {
  std::vector<std::string> ran;
  Raise("Popup", PopupData(PopupType::OK, "Lower", [&] { ran.push_back("lower"); }));
  Raise("WatchAdPopup", PopupData(PopupType::YES_NO, "Upper", [&] { ran.push_back("upper"); }));
  EXPECT_EQ(Stack(), (Names{"WatchAdPopup", "Popup", "Base"}));
  Tap("YesButton");
  Steps(40);
  EXPECT_EQ(ran, (Names{"upper"}));
  Tap("OkButton");
  Steps(40);
  EXPECT_EQ(ran, (Names{"upper", "lower"}));
  EXPECT_EQ(Stack(), (Names{"Base"}));
}

TEST_F(PopupTest, TheSettingsPopupClosesOnTheBackKeyAndOnItsCloseButton) {
  Raise("SettingPopup");
  EXPECT_EQ(Stack(), (Names{"SettingPopup", "Base"}));
  PressBack();
  Steps(40);
  EXPECT_EQ(Stack(), (Names{"Base"}));
  // The key press that closed the pop-up must not reach the screen below as well, so the counter
  // of "Base" stays at 0.
  EXPECT_EQ(dynamic_cast<Testing::BaseScreen*>(Manager::TopController())->backKeys, 0);

  Raise("SettingPopup");
  Tap("CloseButton");
  Steps(40);
  EXPECT_EQ(Stack(), (Names{"Base"}));
}

TEST_F(PopupTest, TheSettingsSwitchesDriveTheAudioAndVibrationSettings) {
  Raise("SettingPopup");
  // The element is looked up anew on each call because Element refills its list, which makes
  // pointers from earlier calls stale. An element without a switch state counts as off.
  const auto isOn = [&](const char* name) { return Element(name)->isOn.value_or(false); };
  EXPECT_TRUE(isOn("MusicToggle"));
  EXPECT_TRUE(isOn("VibrateToggle"));
  Tap("MusicToggle");
  Tap("VibrateToggle");
  EXPECT_FALSE(isOn("MusicToggle"));
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0);
  // The volume is read from the live audio and from the disk, so the switch has to save at once
  // and not just change the sound.
  EXPECT_FLOAT_EQ(StoredOnDisk("BGM_VOLUME"), 0);
  EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 1) << "the sound switch is its own";
  // The fallback is 1, so a key that was never written would read as on and fail the check.
  EXPECT_EQ(store->GetInt("VibrateSetting", 1), 0);
  // The vibration row's ON/OFF tag follows its switch.
  int onTags = 0, offTags = 0;
  // A comparison adds 0 or 1 to the count. With vibration off, one OFF tag and no ON tag may be
  // left, and the path check ties that tag to the vibration row.
  for (const auto& element : Engine::CollectUiElements(*world)) {
    onTags += element.name == "OnTag";
    if (element.name == "OffTag") {
      ++offTags;
      EXPECT_NE(element.path.find("VibrateToggle"), std::string::npos) << element.path;
    }
  }
  EXPECT_EQ(onTags, 0);
  EXPECT_EQ(offTags, 1);
}

TEST_F(PopupTest, TheLoadingOverlayTakesEveryTapWhileItIsOn) {
  // Naming the loading scene is enough to bring it in, within two frames. It stays hidden until
  // LoadingAnimation turns it on, and the shield that blocks input goes up and down with it.
  Manager::SetLoadingSceneName(LOADING_SCENE_NAME);
  Steps(2);
  EXPECT_EQ(Stack(), (Names{"Base"})) << "the overlay is not a screen of the stack";
  EXPECT_EQ(Element("LoadingPanel"), nullptr) << "off until asked";
  Manager::LoadingAnimation(true);
  Steps(1);
  EXPECT_NE(Element("LoadingPanel"), nullptr);
  EXPECT_TRUE(Manager::IsActiveShield());
  Manager::LoadingAnimation(false);
  Steps(1);
  EXPECT_EQ(Element("LoadingPanel"), nullptr);
  EXPECT_FALSE(Manager::IsActiveShield());
}

}  // namespace
