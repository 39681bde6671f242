// Tabbed screens (bar layout, page calls, stand-alone pages) and the screen and banner figures
// on injected device values.
#include <memory>

#include "StackFixture.h"
#include "screenstack/Banner.h"
#include "screenstack/DeviceMetrics.h"
#include "screenstack/Screen.h"
#include "screenstack/TabBar.h"
#include "screenstack/TabButton.h"
#include "screenstack/TabController.h"
#include "screenstack/TabSubController.h"

namespace ScreenStackTesting {
namespace {

using Ovix::View::Manager;

// A page that logs its calls in the format of the screen probes. OnActive ignores its data, and no
// override calls its base, so the journal shows what the page was told and nothing it did in
// response.
class ProbePage : public Ovix::View::TabSubController {
 public:
  std::string name;
  // Must be set before the first call arrives, since Note dereferences it.
  std::shared_ptr<Journal> journal;
  void OnActive(const std::any&) override { Note("OnActive"); }
  void OnShown() override { Note("OnShown"); }
  void OnHidden() override { Note("OnHidden"); }
  void OnKeyBack() override { Note("OnKeyBack"); }
  void Note(const std::string& what) { journal->push_back(name + ":" + what); }
};

class TabTest : public StackTest {
 protected:
  // A tabbed screen with three pages and a 400-unit bar, or the pages alone.
  void BuildTabs(bool withController) {
    // Names and journals are filled in inside the callback because pages without a controller have
    // already heard OnActive when Instantiate returns.
    world.Instantiate([&](Engine::GameObject& root) {
      root.SetName("Tabs");
      if (withController) tabs = &root.AddComponent<Ovix::View::TabController>();
      Engine::GameObject& bar = root.CreateChild("Bar");
      Engine::EnsureRectTransform(bar).sizeDelta = {400, 80};
      auto& tabBar = bar.AddComponent<Ovix::View::TabBar>();
      for (int i = 0; i < 3; ++i) {
        Engine::GameObject& button = bar.CreateChild("Tab" + std::to_string(i));
        // A width of 10 is none of the widths the layout gives, so a tab that the bar skipped
        // would show.
        Engine::EnsureRectTransform(button).sizeDelta = {10, 80};
        button.AddComponent<Ovix::View::TabButton>();
        Engine::GameObject& page = root.CreateChild("Page" + std::to_string(i));
        auto& probe = page.AddComponent<ProbePage>();
        probe.name = "Page" + std::to_string(i);
        probe.journal = journal;
      }
      // Null when the pages stand alone; then no one links the bar or picks a starting page.
      if (tabs) {
        tabs->m_TabBar = &tabBar;
        tabs->m_StartingScreen = 1;
      }
    });
  }
  Engine::RectTransform& TabRect(int i) {
    return *world.FindObject("Tab" + std::to_string(i))->GetComponent<Engine::RectTransform>();
  }
  // Stays null unless BuildTabs is called with a controller.
  Ovix::View::TabController* tabs = nullptr;
};

TEST_F(TabTest, TheCurrentTabIsTwiceAsWideAndTheTabsFillTheBar) {
  BuildTabs(true);
  Steps(1);
  // The current tab counts double, so three tabs make four shares of 400 / 4 = 100 units, and the
  // middle one, where the screen starts, gets 200.
  const float widths[] = {100, 200, 100};
  // Positions are measured from the middle of the bar, and each centre is its left edge plus half
  // its width: -200 + 50, -100 + 100 and 100 + 50.
  const float centres[] = {-150, 0, 150};  // left edges -200, -100, 100
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(TabRect(i).sizeDelta.x, widths[i]) << i;
    EXPECT_FLOAT_EQ(TabRect(i).sizeDelta.y, 80) << i;
    EXPECT_FLOAT_EQ(TabRect(i).anchoredPosition.x, centres[i]) << i;
  }
}

TEST_F(TabTest, PagesHearActivationSettledScrollsAndTheBackKey) {
  BuildTabs(true);
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"Page0:OnActive", "Page1:OnActive", "Page2:OnActive"}));
  journal->clear();
  tabs->OnSelectionChangeEndEvent(1);
  EXPECT_TRUE(journal->empty()) << "already current";
  // The new page is told before the old one, and the bar is laid out again at once, without a
  // step.
  tabs->OnSelectionChangeEndEvent(2);
  EXPECT_EQ(*journal, (Journal{"Page2:OnShown", "Page1:OnHidden"}));
  EXPECT_EQ(tabs->CurrentTabIndex(), 2);
  EXPECT_FLOAT_EQ(TabRect(2).sizeDelta.x, 200);
  journal->clear();
  // Calls to the tabbed screen are passed on to the current page and to no other.
  tabs->OnKeyBack();
  tabs->OnShown();
  EXPECT_EQ(*journal, (Journal{"Page2:OnKeyBack", "Page2:OnShown"}));
}

TEST_F(TabTest, AStandAlonePageShowsItselfAfterTheAnimationDuration) {
  Manager::SetSceneAnimationDuration(0.25f);
  BuildTabs(false);
  EXPECT_EQ(*journal, (Journal{"Page0:OnActive", "Page1:OnActive", "Page2:OnActive"}));
  // 0.25 s is 15 frames. At the fifteenth the pages are still waiting, and one step later all
  // three report, taking the journal from 3 entries to 6.
  Steps(15);
  EXPECT_EQ(journal->size(), 3u);
  Steps(1);
  EXPECT_EQ(journal->size(), 6u);
  EXPECT_EQ(journal->back(), "Page2:OnShown");
}

