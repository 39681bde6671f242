/*
 * Checks the desktop message service, which hands a listener its token and then the messages,
 * whether delivered by a call or read from JSON files in an inbox folder. The service runs nothing
 * by itself: it passes jobs to a function given at construction, and the fixture collects them in
 * a list. Tick() runs the collected jobs on another thread and joins it, so a test sees every
 * effect of a tick once it returns. The listener is a recorder that notes what arrived, in which
 * order and on which thread.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "DurableSteps.h"
#include "engine/log/LogCapture.h"
#include "platform/firebase/DesktopMessaging.h"

using Platform::Firebase::DesktopMessaging;
using Platform::Firebase::Message;
using Platform::Firebase::MessagingListener;
using Platform::Firebase::Testing::DurableSteps;

namespace {

// Writes down each call with the thread it came on. It has no lock: the worker fills it during
// Tick(), and the tests read it after the join.
struct Recorder final : MessagingListener {
  void OnTokenReceived(const std::string& token) override {
    calls.push_back("token:" + token);
    threads.push_back(std::this_thread::get_id());
  }
  void OnMessage(const Message& message) override {
    calls.push_back("from:" + message.from);
    messages.push_back(message);
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> calls;
  std::vector<Message> messages;
  std::vector<std::thread::id> threads;
};

class DesktopMessagingTest : public ::testing::Test {
 protected:
  DesktopMessagingTest() {
    std::random_device random;
    // The process id and a random number keep the folders of separate tests and test runs apart.
    folder = std::filesystem::temp_directory_path() /
             fmt::format("dt-messaging-{}-{:08x}", ::getpid(), random());
    std::filesystem::create_directories(folder / "inbox");
  }
  ~DesktopMessagingTest() override { std::filesystem::remove_all(folder); }

  std::unique_ptr<DesktopMessaging> Make() {
    return std::make_unique<DesktopMessaging>(
        folder / DesktopMessaging::kTokenFileName, folder / "inbox",
        [this](std::function<void()> job) { jobs.push_back(std::move(job)); });
  }
  // What the app's worker does at a tick: run what was scheduled, off the main thread; jobs they
  // schedule wait for the next tick.
  void Tick() {
    // The list is swapped out first because a running job may schedule another, and adding to a
    // vector while looping over it would break the loop.
    std::vector<std::function<void()>> due;
    due.swap(jobs);
    std::thread worker([&due] {
      for (auto& job : due) job();
    });
    worker.join();
  }
  void Drop(const std::string& name, const std::string& text) {
    std::ofstream(folder / "inbox" / name) << text;
  }

  std::filesystem::path folder;
  std::vector<std::function<void()>> jobs;
  Engine::LogCapture log;
};

TEST_F(DesktopMessagingTest, MessagesBeforeAListenerWaitAndFollowTheTokenInOrder) {
  auto messaging = Make();
  messaging->Deliver({"/topics/a", "", {}});
  messaging->Deliver({"/topics/b", "", {}});
  Tick();
  Recorder recorder;
  messaging->SetListener(&recorder);
  EXPECT_TRUE(recorder.calls.empty()) << "delivery happens on the worker, not inside SetListener";
  Tick();
  ASSERT_EQ(recorder.calls.size(), 3u);
  // The token's text is not known beforehand, so only the start is compared: rfind from position 0
  // returns 0 just when the call begins with "token:".
  EXPECT_EQ(recorder.calls[0].rfind("token:", 0), 0u);
  EXPECT_EQ(recorder.calls[1], "from:/topics/a");
  EXPECT_EQ(recorder.calls[2], "from:/topics/b");
  for (auto id : recorder.threads) EXPECT_NE(id, std::this_thread::get_id());

  messaging->Deliver({"/topics/c", "", {}});  // after readiness: straight through
  Tick();
  EXPECT_EQ(recorder.calls.back(), "from:/topics/c");
  EXPECT_EQ(recorder.calls.size(), 4u) << "the token comes once per listener";
  // The recorder is declared after the service and so is destroyed before it. Detaching it first
  // keeps the service from holding a pointer to a dead listener.
  messaging->SetListener(nullptr);
}

TEST_F(DesktopMessagingTest, TheTokenIsMadeOnceAndKeptInTheDataFolder) {
  std::string first;
  {
    // The inner block ends the first service and its recorder, so the second service can know the
    // token only from the file.
    DurableSteps steps;
    auto messaging = Make();
    Recorder recorder;
    messaging->SetListener(&recorder);
    Tick();
    EXPECT_TRUE(steps.WroteDurably(folder / DesktopMessaging::kTokenFileName));
    ASSERT_EQ(recorder.calls.size(), 1u);
    first = recorder.calls[0];
    // 6 characters for the "token:" put in front by the recorder, and 64 for the token itself.
    EXPECT_EQ(first.size(), 6u + 64u);
    messaging->SetListener(nullptr);
  }
  auto again = Make();
  Recorder recorder;
  again->SetListener(&recorder);
  Tick();
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0], first);
  again->SetListener(nullptr);
}

TEST_F(DesktopMessagingTest, InboxFilesAreReadOnceInNameOrderAndBadOnesAreKeptAside) {
  auto messaging = Make();
  Recorder recorder;
  messaging->SetListener(&recorder);
  Tick();
  // The file 002 is written before 001, so a delivery in order of creation would fail the checks
  // below.
  Drop("002.json", R"({"from":"second","data":{"n":3,"s":"text"}})");
  Drop("001.json", R"({"from":"first","message_id":"m1"})");
  // Valid JSON, but without "from", so it is refused as a message and renamed instead of deleted.
  Drop("003.json", R"({"data":{}})");
  Drop("notes.txt", R"({"from":"ignored"})");
  messaging->ScanInbox();
  Tick();
  // The token went out at the first tick and is noted in calls only, so this counts just the two
  // good files.
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[0].from, "first");
  EXPECT_EQ(recorder.messages[0].message_id, "m1");
  EXPECT_EQ(recorder.messages[1].from, "second");
  // Values in "data" arrive as texts: the number 3 becomes "3".
  EXPECT_EQ(recorder.messages[1].data.at("n"), "3");
  EXPECT_EQ(recorder.messages[1].data.at("s"), "text");
  EXPECT_FALSE(std::filesystem::exists(folder / "inbox" / "001.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "inbox" / "003.json.rejected"));
  // A name that does not end in .json is left where it is, even when its content would make a good
  // message.
  EXPECT_TRUE(std::filesystem::exists(folder / "inbox" / "notes.txt"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                           "Inbox file 003.json is not a message (\"from\" must be a non-empty "
                           "text); kept as 003.json.rejected"));
  // A read file is deleted and a refused one has a new ending, so a second scan finds nothing to
  // deliver or to complain about.
  messaging->ScanInbox();
  Tick();
  EXPECT_EQ(recorder.messages.size(), 2u) << "a file is delivered once";
  messaging->SetListener(nullptr);
}

TEST(MessageParseTest, RejectsWhatIsNotAMessage) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"[1]", "not a JSON object"},
      {"{\"from\":", "not a JSON object"},
      {R"({"from":""})", "\"from\" must be a non-empty text"},
      {R"({"from":7})", "\"from\" must be a non-empty text"},
      {R"({"from":"x","data":[1]})", "\"data\" must be an object"},
      {R"({"from":"x","message_id":5})", "\"message_id\" must be a text"},
  };
  for (const auto& c : cases) {
    std::string error;
    // A refused text gives an empty result and puts the reason in the second argument, the same
    // wording the inbox warning shows in brackets.
    EXPECT_FALSE(DesktopMessaging::ParseMessage(c.json, error)) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
  std::string error;
  const auto ok = DesktopMessaging::ParseMessage(R"({"from":"x","data":{"b":true}})", error);
  ASSERT_TRUE(ok);
  // A flag is turned into text as well, so true reads as "true".
  EXPECT_EQ(ok->data.at("b"), "true");
}

}  // namespace
