/*
 * Checks when FirebaseCloudMessagingHelper subscribes to push messages and what it writes to the
 * log. A helper added before the client's answer waits for it, while one added later is subscribed
 * as soon as AddHelper() returns. Messages are handed to the client with Deliver(), and a few
 * frames then carry them to the log, so tests step before they look.
 */
#include "GatewayFixture.h"
#include "analytics/FirebaseCloudMessagingHelper.h"

namespace Testing {
namespace {

using Platform::Firebase::DesktopReadiness;

class MessagingHelperTest : public GatewayTest {
 protected:
  // Start() must have run, since it makes the world this adds to.
  FirebaseCloudMessagingHelper& AddHelper() {
    return world->PersistentScene()
        .CreateObject("FirebaseCloudMessagingHelper")
        .AddComponent<FirebaseCloudMessagingHelper>();
  }
  Platform::Firebase::Message From(std::string sender) { return {std::move(sender), "", {}}; }
};

TEST_F(MessagingHelperTest, APushBeforeReadinessWaitsAndIsLoggedWithItsSender) {
  Start(DesktopReadiness::Ready);
  FirebaseCloudMessagingHelper& helper = AddHelper();
  client->GetMessaging().Deliver(From("/topics/early"));
  // Two frames of 0.1 s stay short of the 0.5 s delay, so the message has to be held until the
  // helper subscribes.
  Steps(2);
  EXPECT_FALSE(helper.IsSubscribed());
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Received a new message from: /topics/early"));
  UntilAnswered();
  Steps(3);
  EXPECT_TRUE(helper.IsSubscribed());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Received a messaging registration token"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Received a new message from: /topics/early"));

  client->GetMessaging().Deliver(From("1234567890"));
  Steps(3);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Received a new message from: 1234567890"));
}

TEST_F(MessagingHelperTest, AHelperMadeAfterReadinessSubscribesAtOnceAndNeverLogsTheToken) {
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  ASSERT_TRUE(FirebaseManager::FirebaseReady());
  EXPECT_TRUE(AddHelper().IsSubscribed());
  Steps(3);
  std::string token;
  // Takes over the listener to learn the token itself, which the helper's log lines must not
  // contain.
  struct Grab final : Platform::Firebase::MessagingListener {
    std::string* out;
    void OnTokenReceived(const std::string& t) override { *out = t; }
    void OnMessage(const Platform::Firebase::Message&) override {}
  } grab;
  grab.out = &token;
  client->GetMessaging().SetListener(&grab);
  Steps(2);
  // grab is local while the client lives on in the fixture, so it is unhooked before it goes out
  // of scope.
  client->GetMessaging().SetListener(nullptr);
  ASSERT_FALSE(token.empty());
  for (const auto& line : log.Lines())
    EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(MessagingHelperTest, WithoutUsableServicesNothingIsSubscribed) {
  Start(DesktopReadiness::Unavailable);
  FirebaseCloudMessagingHelper& helper = AddHelper();
  client->GetMessaging().Deliver(From("/topics/lost"));
  UntilAnswered();
  Steps(3);
  EXPECT_FALSE(helper.IsSubscribed());
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Received a new message from: /topics/lost"));
}

TEST_F(MessagingHelperTest, ASenderWithLineBreaksStaysOneLogLine) {
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  AddHelper();
  // The line break becomes one space, so the sender cannot start a log line of its own.
  client->GetMessaging().Deliver(From("evil\nERROR fake line"));
  Steps(3);
  EXPECT_TRUE(
      log.Contains(Engine::LogLevel::Info, "Received a new message from: evil ERROR fake line"));
}

}  // namespace
}  // namespace Testing
