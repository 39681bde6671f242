/*
 * Checks that the widgets on the settings screens carry a control's changes to the audio mixer,
 * the settings store or other objects. Make puts a control and its widget on one object, after
 * which a test changes the control and reads the effect where it should land. The audio service
 * and the store are shared state, so the tests tell apart what is live, what is in the store and
 * what has reached the disk. Restart is used to see which values survive into a new run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MenusFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "menus/AudioSetting.h"
#include "menus/AudioToggle.h"
#include "menus/ButtonAudio.h"
#include "menus/OpacitySlider.h"
#include "menus/ToggleActiveObject.h"
#include "menus/VibrateSettingToggle.h"

namespace {

using Testing::MenusTest;

class SettingsWidgetsTest : public MenusTest {
 protected:
  // A control with its component, built as a screen template is: fields set before Awake.
  template <typename Control, typename Widget, typename Setup>
  std::pair<Control*, Widget*> Make(Setup setup) {
    // Filled in by the callback below, which adds the control first so that it is already on the
    // object when the widget is set up. The world owns both components; the returned pointers are
    // just for looking.
    Control* control = nullptr;
    Widget* widget = nullptr;
    world->Instantiate([&](Engine::GameObject& root) {
      control = &root.AddComponent<Control>();
      widget = &root.AddComponent<Widget>();
      setup(*widget);
    });
    return {control, widget};
  }
  // Taking the played sounds clears them, so each call counts the taps since the previous call.
  // Other clips played in between are dropped as well.
  int TapSounds() {
    int n = 0;
    for (const auto& sound : Audio().TakePlayed())
      if (sound.clip == "Sounds/Sfx/sfx_button_tap") ++n;
    return n;
  }
};

TEST_F(SettingsWidgetsTest, TheMusicToggleTurnedOffSilencesSavesAndShowsOffAfterARestart) {
  auto [toggle, widget] =
      Make<Engine::Toggle, AudioToggle>([](AudioToggle& t) { t.isControlBgm = true; });
  EXPECT_TRUE(toggle->IsOn());
  toggle->SetIsOn(false);
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0);
  // The mixer level follows 20 times the natural logarithm of the volume. Zero has no logarithm,
  // and the expected value equals that of 0.001: 20 * ln(0.001) = -138.155.
  EXPECT_NEAR(Audio().Mixer().Decibels("BGM"), -138.155f, 1e-2);
  EXPECT_FLOAT_EQ(StoredOnDisk("BGM_VOLUME"), 0);

  Restart();
  // Only the control is looked at here: it must come up off because the stored volume is 0,
  // without the test setting it.
  auto [again, unused] =
      Make<Engine::Toggle, AudioToggle>([](AudioToggle& t) { t.isControlBgm = true; });
  EXPECT_FALSE(again->IsOn());
  again->SetIsOn(true);
  EXPECT_FLOAT_EQ(StoredOnDisk("BGM_VOLUME"), 1);
}

TEST_F(SettingsWidgetsTest, AnEffectsToggleWithoutSaveOnChangeLeavesTheStoreAlone) {
  auto [toggle, widget] = Make<Engine::Toggle, AudioToggle>([](AudioToggle& t) {
    t.isControlSfx = true;
    t.saveOnChangeValue = false;
  });
  toggle->SetIsOn(false);
  EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 0);
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 1);
  // -99 lies outside the 0 to 1 volume range and stands for a key with nothing stored. A saved
  // "off" would read 0, so this tells "not written" from "written as silent".
  EXPECT_FLOAT_EQ(StoredOnDisk("SFX_VOLUME"), -99);
}

TEST_F(SettingsWidgetsTest, AVolumeSliderMovesTheMixerButIsNotSaved) {
  auto [slider, widget] =
      Make<Engine::Slider, AudioSetting>([](AudioSetting& s) { s.isControlBgm = true; });
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  slider->SetValue(0.5f);
  // Same curve as for the toggle: 20 * ln(0.5) = -13.8629. The effects group stays at 0 dB because
  // a widget moves just the channel its flag selects.
  EXPECT_NEAR(Audio().Mixer().Decibels("BGM"), -13.8629f, 1e-3);
  EXPECT_FLOAT_EQ(Audio().Mixer().Decibels("SFX"), 0);
  Restart();
  // Back at full volume: the 0.5 set before the restart reached the mixer but was never stored.
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 1);

  auto [sfx, sfxWidget] =
      Make<Engine::Slider, AudioSetting>([](AudioSetting& s) { s.isControlSfx = true; });
  sfx->SetValue(0.1f);
  EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 0.1f);
  EXPECT_NEAR(Audio().Mixer().Decibels("SFX"), -46.0517f, 1e-3);
}

// One stored state and what it should mean. When stored is false the key is left out altogether
// and value plays no part.
struct VibrationCase {
  bool stored;
  int value;
  bool canVibrate;
};

TEST_F(SettingsWidgetsTest, TheVibrationToggleFollowsTheStoredSetting) {
  // A missing key counts as on, and so does 1. Other numbers count as off, as the 2 shows, so the
  // setting is not read as "anything but zero".
  const VibrationCase cases[] = {
      {false, 0, true}, {true, 1, true}, {true, 0, false}, {true, 2, false}};
  for (const VibrationCase& c : cases) {
    SCOPED_TRACE(c.value);
    // Clears the previous case's value first; otherwise a left-over key would hide the missing-key
    // behaviour.
    store->DeleteAll();
    if (c.stored) store->SetInt("VibrateSetting", c.value);
    EXPECT_EQ(VibrateSettingToggle::CanVibrate(), c.canVibrate);
    auto [toggle, widget] = Make<Engine::Toggle, VibrateSettingToggle>([](auto&) {});
    EXPECT_EQ(toggle->IsOn(), c.canVibrate);
  }
}

TEST_F(SettingsWidgetsTest, SwitchingVibrationIsStoredWithoutWritingTheFile) {
  auto [toggle, widget] = Make<Engine::Toggle, VibrateSettingToggle>([](auto&) {});
  // Saving first clears the pending changes, so the unsaved change found below can only come from
  // the toggle.
  store->Save();
  toggle->SetIsOn(false);
  // The fallback is the opposite of the expected value, here and in the last check, so a key that
  // was never written would fail the test.
  EXPECT_EQ(store->GetInt("VibrateSetting", 1), 0);
  EXPECT_FALSE(VibrateSettingToggle::CanVibrate());
  EXPECT_TRUE(store->HasUnsavedChanges());
  toggle->SetIsOn(true);
  EXPECT_EQ(store->GetInt("VibrateSetting", 0), 1);
}

TEST_F(SettingsWidgetsTest, AButtonWithTheTapComponentSoundsOnlyWhenTheServiceExists) {
  auto [button, widget] = Make<Engine::Button, ButtonAudio>([](auto&) {});
  Steps(1);
  button->onClick.Invoke();
  EXPECT_EQ(AudioManager::Existing(), nullptr);  // a tap does not make the service
  EXPECT_EQ(TapSounds(), 0);
  // Creates the service while the button already exists. The same listener now sounds, so the
  // component looks for the service at each tap and not once at the start.
  AudioManager::Instance();
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(TapSounds(), 2);
}

TEST_F(SettingsWidgetsTest, ASwappingToggleShowsOneObjectAndTapsFromItsFirstFrame) {
  Engine::GameObject& on = Object("On");
  Engine::GameObject& off = Object("Off");
  auto [toggle, widget] = Make<Engine::Toggle, ToggleActiveObject>([&](ToggleActiveObject& t) {
    t.onObject = &on;
    t.offObject = &off;
  });
  // Nothing has been tapped yet: the toggle starts off, and the widget has already brought both
  // objects into line with it.
  EXPECT_FALSE(on.ActiveSelf());
  EXPECT_TRUE(off.ActiveSelf());
  toggle->SetIsOn(true);  // before its first frame: swapped, but no sound yet
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());
  EXPECT_EQ(TapSounds(), 0);
  // One frame passes between the two changes. The same kind of change that was silent before it
  // now plays exactly one tap.
  Steps(1);
  toggle->SetIsOn(false);
  EXPECT_FALSE(on.ActiveSelf());
  EXPECT_TRUE(off.ActiveSelf());
  EXPECT_EQ(TapSounds(), 1);

  // The widget passes the flag on to its toggle, in both directions.
  widget->SetInteractable(false);
  EXPECT_FALSE(toggle->interactable);
  widget->SetInteractable(true);
  EXPECT_TRUE(toggle->interactable);
}

TEST_F(SettingsWidgetsTest, TheOpacitySliderKeepsTheColourAndSetsTheAlpha) {
  Engine::Image* image = nullptr;
  OpacitySlider* opacity = nullptr;
  Engine::Slider* slider = nullptr;
  world->Instantiate([&](Engine::GameObject& root) {
    image = &root.AddComponent<Engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    slider = &root.AddComponent<Engine::Slider>();
    opacity = &root.AddComponent<OpacitySlider>();
  });
  // Alpha can be set in two ways, directly or by moving the slider. The colour channels are
  // checked after both, since a widget that wrote a whole new colour would lose them.
  opacity->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(image->color.r, 0.2f);
  EXPECT_FLOAT_EQ(image->color.g, 0.4f);
  EXPECT_FLOAT_EQ(image->color.b, 0.6f);
  EXPECT_FLOAT_EQ(image->color.a, 0.75f);
}

}  // namespace
