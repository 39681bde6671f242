/*
 * Builds a gallery page of live widgets: a click counter, a toggle, a slider, two linked text
 * fields and two plain buttons. Widgets come from the UiKit builders and get their starting state
 * first, then a listener that rewrites a label or logs the event. The listeners run after
 * BuildWidgetsPage has returned, so they capture Ref handles and shared state by value and test a
 * handle before writing through it.
 */
#include <fmt/format.h>

#include <memory>

#include "app/gallery/GalleryPages.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "menus/UiKit.h"

namespace App::Gallery {

using namespace Engine;
using namespace UiKit;

void BuildWidgetsPage(GameObject& page) {
  const Vec2 top{0.5f, 1};

  Button& counter = MakeButton(page, "CounterButton", top, {-250, -80}, {420, 110}, "Clicks: 0",
                               "Button_Green", {}, kCompactButton);
  // On the heap because the listener outlives this function; copies of the listener share this one
  // count.
  auto clicks = std::make_shared<int>(0);
  Ref<Text> counterLabel = counter.GetGameObject().Find("Label")->GetComponent<Text>();
  counter.onClick.Add([clicks, counterLabel] {
    ++*clicks;
    if (Text* t = counterLabel.Get()) t->SetText(fmt::format("Clicks: {}", *clicks));
    Log::Info("Counter clicked {}", *clicks);
  });

  Toggle& sound = MakeToggle(page, "SoundToggle", top, {240, -80}, "Sound on");
  // Matches the "Sound on" caption given above, since no listener has run to set it.
  sound.SetIsOnWithoutNotify(true);
  Ref<Text> soundLabel = sound.GetGameObject().Find("Label")->GetComponent<Text>();
  sound.onValueChanged.Add([soundLabel](bool on) {
    if (Text* t = soundLabel.Get()) t->SetText(on ? "Sound on" : "Sound off");
    Log::Info("Sound toggled {}", on ? "on" : "off");
  });

  Text& volumeLabel = Label(page, "VolumeLabel", top, {-330, -195}, {260, 80}, "Volume: 7", 40,
                            kInk, TextAnchor::MiddleLeft);
  Slider& volume = MakeSlider(page, "VolumeSlider", top, {140, -195}, {620, 70});
  volume.minValue = 0;
  volume.maxValue = 10;
  volume.wholeNumbers = true;
  // Set after the range and whole-number mode it belongs to; 7 must agree with the "Volume: 7"
  // text the label starts with.
  volume.SetValueWithoutNotify(7);
  Ref<Text> volumeRef = &volumeLabel;
  volume.onValueChanged.Add([volumeRef](float v) {
    if (Text* t = volumeRef.Get()) t->SetText(fmt::format("Volume: {}", static_cast<int>(v)));
    Log::Info("Volume set to {}", static_cast<int>(v));
  });

  InputField& name = MakeInputField(page, "NameField", top, {-250, -305}, {440, 96}, "Your name");
  InputField& city = MakeInputField(page, "CityField", top, {250, -305}, {440, 96}, "Your city");
  // The two fields point at each other, so moving on from the city returns to the name.
  name.nextField = &city;
  city.nextField = &name;
  Text& greeting = Label(page, "Greeting", top, {0, -410}, {940, 80},
                         "Type a name, Tab to the city, Enter to greet", 38);
  Ref<Text> greetingRef = &greeting;
  Ref<InputField> nameRef = &name, cityRef = &city;
  // Ignores the submitted text and reads both fields, so Enter in either one gives the same
  // greeting: "Ann" and "Oslo" give "Hello, Ann from Oslo!", and an empty city gives "Hello,
  // Ann!".
  auto greet = [greetingRef, nameRef, cityRef](const std::string&) {
    const std::string who = nameRef ? nameRef->GetText() : "";
    const std::string where = cityRef ? cityRef->GetText() : "";
    const std::string line = where.empty() ? fmt::format("Hello, {}!", who)
                                           : fmt::format("Hello, {} from {}!", who, where);
    if (Text* t = greetingRef.Get()) t->SetText(line);
    Log::Info("Greeting: {}", line);
  };
  name.onSubmit.Add(greet);
  city.onSubmit.Add(greet);

  Button& disabled = MakeButton(page, "DisabledButton", top, {-250, -515}, {420, 100}, "Disabled",
                                "Button_Grey", {}, kCompactButton);
  disabled.interactable = false;
  MakeButton(page, "OrangeButton", top, {250, -515}, {420, 100}, "Orange", "Button_Orange", {},
             kCompactButton)
      .onClick.Add([] { Log::Info("Orange clicked"); });
}

}  // namespace App::Gallery
