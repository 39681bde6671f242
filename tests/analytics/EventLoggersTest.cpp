/*
 * Checks that components attached to buttons, toggles and scene objects turn clicks, switches and
 * scene starts into analytics events. Each test builds objects in the fixture's world, steps it so
 * the components can hook themselves up, works the control and compares the events that reached
 * the gateway. Reading the sent events also removes them, so every check sees only what happened
 * since the previous one. The tests depend on that, and on the fixture having discarded the
 * start-up events.
 */
#include "GatewayFixture.h"
#include "analytics/LogFirebaseEventOnClick.h"
#include "analytics/LogFirebaseOnStart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Testing {
namespace {

using Platform::Firebase::DesktopReadiness;

class EventLoggersTest : public GatewayTest {
 protected:
  void SetUp() override {
    GatewayTest::SetUp();
    Start(DesktopReadiness::Ready);
    UntilAnswered();
    // The result is dropped on purpose: this empties the list of events sent during start-up.
    Sent();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : Sent()) names.push_back(event.name);
    return names;
  }
};

TEST_F(EventLoggersTest, AButtonLogsOneEventPerClick) {
  Engine::GameObject& object = world->CreateObject("RateButton");
  auto& button = object.AddComponent<Engine::Button>();
  object.AddComponent<LogFirebaseEventOnClick>().eventName = "Setting_Rate_Click";
  // The logger adds its listener during this step; clicks made before it would go unheard.
  Steps(1);
  button.onClick.Invoke();
  button.onClick.Invoke();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Setting_Rate_Click", "Setting_Rate_Click"}));
}

TEST_F(EventLoggersTest, AToggleLogsItsOnAndOffEvents) {
  struct Case {
    const char* offName;
    std::vector<std::string> expected;
  };
  // The case with a proper name has to come first. The log is not cleared between rounds, so an
  // error from the empty name would otherwise still be there when its absence is checked.
  for (const Case& c : {Case{"Setting_Music_Off", {"Setting_Music_On", "Setting_Music_Off"}},
                        Case{"", {"Setting_Music_On", ""}}}) {
    Engine::GameObject& object = world->CreateObject("MusicToggle");
    auto& toggle = object.AddComponent<Engine::Toggle>();
    auto& logger = object.AddComponent<LogFirebaseEventOnClick>();
    logger.uiType = LogFirebaseEventOnClick::UIType::Toggle;
    logger.eventName = "Setting_Music_On";
    logger.eventName_ToggleOff = c.offName;
    Steps(1);
    // The toggle starts off, so both calls are real changes and each sends one event.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    // An empty off name is forwarded as it is; the gateway's name check reports it.
    EXPECT_EQ(Names(), c.expected) << "off name '" << c.offName << "'";
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error,
                           "Event name or parameter contains invalid characters: , "),
              std::string(c.offName).empty());
    world->Destroy(&object);
    Steps(1);
  }
}

TEST_F(EventLoggersTest, DefaultsLogUnsetAndAMissingControlIsReported) {
  Engine::GameObject& plain = world->CreateObject("Plain");
  plain.AddComponent<Engine::Button>();
  // LogClick is called directly, without a step, so this shows the default name and not the
  // listener.
  plain.AddComponent<LogFirebaseEventOnClick>().LogClick();
  EXPECT_EQ(Names(), std::vector<std::string>{"Unset"});

  // Set to Toggle on an object that has none: the step below yields a warning naming the object.
  Engine::GameObject& bare = world->CreateObject("Bare");
  bare.AddComponent<LogFirebaseEventOnClick>().uiType = LogFirebaseEventOnClick::UIType::Toggle;
  Engine::GameObject& manual = world->CreateObject("Manual");
  auto& button = manual.AddComponent<Engine::Button>();
  manual.AddComponent<LogFirebaseEventOnClick>().autoAddListener = false;
  Steps(1);
  EXPECT_TRUE(
      log.Contains(Engine::LogLevel::Warning, "Bare LogFirebaseEventOnClick No toggle component"));
  button.onClick.Invoke();
  EXPECT_TRUE(Names().empty()) << "without autoAddListener the control is not hooked up";
}

TEST_F(EventLoggersTest, OnStartLogsAnEventOrAScreenViewOncePerStart) {
  // The builder runs again on each load, so a reload creates new components that log once more.
  world->RegisterScene("Home", [](Engine::Scene& scene) {
    auto& view = scene.CreateObject("Screen").AddComponent<LogFirebaseOnStart>();
    view.m_Type = LogFirebaseOnStart::Type::ScreenName;
    view.eventName = "Home";
    view.screenClass = "HomeController";
    scene.CreateObject("Shown").AddComponent<LogFirebaseOnStart>().eventName = "Home_Show";
  });
  world->LoadScene("Home");
  Steps(3);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "screen_view");
  // An absent parameter would read as an empty string here and fail the comparison.
  EXPECT_EQ(sent[0].params.value("screen_name", ""), "Home");
  EXPECT_EQ(sent[0].params.value("screen_class", ""), "HomeController");
  EXPECT_EQ(sent[1].name, "Home_Show");
  world->LoadScene("Home");
  Steps(3);
  EXPECT_EQ(Sent().size(), 2u) << "a scene loaded anew logs again";
}

}  // namespace
}  // namespace Testing
