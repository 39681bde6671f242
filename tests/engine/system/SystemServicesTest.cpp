// Vibration, links and the clipboard as a headless run and a run with SDL video see them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Haptics.h"
#include "engine/system/UrlOpener.h"

namespace Engine {
namespace {

// Each test gets its own World on a virtual clock, and the services are fetched from it with
// Of(world). owned_ must be declared before world, because members are initialised in that order
// and world refers to *owned_. After TearDown the reference dangles.
class SystemServicesTest : public ::testing::Test {
 protected:
  SystemServicesTest()
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(1.0 / 60))), world(*owned_) {}
  void TearDown() override { owned_.reset(); }

 private:
  std::unique_ptr<World> owned_;

 protected:
  World& world;
};

TEST_F(SystemServicesTest, HeadlessVibrationIsLoggedAndCounted) {
  Haptics& haptics = Haptics::Of(world);
  haptics.SetHeadless(true);
  LogCapture log;
  haptics.Vibrate(50);
  haptics.Vibrate(0);
  haptics.Vibrate(-5);
  haptics.Vibrate(100);
  // Compares the whole capture, so the 0 and -5 calls must leave no line at all. They are not
  // counted either: four calls, a count of 2.
  EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Info, "Vibrate 50 ms"},
                                               {LogLevel::Info, "Vibrate 100 ms"}}));
  EXPECT_EQ(haptics.VibrationCount(), 2);
  EXPECT_EQ(haptics.LastVibrationMs(), 100);
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_HAPTIC)) << "a headless run touches no device";
}

TEST_F(SystemServicesTest, HeadlessLinksAreLoggedAndRemembered) {
  UrlOpener& urls = UrlOpener::Of(world);
  urls.SetHeadless(true);
  LogCapture log;
  EXPECT_TRUE(urls.OpenUrl("mailto:feedback@example.com?subject=Double%20Take"));
  EXPECT_TRUE(urls.OpenUrl("market://details?id=com.example.game"));
  EXPECT_EQ(urls.LastUrl(), "market://details?id=com.example.game");
  EXPECT_EQ(urls.OpenCount(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Open URL market://details?id=com.example.game"));

  // An empty link is refused with a warning and the count stays at 2.
  EXPECT_FALSE(urls.OpenUrl(""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot open an empty URL"));
  EXPECT_EQ(urls.OpenCount(), 2);
}

TEST_F(SystemServicesTest, WithoutVideoTheClipboardIsThisProcesssOwn) {
  // A precondition: the clipboard goes by SDL's video state, so a test that starts video has to
  // stop it again.
  ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
  Clipboard& clipboard = Clipboard::Of(world);
  EXPECT_FALSE(clipboard.UsesSystemClipboard());
  EXPECT_EQ(clipboard.GetText(), "");
  EXPECT_TRUE(clipboard.SetText("token-\xE2\x9C\x93"));
  EXPECT_EQ(clipboard.GetText(), "token-\xE2\x9C\x93");
}

TEST_F(SystemServicesTest, WithVideoTheClipboardIsSdls) {
  // The hint must be set before video starts. This driver needs no display; where it is
  // unavailable the test is skipped, not failed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  Clipboard& clipboard = Clipboard::Of(world);
  EXPECT_TRUE(clipboard.UsesSystemClipboard());
  EXPECT_TRUE(clipboard.SetText("copied"));
  // SDL hands over a copy that the caller must release with SDL_free.
  char* seen = SDL_GetClipboardText();
  EXPECT_STREQ(seen, "copied");
  SDL_free(seen);
  // Changes the text behind the Clipboard's back, so GetText has to ask SDL and cannot return a
  // remembered "copied".
  SDL_SetClipboardText("pasted");
  EXPECT_EQ(clipboard.GetText(), "pasted");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine
