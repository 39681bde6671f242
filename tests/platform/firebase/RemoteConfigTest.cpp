// The desktop remote-configuration back end: typed readings, the fetch with its cache expiry and
// time-out, activation, the cache kept across runs, and hostile server files and caches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "DurableSteps.h"
#include "engine/log/LogCapture.h"
#include "platform/firebase/DesktopRemoteConfig.h"

namespace {

using namespace Platform::Firebase;
namespace fs = std::filesystem;

// ---- typed readings ----

struct Reading {
  const char* text;
  // An empty optional means the text must be refused for that type, which is different from
  // reading it as 0 or false.
  std::optional<double> asDouble;
  std::optional<std::int64_t> asLong;
  std::optional<bool> asBool;
};

TEST(RemoteConfigValueTest, ReadsNumbersAndFlagsAndRefusesWhatIsNeither) {
  // Whole numbers are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. Only 1 and 0 are both a
  // number and a flag; 15 is no flag. The empty text is a flag, false, but no number. 1e400 is too
  // large for a double and so has no reading at all, whereas 9.3e18 fits a double but is past the
  // largest 64-bit integer, about 9.22e18.
  const Reading cases[] = {
      {"3.9", 3.9, 3, std::nullopt},
      {"-3.9", -3.9, -3, std::nullopt},
      {"15", 15, 15, std::nullopt},
      {" 12 ", 12, 12, std::nullopt},
      {"+2", 2, 2, std::nullopt},
      {"1e3", 1000, 1000, std::nullopt},
      {"1", 1, 1, true},
      {"0", 0, 0, false},
      {"", std::nullopt, std::nullopt, false},
      {"TRUE", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"Yes", std::nullopt, std::nullopt, true},
      {"abc", std::nullopt, std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
      {"1e400", std::nullopt, std::nullopt, std::nullopt},
      {"9.3e18", 9.3e18, std::nullopt, std::nullopt},  // beyond a 64-bit integer
  };
  for (const Reading& c : cases) {
    SCOPED_TRACE(c.text);
    const RemoteConfigValue value(c.text, ValueSource::Remote);
    EXPECT_EQ(value.AsDouble(), c.asDouble);
    EXPECT_EQ(value.AsLong(), c.asLong);
    EXPECT_EQ(value.AsBool(), c.asBool);
    // The text itself is never changed by the readings: " 12 " keeps its spaces though it reads as
    // 12.
    EXPECT_EQ(value.AsString(), c.text);
  }
}

// ---- the back end ----

class DesktopRemoteConfigTest : public ::testing::Test {
 protected:
  // A job the client asked for, with its delay in seconds. The delay is noted for the tests to
  // compare and is not waited for.
  struct Job {
    double delay;
    std::function<void()> run;
  };

  // Each test starts with an empty data folder, without a cache, and a server file that holds two
  // values.
  DesktopRemoteConfigTest() {
    std::random_device random;
    folder = fs::temp_directory_path() / fmt::format("dt-rc-{}-{:08x}", ::getpid(), random());
    fs::create_directories(folder);
    Server(R"({"hint_prompt_interval": 20, "greeting": "hello"})");
  }
  ~DesktopRemoteConfigTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Opening the file empties it, so each call replaces the whole answer of the server.
  void Server(const std::string& text) { std::ofstream(folder / "server.json") << text; }
  fs::path CacheFile() const { return folder / DesktopRemoteConfig::kCacheFileName; }

  // A run of the game: a new client over the same data folder.
  DesktopRemoteConfig& Run(bool unreachable = false) {
    // Jobs left over from the earlier run are dropped, as they would be when the game quits; none
    // of them may run once its client has been replaced.
    jobs.clear();
    DesktopRemoteConfigOptions options;
    options.serverFile = folder / "server.json";
    options.unreachable = unreachable;
    options.cacheFile = CacheFile();
    // The new client is built before the assignment destroys the old one. Whatever a run wants to
    // pass on must therefore be in the cache file already, not written as it closes.
    config = std::make_unique<DesktopRemoteConfig>(
        options,
        [this](double delay, std::function<void()> run) {
          jobs.push_back({delay, std::move(run)});
        },
        [this] { return nowMs; });
    return *config;
  }
  // Runs the waiting jobs as the worker would; the delays they asked for.
  std::vector<double> RunJobs() {
    // Goes on until no job is left, so jobs scheduled by other jobs run as well. The list is
    // swapped out before each round because a running job may add to it. The delays come back in
    // the order the jobs ran.
    std::vector<double> delays;
    while (!jobs.empty()) {
      std::vector<Job> due;
      due.swap(jobs);
      for (Job& job : due) {
        delays.push_back(job.delay);
        job.run();
      }
    }
    return delays;
  }
  // Fetch then activate; the fetch's future.
  Platform::Future<bool> FetchAndActivate(std::uint64_t expiry = 0) {
    // The default expiry of 0 asks the server whatever the age of the cache.
    Platform::Future<bool> fetched = config->Fetch(expiry);
    // The fetch has to finish before Activate() is called, or there would be no new values to
    // activate.
    RunJobs();
    config->Activate();
    RunJobs();
    return fetched;
  }
  std::string Value(const char* key) { return config->GetValue(key).AsString(); }
  // Looks for a part of a line at exactly this level, so a test need not repeat the whole message.
  bool Logged(Engine::LogLevel level, const std::string& part) {
    for (const auto& line : log.Lines())
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }

  Engine::LogCapture log;
  fs::path folder;
  // The client's clock, in milliseconds. It moves only when a test adds to it, while the expiry
  // given to Fetch() is in seconds.
  std::int64_t nowMs = 1'700'000'000'000;
  std::vector<Job> jobs;
  std::unique_ptr<DesktopRemoteConfig> config;
};

TEST_F(DesktopRemoteConfigTest, FetchedValuesAreReadOnlyOnceActivatedAndDefaultsFillTheRest) {
  Run().SetDefaults({{"ads_placement_config_2", ""}, {"greeting", "hi"}});
  EXPECT_EQ(config->GetValue("greeting").Source(), ValueSource::Default);
  const Platform::Future<bool> fetched = config->Fetch(0);
  EXPECT_EQ(fetched.Status(), Platform::FutureStatus::Pending) << "the server takes its time";
  // One job with a delay of 0.4 seconds stands for the server's answer.
  EXPECT_EQ(RunJobs(), (std::vector<double>{0.4}));
  ASSERT_NE(fetched.Result(), nullptr);
  EXPECT_TRUE(*fetched.Result()) << "answered by the server";
  EXPECT_EQ(Value("greeting"), "hi") << "not yet activated";

  // Activation is a job too, so its future has a result only after the jobs have run.
  const Platform::Future<bool> activated = config->Activate();
  RunJobs();
  EXPECT_TRUE(*activated.Result());
  EXPECT_EQ(Value("greeting"), "hello");
  EXPECT_EQ(config->GetValue("greeting").Source(), ValueSource::Remote);
  EXPECT_EQ(Value("hint_prompt_interval"), "20");
  // The server does not name this key, so its default stays in force. A key that neither side
  // knows still gives a value, marked as Static.
  EXPECT_EQ(config->GetValue("ads_placement_config_2").Source(), ValueSource::Default);
  EXPECT_EQ(config->GetValue("unknown").Source(), ValueSource::Static);
  // Defaults and fetched values together, sorted, with "greeting" listed once though both have it.
  EXPECT_EQ(config->GetKeys(), (std::vector<std::string>{"ads_placement_config_2", "greeting",
                                                         "hint_prompt_interval"}));
  EXPECT_EQ(config->GetInfo().fetchTimeMs, nowMs);
  EXPECT_EQ(config->GetInfo().lastFetchStatus, LastFetchStatus::Success);

  const Platform::Future<bool> again = config->Activate();
  RunJobs();
  // Having nothing to do is a result of false and not a failure, so Result() is not null here.
  EXPECT_FALSE(*again.Result()) << "nothing newer to activate";
}

TEST_F(DesktopRemoteConfigTest, AFreshCacheAnswersTheFetchUntilItExpires) {
  Run();
  FetchAndActivate(3600);
  // The server's answer is changed so that a value taken from the cache can be told from one
  // freshly fetched.
  Server(R"({"greeting": "changed"})");

  // The cache is 3599 seconds old, one second short of the expiry, so the server must not be
  // asked.
  nowMs += 3599 * 1000;
  const Platform::Future<bool> cached = FetchAndActivate(3600);
  EXPECT_FALSE(*cached.Result()) << "answered from the cache";
  EXPECT_EQ(Value("greeting"), "hello");

  // This fetch also renews the cache's age, so the next step counts from here and not from the
  // first fetch.
  const Platform::Future<bool> forced = FetchAndActivate(0);
  EXPECT_TRUE(*forced.Result()) << "an expiry of 0 always asks the server";
  EXPECT_EQ(Value("greeting"), "changed");

  Server(R"({"greeting": "later"})");
  // Exactly 3600 seconds later the cache counts as expired: an age equal to the expiry is no
  // longer fresh.
  nowMs += 3600 * 1000;
  EXPECT_TRUE(*FetchAndActivate(3600).Result()) << "expired";
  EXPECT_EQ(Value("greeting"), "later");
}

TEST_F(DesktopRemoteConfigTest, AnUnreachableServerTimesOutAndTheActiveValuesStay) {
  Run();
  // This run reaches the server and leaves its values in the cache file, which is all the
  // unreachable run below has to read from.
  FetchAndActivate();
  Run(/*unreachable=*/true);
  // Given as 30,000 milliseconds, and seen below as a job with a delay of 30 seconds.
  config->SetConfigSettings({.fetchTimeoutMs = 30'000});
  const Platform::Future<bool> fetched = config->Fetch(0);
  // The status turns to Pending as soon as Fetch() is called, before any job has run.
  EXPECT_EQ(config->GetInfo().lastFetchStatus, LastFetchStatus::Pending);
  EXPECT_EQ(RunJobs(), (std::vector<double>{30.0})) << "no answer before the time-out";
  EXPECT_EQ(fetched.Error(), kRemoteConfigErrorFetchTimedOut);
  EXPECT_EQ(fetched.Result(), nullptr);
  // A failed fetch changes the status and the error text but leaves the active values alone.
  EXPECT_EQ(config->GetInfo().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_FALSE(config->GetInfo().lastFetchError.empty());
  EXPECT_EQ(Value("greeting"), "hello") << "kept from the earlier run";
}

TEST_F(DesktopRemoteConfigTest, TheLastActivatedValuesAndAPendingFetchOutliveTheRun) {
  Run();
  {
    // Watches only the first fetch and activation, so the durable write it finds cannot come from
    // the later fetch.
    Platform::Firebase::Testing::DurableSteps steps;
    FetchAndActivate();
    EXPECT_TRUE(steps.WroteDurably(CacheFile()));
  }
  Server(R"({"greeting": "newer"})");
  // From here the cache has to hold two sets side by side: the active one with "hello" and the
  // fetched one with "newer".
  config->Fetch(0);
  RunJobs();  // fetched, not activated

  Run(/*unreachable=*/true);
  EXPECT_EQ(Value("greeting"), "hello") << "read before any fetch of this run";
  EXPECT_EQ(config->GetValue("greeting").Source(), ValueSource::Remote);
  EXPECT_GE(config->GetInfo().fetchTimeMs, nowMs) << "the pending fetch's time";
  // The server cannot be reached in this run, so "newer" can come only from the fetched set kept
  // in the cache file.
  config->Activate();
  RunJobs();
  EXPECT_EQ(Value("greeting"), "newer");
}

TEST_F(DesktopRemoteConfigTest, AnUnusableServerAnswerFailsTheFetchAndChangesNothing) {
  // One byte more than a value may have, so it tests the limit itself.
  const std::string huge(RemoteValueLimits::kMaxValueBytes + 1, 'x');
  struct Case {
    const char* name;
    std::string server;
    // True when the whole answer is refused, so that "hello" from the earlier fetch stays. When
    // false, the answer replaces the old values and only its bad entries are left out, which is
    // why "greeting" can end up empty.
    bool fails;
    std::string greeting;  // after fetch and activation
    bool reported = true;
  };
  // Bad JSON, a top level that is no object and nesting too deep fail the fetch. A value too long,
  // a null or a key that is no name costs just that entry. A nested object is no fault: it is kept
  // as compact JSON text and logs nothing.
  const Case cases[] = {
      {"not JSON", "{\"greeting\": ", true, "hello"},
      {"an array", "[1, 2]", true, "hello"},
      {"a text", "\"hello\"", true, "hello"},
      {"invalid UTF-8", "{\"greeting\": \"\xff\xfe\"}", true, "hello"},
      {"a huge value", "{\"greeting\": \"" + huge + "\", \"other\": 1}", false, ""},
      {"a key that is no name", "{\"../x\": 1, \"greeting\": \"ok\"}", false, "ok"},
      {"null", "{\"greeting\": null}", false, ""},
      {"nested", "{\"greeting\": {\"a\": [1, true]}}", false, "{\"a\":[1,true]}", false},
      {"nested 100,000 levels deep",
       "{\"greeting\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}", true,
       "hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case first fetches a good answer, so "hello" is active and it shows whether the bad
    // answer changed it.
    Server(R"({"greeting": "hello"})");
    Run();
    FetchAndActivate();
    Server(c.server);
    // Clears what earlier steps logged, so that the last check sees only what the bad answer
    // caused.
    log.Clear();
    const Platform::Future<bool> fetched = FetchAndActivate();
    EXPECT_EQ(fetched.Error() != 0, c.fails);
    EXPECT_EQ(Value("greeting"), c.greeting);
    EXPECT_EQ(!log.Lines().empty(), c.reported) << "faults are reported";
  }
}

TEST_F(DesktopRemoteConfigTest, TooManyKeysKeepTheFirstOnesAndAreToldOfInOneLine) {
  // 5000 keys, k00000 to k04999. The zeros in front make the order of the text the same as the
  // order of the numbers, so the first keys are the same ones whether taken as written or sorted.
  std::string server = "{";
  for (std::size_t i = 0; i < RemoteValueLimits::kMaxKeys + 3000; ++i)
    server += fmt::format("{}\"k{:05}\": {}", i ? "," : "", i, i);
  Server(server + "}");
  Run();
  log.Clear();
  FetchAndActivate();
  // The limit is 2000 keys, so k00000 to k01999 stay and the 3000 from k02000 on are dropped.
  EXPECT_EQ(config->GetKeys().size(), RemoteValueLimits::kMaxKeys);
  EXPECT_EQ(Value("k00000"), "0");
  // One line for all 3000 keys, so a huge answer cannot flood the log.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text,
            "Remote config: server.json: 3000 keys past the first 2000, from \"k02000\" on; "
            "discarded");
}

TEST_F(DesktopRemoteConfigTest, ThousandsOfBadEntriesLogAFewLinesAndACount) {
  std::string server = "{\"greeting\": \"hi\"";
  // The keys run from 0bad to 4999bad. Each begins with a digit, which a name may not do, so all
  // 5000 are discarded and "greeting" alone is kept.
  for (int i = 0; i < 5000; ++i) server += fmt::format(",\"{}bad\": 1", i);
  Server(server + "}");
  Run();
  log.Clear();
  FetchAndActivate();
  EXPECT_EQ(Value("greeting"), "hi");
  const auto lines = log.Lines();
  // Ten entries are reported one by one and the eleventh line counts the rest: 5000 less 10 is
  // 4990.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0].text, "Remote config: server.json: key \"0bad\" is not a name; discarded");
  EXPECT_EQ(lines[10].text, "Remote config: server.json: 4990 more entries discarded");
}

TEST_F(DesktopRemoteConfigTest, ADamagedCacheIsSetAsideAndTheDefaultsRule) {
  // From the outside in: bytes that are no JSON, a top level that is no object, an active set that
  // is no object, a time that is no number, and values that are a list. Each one makes the whole
  // cache unusable.
  const char* damaged[] = {
      "\x01\x02garbage",
      "[]",
      R"({"active": 5})",
      R"({"active": {"timeMs": "soon", "values": {}}})",
      R"({"active": {"timeMs": 1, "values": [1]}})",
  };
  for (const char* bytes : damaged) {
    SCOPED_TRACE(bytes);
    std::ofstream(CacheFile(), std::ios::trunc) << bytes;
    log.Clear();
    // The defaults are set after the client has met the damaged cache, and they must still apply.
    Run().SetDefaults({{"greeting", "hi"}});
    EXPECT_EQ(Value("greeting"), "hi");
    EXPECT_TRUE(Logged(
        Engine::LogLevel::Warning,
        "Remote config cache " + std::string(DesktopRemoteConfig::kCacheFileName) + " is damaged"));
    EXPECT_TRUE(fs::exists(fs::path(CacheFile().string() + ".damaged")));
    // The damaged file is moved and not copied, so its name is free for the cache that the next
    // fetch writes.
    EXPECT_FALSE(fs::exists(CacheFile()));
    FetchAndActivate();
    EXPECT_EQ(Value("greeting"), "hello") << "the next fetch works as ever";
    fs::remove(CacheFile());
  }
}

TEST_F(DesktopRemoteConfigTest, ACacheWithABadEntryKeepsTheRest) {
  // The structure is sound here, so only the faulty entries go: "bad key" has a space and "n" is
  // null. A "fetched" of null means that no fetch is pending and is no damage. No fetch is made,
  // so "kept" can come only from this file.
  std::ofstream(CacheFile()) << R"({"active": {"timeMs": 5, "values": {"greeting": "kept",
      "bad key": "x", "n": null}}, "fetched": null})";
  Run();
  EXPECT_EQ(Value("greeting"), "kept");
  EXPECT_EQ(config->GetKeys(), (std::vector<std::string>{"greeting"}));
}

}  // namespace
