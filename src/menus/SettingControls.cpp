/*
 * Builds the two pages of the settings box, the main controls and the accessibility switches, as
 * columns laid out from the top down. Both builders keep a running y, the centre of the next row
 * measured from the column's top edge, and lower it by half heights and gaps. Each control gets
 * its behaviour from a component added to the same object, and mostly a second one that logs its
 * use. Height repeats the arithmetic of Build, so the two must change together.
 */
#include "menus/SettingControls.h"

#include <string>

#include "analytics/LogFirebaseEventOnClick.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/AccessibilityOptions.h"
#include "menus/AccessibilityToggle.h"
#include "menus/AppVersionText.h"
#include "menus/AudioSetting.h"
#include "menus/AudioToggle.h"
#include "menus/ButtonAudio.h"
#include "menus/HomeSettingControl.h"
#include "menus/OpenUrlMyStore.h"
#include "menus/SendMail.h"
#include "menus/UiKit.h"
#include "menus/VibrateSettingToggle.h"

namespace SettingControls {

using namespace Engine;
using UiKit::AddImage;
using UiKit::AddText;
using UiKit::Box;
using UiKit::Rect;

namespace {

// The builders and Height share these sizes, so changing one keeps them in step. The number of
// rows and the 16 units above the version text are written out in both places and have to be
// edited in both.
constexpr float kRowHeight = 150;
// What a thumb needs at the smallest scale the box is shown at: the switches and the sliders'
// grip.
constexpr float kThumbHeight = 132;
constexpr float kRowGap = 24;
constexpr float kButtonHeight = 140;
constexpr float kVersionHeight = 60;
constexpr Color kSoftInk{0.45f, 0.38f, 0.32f, 1};

// A toggle needs its type set along with two event names, one for each direction; LogClick gives a
// single name and leaves the type at its default.
void LogToggle(GameObject& object, const std::string& on, const std::string& off) {
  auto& logger = object.AddComponent<LogFirebaseEventOnClick>();
  logger.uiType = LogFirebaseEventOnClick::UIType::Toggle;
  logger.eventName = on;
  logger.eventName_ToggleOff = off;
}

void LogClick(GameObject& object, const std::string& name) {
  object.AddComponent<LogFirebaseEventOnClick>().eventName = name;
}

Slider& VolumeSlider(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  // The slider takes drags over a thumb's height; the track drawn in it is slimmer.
  RectTransform& rect = Box(parent, name, {0, 0.5f}, position, {size.x, kThumbHeight});
  // With the pivot on the left edge, position says where the slider starts rather than where its
  // middle is. VolumeRow counts on that when it places the slider just right of the icon.
  rect.pivot = {0, 0.5f};
  // Fully transparent, and as tall as the thumb-high rectangle: the visible track inside it is
  // only 52 units high in VolumeRow.
  AddImage(rect, "", {0, 0, 0, 0});
  auto& slider = rect.GetGameObject().AddComponent<Slider>();
  RectTransform& track = Box(rect.GetGameObject(), "Track", {0.5f, 0.5f}, {0, 0}, size);
  AddImage(track, "Slider_Track", {0.8f, 0.75f, 0.7f, 1}, false);
  RectTransform& fillArea =
      Rect(track.GetGameObject(), "FillArea", {0, 0}, {1, 1}, {8, 8}, {-8, -8});
  RectTransform& fill = Rect(fillArea.GetGameObject(), "Fill", {0, 0}, {0, 1});
  AddImage(fill, "Slider_Fill", {0.4f, 0.7f, 0.9f, 1}, false);
  // The handle's area is inset by 34 while the knob reaches 40 to each side of its anchor, so a
  // knob at either end stands out 6 units past the track.
  RectTransform& handleArea =
      Rect(track.GetGameObject(), "HandleArea", {0, 0}, {1, 1}, {34, 0}, {-34, 0});
  // A knob larger than the track, easy to catch with a thumb.
  RectTransform& handle =
      Rect(handleArea.GetGameObject(), "Handle", {0, 0}, {0, 1}, {-40, -22}, {40, 22});
  AddImage(handle, "Slider_Knob", {0.95f, 0.6f, 0.2f, 1}, false);
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  return slider;
}

// Icon, caption over a volume slider, and an on/off box at the right.
void VolumeRow(GameObject& column, const std::string& name, float y, const char* icon,
               const std::string& caption, bool music) {
  RectTransform& row = Box(column, name + "Row", {0.5f, 1}, {0, y}, {kWidth, kRowHeight});
  AddImage(row, "Panel_Inset", {0.97f, 0.95f, 0.9f, 1}, false);
  GameObject& r = row.GetGameObject();
  // The icon is 90 units wide and covers 26 to 116 from the row's left; the label starts at 142,
  // leaving the same 26 units on the other side.
  const float side = kRowHeight * 0.6f;
  RectTransform& iconRect = Box(r, "Icon", {0, 0.5f}, {26 + side / 2, 0}, {side, side});
  AddImage(iconRect, icon, {0.4f, 0.5f, 0.8f, 1}, false).preserveAspect = true;
  RectTransform& label = Rect(r, "Label", {0, 0.52f}, {1, 1}, {52 + side, 0}, {-170, -8});
  AddText(label, caption, 46, UiKit::kInk, TextAnchor::MiddleLeft, true);

  Slider& slider = VolumeSlider(r, name + "Slider", {52 + side + 6, -26}, {440, 52});
  // The conditional below picks a field to assign to, so one flag is set and the other keeps its
  // default; the switch's AudioToggle is set up in the same way.
  auto& setting = slider.GetGameObject().AddComponent<AudioSetting>();
  (music ? setting.isControlBgm : setting.isControlSfx) = true;

  // The switch: the box alone takes its taps, so a slider drag never flips it.
  RectTransform& box =
      Box(r, name + "Toggle", {1, 0.5f}, {-24 - kThumbHeight / 2, 0}, {kThumbHeight, kThumbHeight});
  AddImage(box, "Checkbox_Off", UiKit::kInk);
  RectTransform& check = Rect(box.GetGameObject(), "Checkmark", {0, 0}, {1, 1});
  auto& toggle = box.GetGameObject().AddComponent<Toggle>();
  toggle.graphic = &AddImage(check, "Checkbox_On", {0.3f, 0.8f, 0.4f, 1}, false);
  auto& audio = box.GetGameObject().AddComponent<AudioToggle>();
  (music ? audio.isControlBgm : audio.isControlSfx) = true;
  box.GetGameObject().AddComponent<ButtonAudio>();
  // The row's name becomes part of the event: "Music" logs Setting_Music_On and Setting_Music_Off,
  // so renaming a row renames its events.
  LogToggle(box.GetGameObject(), "Setting_" + name + "_On", "Setting_" + name + "_Off");

  // Slider and switch show one volume: switching sets the slider to full or nothing, and a
  // slider moved to nothing shows the switch off.
  Ref<Slider> sliderRef = &slider;
  // The handlers hold checked Refs, since either control may be gone when the other one reports a
  // change.
  Ref<Toggle> toggleRef = &toggle;
  toggle.onValueChanged.Add([sliderRef](bool on) {
    if (sliderRef) sliderRef->SetValueWithoutNotify(on ? 1.f : 0.f);
  });
  // Both directions must set the other control without notifying it. Otherwise dragging up from
  // nothing to 0.4 would turn the switch on, and the switch's handler would throw the slider to 1.
  slider.onValueChanged.Add([toggleRef](float value) {
    if (toggleRef) toggleRef->SetIsOnWithoutNotify(value > 0);
  });
}

Button& LinkButton(GameObject& column, const std::string& name, Vec2 position,
                   const std::string& caption, const std::string& face, const std::string& icon) {
  // Two of these fill the column's width with a gap of 24. If kWidth were 900, each would be 438
  // wide and Build would centre them at -231 and 231, with inner edges at -12 and 12.
  Button& button = UiKit::MakeButton(column, name, {0.5f, 1}, position,
                                     {(kWidth - 24) / 2, kButtonHeight}, caption, face, icon);
  return button;
}

}  // namespace

float Height() {
  // Adds up to 450 + 72 + 420 + 48 + 16 + 60 = 1066, the lower edge of the version text in Build,
  // whose centre ends at y = -1036 with 30 units below it.
  return 3 * kRowHeight + 3 * kRowGap + 3 * kButtonHeight + 2 * kRowGap + 16 + kVersionHeight;
}

void Build(GameObject& column, std::function<void()> onAccessibility) {
  float y = -kRowHeight / 2;
  VolumeRow(column, "Music", y, "Music", "Music", true);
  y -= kRowHeight + kRowGap;
  VolumeRow(column, "Sound", y, "Sound", "Sound effects", false);
  y -= kRowHeight + kRowGap;
  Toggle& vibrate = UiKit::MakeSwitchRow(column, "VibrateToggle", {0, y}, {kWidth, kRowHeight},
                                         "Vibrate", "Vibration");
  vibrate.GetGameObject().AddComponent<VibrateSettingToggle>();
  LogToggle(vibrate.GetGameObject(), "Setting_Vibrate_On", "Setting_Vibrate_Off");

  // From here y moves from row height to button height, so the step is half of each plus the gap:
  // -423 - (75 + 24 + 70) = -592.
  y -= kRowHeight / 2 + kRowGap + kButtonHeight / 2;
  const float left = -(kWidth + 24) / 4, right = (kWidth + 24) / 4;
  Button& tutorial =
      LinkButton(column, "TutorialButton", {left, y}, "How to play", "Button_Blue", "");
  auto& tutorialControl = tutorial.GetGameObject().AddComponent<HomeSettingControl>();
  // The click handlers on this page capture a Ref to the component and test it, so a click after
  // the component is gone does nothing.
  Ref<HomeSettingControl> tutorialRef = &tutorialControl;
  tutorial.onClick.Add([tutorialRef] {
    if (tutorialRef) tutorialRef->OnTutorialButton();
  });

  Button& rate = LinkButton(column, "RateButton", {right, y}, "Rate us", "Button_Green", "Star_On");
  auto& store = rate.GetGameObject().AddComponent<OpenUrlMyStore>();
  Ref<OpenUrlMyStore> storeRef = &store;
  rate.onClick.Add([storeRef] {
    if (storeRef) storeRef->OpenUrl();
  });
  LogClick(rate.GetGameObject(), "Setting_Rate_Click");

  y -= kButtonHeight + kRowGap;
  Button& feedback =
      LinkButton(column, "FeedbackButton", {left, y}, "Feedback", "Button_Orange", "");
  auto& mail = feedback.GetGameObject().AddComponent<SendMail>();
  mail.m_Subject = "Double Take feedback";
  mail.m_Body = "Hello Quarv Games,\r\n\r\n";
  Ref<SendMail> mailRef = &mail;
  feedback.onClick.Add([mailRef] {
    if (mailRef) mailRef->SendEmail();
  });
  LogClick(feedback.GetGameObject(), "Setting_Feedback_Click");

  Button& social = LinkButton(column, "SocialButton", {right, y}, "Follow us", "Button_Purple", "");
  auto& page = social.GetGameObject().AddComponent<OpenUrlScript>();
  Ref<OpenUrlScript> pageRef = &page;
  social.onClick.Add([pageRef] {
    if (pageRef) pageRef->OpenUrl();
  });
  LogClick(social.GetGameObject(), "Setting_Social_Click");

  y -= kButtonHeight + kRowGap;
  Button& accessibility =
      UiKit::MakeButton(column, "AccessibilityButton", {0.5f, 1}, {0, y}, {kWidth, kButtonHeight},
                        "Accessibility", "Button_Yellow", "Magnifier");
  // The accessibility page is not built here; the click is passed to the caller's function, which
  // decides how to switch pages.
  accessibility.onClick.Add(std::move(onAccessibility), &accessibility);
  LogClick(accessibility.GetGameObject(), "Setting_Accessibility_Click");

  y -= kButtonHeight / 2 + 16 + kVersionHeight / 2;
  RectTransform& version = Box(column, "VersionText", {0.5f, 1}, {0, y}, {kWidth, kVersionHeight});
  Text& versionText = AddText(version, "", 38, kSoftInk, TextAnchor::MiddleCenter, false);
  auto& versionControl = version.GetGameObject().AddComponent<AppVersionText>();
  versionControl.prefix = "Double Take ";
  // The text is created empty; the component is handed both the prefix and the text object to work
  // with.
  versionControl.versionText = &versionText;
}

void BuildAccessibility(GameObject& column, std::function<void()> onBack) {
  // One entry makes one switch row: name is the object's name, key the preference the switch is
  // bound to, and logName the middle of its two event names, as in Setting_LeftHanded_On.
  struct Option {
    const char* name;
    const char* key;
    const char* icon;
    const char* caption;
    const char* logName;
  };
  const Option options[] = {
      {"LeftHandedToggle", AccessibilityOptions::PREF_LEFT_HANDED, "Hand", "Left-handed",
       "LeftHanded"},
      {"LargerTextToggle", AccessibilityOptions::PREF_LARGER_TEXT, "Magnifier", "Larger text",
       "LargerText"},
      {"HighContrastToggle", AccessibilityOptions::PREF_HIGH_CONTRAST, "FoundRing",
       "High-contrast marks", "HighContrast"},
      {"ReduceMotionToggle", AccessibilityOptions::PREF_REDUCE_MOTION, "Play", "Reduce motion",
       "ReduceMotion"},
  };
  float y = -kRowHeight / 2;
  for (const Option& option : options) {
    Toggle& toggle = UiKit::MakeSwitchRow(column, option.name, {0, y}, {kWidth, kRowHeight},
                                          option.icon, option.caption);
    toggle.GetGameObject().AddComponent<AccessibilityToggle>().key = option.key;
    LogToggle(toggle.GetGameObject(), std::string("Setting_") + option.logName + "_On",
              std::string("Setting_") + option.logName + "_Off");
    // Four rows and the button end 836 units down, within Height's 1066. A fifth row would make
    // that 1010, and a sixth 1184, more than Height reports.
    y -= kRowHeight + kRowGap;
  }
  // The loop has already stepped a full row and gap past the last switch, so only the difference
  // between the half heights is left: -771 - (70 - 75) = -766, which puts the button's top 24
  // units below the last row.
  y -= kButtonHeight / 2 - kRowHeight / 2;
  Button& back =
      UiKit::MakeButton(column, "AccessibilityBackButton", {0.5f, 1}, {0, y},
                        {(kWidth - 24) / 2, kButtonHeight}, "Back", "Button_Blue", "Arrow_Left");
  back.onClick.Add(std::move(onBack), &back);
}

}  // namespace SettingControls