// Returns fixed figures in place of a real device. The standard banner height of 131 differs from
// the smart heights the cases use, so the result tells which of the two was chosen.
class FakeDevice final : public Ovix::Utils::IDeviceMetrics {
 public:
  FakeDevice(Engine::SizeI screen, int sdk, float smart)
      : screen_(screen), sdk_(sdk), smart_(smart) {}
  int SdkInt() override { return sdk_; }
  Engine::SizeI ScreenPixels() override { return screen_; }
  float SafeInsetBottom() override { return 12; }
  float SmartBannerHeightPixels() override { return smart_; }
  float StandardBannerHeightPixels() override { return 131; }
  int LayoutInDisplayCutoutMode() override { return cutout; }
  void SetLayoutInDisplayCutoutMode(int mode) override { cutout = mode; }
  // Starts at 0, so a 0 after SetFullScreen means that the mode was left alone.
  int cutout = 0;

 private:
  Engine::SizeI screen_;
  int sdk_;
  float smart_;
};

TEST(MetricsTest, LogicHeightScalerMatchAndBannerChoice) {
  struct Case {
    Engine::SizeI screen;
    int sdk;
    float smartPixels, logicHeight, match, banner;
    bool smart;
  };
  // Pixels become units by logic height / screen height. The last case gives 400 * 1136 / 2560 =
  // 177.5 units, and with 1036 for the game that is 1213.5 > 1136, hence the standard size. The
  // taller screen's height is 2340 * 640 / 1080 = 1386.67. At level 27 the smart height is still
  // used although isSmartBanner is false.
  const Case cases[] = {
      // 150 px are 88.75 units of 1136: 1124.75 leaves the game its 1036.
      {{1080, 1920}, 30, 150, 1136, 1, 150, true},
      // 200 px are 118.3 units: 1154.3 > 1136, so the standard size.
      {{1080, 1920}, 30, 200, 1136, 1, 131, false},
      {{1080, 2340}, 30, 150, 1386.67f, 0, 150, true},   // 88.9 + 1036 <= 1386.7
      {{1080, 2340}, 27, 150, 1386.67f, 0, 150, false},  // smart size, but below level 28
      {{1440, 2560}, 30, 400, 1136, 1, 131, false},
  };
  for (const Case& c : cases) {
    Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
    // Replaced before any figure is read, so the calls below see this case's device.
    Ovix::Utils::DeviceMetrics::SetProvider(
        std::make_unique<FakeDevice>(c.screen, c.sdk, c.smartPixels));
    SCOPED_TRACE(testing::Message() << c.screen.w << "x" << c.screen.h << " sdk " << c.sdk);
    EXPECT_NEAR(Ovix::Utils::Screen::GetLogicScreenHeight(), c.logicHeight, 0.01f);
    EXPECT_EQ(Ovix::Utils::Screen::GetCanvasScalerMatch(), c.match);
    EXPECT_EQ(Ovix::Utils::Banner::GetBannerHeight(), c.banner);
    EXPECT_EQ(Ovix::Utils::Banner::isSmartBanner(), c.smart);
    // The ratio is taken in pixels, such as 150 / 1920, and not in logic units.
    EXPECT_FLOAT_EQ(Ovix::Utils::Banner::GetBannerHeightRatio(), c.banner / c.screen.h);
    EXPECT_EQ(Ovix::Utils::Banner::GetSafeInsetBottom(), 12);
  }
}

TEST(MetricsTest, FullScreenTouchesTheCutoutFromLevel28Only) {
  for (const auto& [sdk, expected] : {std::pair{27, 0}, std::pair{28, 1}}) {
    Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
    auto device = std::make_unique<FakeDevice>(Engine::SizeI{1080, 1920}, sdk, 150);
    // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object
    // where it is, so the reference still reaches it.
    FakeDevice& fake = *device;
    Ovix::Utils::DeviceMetrics::SetProvider(std::move(device));
    Engine::LogCapture log;
    Ovix::Utils::Screen::SetFullScreen();
    EXPECT_EQ(fake.cutout, expected) << sdk;
    // The log gives the mode found before the change: it says 0 although the mode ends at 1. Below
    // level 28 neither the log line nor the change happens.
    EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "layoutInDisplayCutoutMode: 0"), sdk >= 28);
  }
}

TEST(MetricsTest, TheDesktopReportsLevelZeroAndStandardBannerSizes) {
  Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
  EXPECT_EQ(Ovix::Utils::Screen::GetSdkInt(), 0);
  // No graphics service: the fallback 1080 x 1920 screen at density 1.
  EXPECT_EQ(Ovix::Utils::DeviceMetrics::Current().StandardBannerHeightPixels(), 50);
  // At density 1 a dp is a pixel, so the height of 1920 gives 90. The calls below give 32 at 400
  // and 50 at 720: the banner grows in steps with the screen height.
  EXPECT_EQ(Ovix::Utils::DeviceMetrics::Current().SmartBannerHeightPixels(), 90);
  EXPECT_EQ(Ovix::Utils::DesktopDeviceMetrics::SmartBannerHeightDp(400), 32);
  EXPECT_EQ(Ovix::Utils::DesktopDeviceMetrics::SmartBannerHeightDp(720), 50);
  // Level 0 is below 28, so the answer is no whatever the sizes are.
  EXPECT_FALSE(Ovix::Utils::Banner::isSmartBanner());
}

}  // namespace
}  // namespace ScreenStackTesting
