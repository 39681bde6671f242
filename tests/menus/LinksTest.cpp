/*
 * Checks the addresses the menus pass to the URL opener, and the version text. Opened addresses
 * are read back from the opener's list in the order they were opened. Another app taking the
 * screen is played by window focus events fed to the input, and the wait before a fallback by
 * stepping a virtual clock of 0.1 s a frame, so ten frames make the second that decides.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "common/Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/UrlOpener.h"
#include "engine/ui/Text.h"
#include "menus/AppVersionText.h"
#include "menus/OpenUrlMyStore.h"
#include "menus/SendMail.h"
#include "platform/device/AppInfo.h"

namespace {

class LinksTest : public ::testing::Test {
 protected:
  LinksTest() : world(std::make_unique<Engine::VirtualClock>(0.1)) {}
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  void Focus(bool has) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = has ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Engine::Input::Of(world).FeedEvent(event);
  }
  const std::vector<std::string>& Opened() { return Engine::UrlOpener::Of(world).Opened(); }

  Engine::World world;
};

TEST(SendMailTest, EscapesAsAFormDoesButWithSpacesAsPercent20) {
  // Escaping works on bytes, so the two UTF-8 bytes of an accented letter become two escapes, C3
  // A9 giving %C3%A9. A plus sign has to become %2B, since a form reader would take a bare one for
  // a space.
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"Double Take", "Double%20Take"},
      {"1+1=2", "1%2B1%3D2"},
      {"caf\xC3\xA9 \xE2\x98\x85", "caf%C3%A9%20%E2%98%85"},
      {"My Body\r\nFull of non-escaped chars", "My%20Body%0D%0AFull%20of%20non-escaped%20chars"},
      {"a&b?c#d/e", "a%26b%3Fc%23d%2Fe"},
      {"keep-_.*", "keep-_.*"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SendMail::Escape(c.text), c.escaped) << c.text;
  // Only the subject and the body are escaped; the separators between them must stay as they are
  // for the address to be split correctly.
  EXPECT_EQ(SendMail::MailAddress("Hi there", "x+y"),
            "mailto:" + std::string(Const::FEEDBACK_MAIL) + "?subject=Hi%20there&body=x%2By");
}

TEST_F(LinksTest, TheFeedbackButtonOpensThePreparedMail) {
  auto& mail = world.CreateObject("Feedback").AddComponent<SendMail>();
  mail.m_Subject = "Double Take feedback";
  mail.m_Body = "Hello";
  mail.SendEmail();
  // No frame has run since the click, so the mail opens within the call itself.
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], SendMail::MailAddress("Double Take feedback", "Hello"));
}

TEST(OpenUrlScriptTest, AnAppLinkFallsBackToTheWebUnlessTheFocusChangedWithinASecond) {
  struct Case {
    const char* name;
    std::string appUrl;
    std::vector<bool> focusChanges;  // fed half a second after the click
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"no app link", "", {}, {"https://web.example/page"}},
      {"no app took it", "app://page", {}, {"app://page", "https://web.example/page"}},
      {"an app took it and the player came back", "app://page", {false, true}, {"app://page"}},
      {"an app took it and still has the screen", "app://page", {false}, {"app://page"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each case starts with an empty list of opened addresses and no focus history.
    Engine::World fresh(std::make_unique<Engine::VirtualClock>(0.1));
    auto& link = fresh.CreateObject("Link").AddComponent<OpenUrlScript>();
    link.url = "https://web.example/page";
    link.appUrl = c.appUrl;
    fresh.Step();
    link.OpenUrl();
    EXPECT_EQ(Engine::UrlOpener::Of(fresh).Opened().size(), 1u)
        << "the first address opens at once";
    // Five frames are 0.5 s, which leaves the focus changes below inside the link's second.
    for (int i = 0; i < 5; ++i) fresh.Step();
    for (bool has : c.focusChanges) {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.event = has ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
      Engine::Input::Of(fresh).FeedEvent(event);
      // One frame for each change lets the link see losing and regaining the focus as separate
      // events.
      fresh.Step();
    }
    // Without focus changes this comes to 13 frames, 1.3 s after the click, so the wait has run
    // out in every case.
    for (int i = 0; i < 8; ++i) fresh.Step();
    EXPECT_EQ(Engine::UrlOpener::Of(fresh).Opened(), c.opened);
    // Both flags are cleared however the click ended, even when the focus never came back, so the
    // next click starts afresh.
    EXPECT_FALSE(link.clicked);
    EXPECT_FALSE(link.leftApp);
  }
}

TEST_F(LinksTest, AFocusChangeBeforeTheClickDoesNotCount) {
  auto& link = world.CreateObject("Link").AddComponent<OpenUrlScript>();
  link.url = "https://web.example";
  link.appUrl = "app://x";
  Steps(1);
  Focus(false);
  Focus(true);
  // This frame lets the focus changes pass before the click; the wait must look only at what comes
  // after it.
  Steps(1);
  link.OpenUrl();
  Steps(12);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"app://x", "https://web.example"}));
}

TEST_F(LinksTest, TheStoreLinkIsTheStoreAppThenItsWebPage) {
  const std::string id = Platform::AppInfo::PackageId();
  EXPECT_EQ(OpenUrlMyStore::PLAY_STORE_APP_URL(), "market://details?id=" + id);
  EXPECT_EQ(OpenUrlMyStore::PLAY_STORE_URL(),
            "https://play.google.com/store/apps/details?id=" + id);
  auto& store = world.CreateObject("Store").AddComponent<OpenUrlMyStore>();
  // No frame has run yet, so the store addresses must be in place without waiting for the
  // component's first update.
  store.OpenUrl();  // in its first frame already
  Steps(12);
  EXPECT_EQ(Opened(), (std::vector<std::string>{OpenUrlMyStore::PLAY_STORE_APP_URL(),
                                                OpenUrlMyStore::PLAY_STORE_URL()}));
}

TEST_F(LinksTest, TheVersionTextShowsPrefixVersionAndBuildCode) {
  EXPECT_EQ(AppVersionText::VersionText(""), "v" + Platform::AppInfo::VersionName() + " (" +
                                                 std::to_string(Const::BUILD_VERSION_CODE) + ")");
  Engine::GameObject& object = world.CreateObject("Version");
  auto& text = object.AddComponent<Engine::Text>();
  object.AddComponent<AppVersionText>().prefix = "Version ";
  Steps(1);
  // The literal 1 ties this line to Const::BUILD_VERSION_CODE: raising the build code means
  // changing it here too, while the check above follows by itself.
  EXPECT_EQ(text.GetText(), "Version v" + Platform::AppInfo::VersionName() + " (1)");
}

}  // namespace
