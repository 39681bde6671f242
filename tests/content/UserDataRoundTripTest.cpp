// Whatever progress the game holds, the text it writes reads back as the same tree, also through
// the settings file that carries it: generated trees from a fixed seed, extremes included.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/LocalDateTime.h"
#include "content/UserData.h"
#include "content/UserDataJson.h"
#include "engine/storage/SettingsFileFormat.h"

namespace {

// Draws each value from one seeded engine, so a tree depends on the seed and on every draw made
// before it. Adding, removing or reordering a draw changes all the trees that follow. The standard
// leaves the distribution's algorithm open, so the same seed can give other trees with another
// standard library.
class ProgressGenerator {
 public:
  explicit ProgressGenerator(std::uint32_t seed) : random_(seed) {}

  // Both counts are upper limits, because Keys drops duplicates. A small tree asks for 0 to 4
  // stories of 0 to 11 stages each, so empty maps are drawn too; a big one asks for 40 stories of
  // 250 stages.
  UserData Tree(bool big) {
    UserData data;
    data.version = Text();
    data.hintAcquired = Int();
    data.stagesPlayed = Int();
    data.daysOpened = Int();
    data.timeUntilNextDailyStage = Time();
    const int stories = big ? 40 : Below(5);
    for (const std::string& key : Keys(stories)) {
      StorySaveData story;
      story.storyID = Int();
      story.isUnlocked = Chance(2);
      const int stages = big ? 250 : Below(12);
      for (const std::string& stageKey : Keys(stages)) story.stageSaves.Set(stageKey, Stage());
      data.storySaves.Set(key, std::move(story));
    }
    return data;
  }

 private:
  // Gives 0 to n - 1 with both ends included. n must be at least 1, since the distribution needs
  // its lower bound not above its upper one.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int oneIn) { return Below(oneIn) == 0; }

  // Half the calls pick an edge value, which a plain 32-bit draw would almost never hit. The
  // others use all 32 bits of the engine's output, so negatives come up as well: 0xFFFFFFFF
  // becomes -1.
  std::int32_t Int() {
    static constexpr std::int32_t kEdges[] = {std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max(),
                                              -1,
                                              0,
                                              1,
                                              3};
    if (Chance(2)) return kEdges[Below(std::size(kEdges))];
    return static_cast<std::int32_t>(random_());
  }

  float Float() {
    static const float kEdges[] = {0.f,
                                   -0.f,
                                   12.3f,
                                   1e-7f,
                                   std::numeric_limits<float>::denorm_min(),
                                   std::numeric_limits<float>::min(),
                                   std::numeric_limits<float>::max(),
                                   std::numeric_limits<float>::lowest(),
                                   std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN()};
    if (Chance(2)) return kEdges[Below(std::size(kEdges))];
    // Any bit pattern; the text form has one NaN, so every NaN stands for that one.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
    // TreeComparer looks at bits, so a NaN with another sign or payload, such as 0xFFC00001, would
    // count as a difference after reading although its text is right.
    return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value;
  }

  std::string Text() {
    // The length 10 keeps the zero byte and what follows it; built from the bare literal, the
    // string would end after its first three characters.
    static const std::vector<std::string> kOdd = {
        "",
        "1",
        "null",
        "\"quoted\" and \\back\\slashed/",
        std::string("nul\0inside", 10),
        "\x01\x1f\t\n\r control",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x89",  // two-, three- and four-byte UTF-8
        "\xef\xbf\xbf\xf4\x8f\xbf\xbf",               // the highest code points
        std::string(5000, 'x'),
    };
    return kOdd[Below(static_cast<int>(kOdd.size()))];
  }

  // Four of the six outcomes are fixed cases, among them no time at all; the remaining two draw a
  // random date.
  std::optional<LocalDateTime> Time() {
    switch (Below(6)) {
      case 0:
        return std::nullopt;
      case 1:
        return LocalDateTime::Earliest();
      case 2:
        return LocalDateTime::Latest();
      case 3:
        // The daily clock set on the last day the pattern holds (its midnight would be year
        // 10000).
        return LocalDateTime{9999, 12, 31, 9, 0, 0}.NextMidnight();
      default: {
        LocalDateTime t;
        // The day is drawn up to 31 whatever the month, so dates such as 02/30 turn up and are
        // drawn again until the calendar has them.
        do {
          t = {1 + Below(9999), 1 + Below(12), 1 + Below(31), Below(24), Below(60), Below(60)};
        } while (!t.IsValid());
        return t;
      }
    }
  }

  // Unique keys: mostly the game's decimal ones, and whatever an older or foreign text may hold.
  std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
      // Kind 0 ends in the index, which makes it unique and never empty. Kind 1 often repeats an
      // edge integer. Kinds 2 and 3, half the draws, count up from 1.
      const int kind = Below(4);
      std::string key = kind == 0   ? Text() + fmt::format("#{}", i)
                        : kind == 1 ? std::to_string(Int())
                                    : std::to_string(i + 1);
      // A repeated key is skipped, not replaced, so the result can be shorter than count: if "1"
      // came from index 0 and a later Int gives 1, the second is dropped.
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    return keys;
  }

  // Every field that TreeComparer checks gets a drawn value here. A new save field needs a draw
  // here and a Same line there, or its loss on the way would go unnoticed.
  StageSaveData Stage() {
    // The compiler may evaluate these three arguments in any order, so which draw lands in which
    // field can vary between compilers.
    StageSaveData s(Int(), Int(), Int());
    s.starAcquired = Int();
    s.isCompleted = Chance(2);
    s.isUnlocked = Chance(2);
    s.timeLeft = Float();
    s.score = Int();
    s.totalTimePlayedSec = Float();
    s.defeatCountBeforeFirstWin = Int();
    s.totalHintUsed = Int();
    s.totalReviveUsed = Int();
    return s;
  }

  std::mt19937 random_;
};

// The first difference between two trees, by path; empty when they are the same. Floats compare
// by their bits, so -0 and 0 differ and NaN equals NaN.
class TreeComparer {
 public:
  // The recorded difference is never cleared, so each pair of trees needs a fresh comparer.
  std::string Compare(const UserData& a, const UserData& b) {
    Same("version", a.version, b.version);
    Same("hintAcquired", a.hintAcquired, b.hintAcquired);
    Same("stagesPlayed", a.stagesPlayed, b.stagesPlayed);
    Same("daysOpened", a.daysOpened, b.daysOpened);
    // Times are compared through their text, with a word no date can produce standing for a
    // missing one, so present and absent differ.
    Same("timeUntilNextDailyStage",
         a.timeUntilNextDailyStage ? a.timeUntilNextDailyStage->ToText() : "absent",
         b.timeUntilNextDailyStage ? b.timeUntilNextDailyStage->ToText() : "absent");
    Maps("storySaves", a.storySaves, b.storySaves,
         [this](const std::string& at, const StorySaveData& x, const StorySaveData& y) {
           Same(at + ".storyID", x.storyID, y.storyID);
           Same(at + ".isUnlocked", x.isUnlocked, y.isUnlocked);
           Maps(at + ".stageSaves", x.stageSaves, y.stageSaves,
                [this](const std::string& in, const StageSaveData& p, const StageSaveData& q) {
                  Stage(in, p, q);
                });
         });
    return difference_;
  }

 private:
  template <typename T>
  void Same(const std::string& at, const T& a, const T& b) {
    // Only the first mismatch is kept. Later ones are ignored, which lets the callers go on
    // comparing without checking for an earlier failure.
    if (difference_.empty() && !(a == b)) difference_ = at;
  }
  // Overload resolution prefers this non-template for floats; it passes the bits on to the
  // template as integers. With plain ==, a NaN would differ from itself and -0 would pass for 0.
  void Same(const std::string& at, float a, float b) {
    Same(at, std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b));
  }

  template <typename V, typename F>
  void Maps(const std::string& at, const InsertionOrderedMap<V>& a, const InsertionOrderedMap<V>& b,
            F compareValues) {
    // The count goes first because the walk below stops at the end of the shorter map and would
    // miss extra entries in the longer one.
    Same(at + " count", a.Count(), b.Count());
    auto x = a.begin();
    auto y = b.begin();
    for (; x != a.end() && y != b.end(); ++x, ++y) {
      // Walking both maps in step checks insertion order too. When the keys differ, that is
      // already recorded, so comparing the unrelated values below cannot replace it.
      Same(at + " key order", x->first, y->first);
      compareValues(at + "." + x->first, *x->second, *y->second);
    }
  }

  void Stage(const std::string& at, const StageSaveData& a, const StageSaveData& b) {
    Same(at + ".storyID", a.storyID, b.storyID);
    Same(at + ".orderInStory", a.orderInStory, b.orderInStory);
    Same(at + ".stageID", a.stageID, b.stageID);
    Same(at + ".starAcquired", a.starAcquired, b.starAcquired);
    Same(at + ".isCompleted", a.isCompleted, b.isCompleted);
    Same(at + ".isUnlocked", a.isUnlocked, b.isUnlocked);
    Same(at + ".timeLeft", a.timeLeft, b.timeLeft);
    Same(at + ".score", a.score, b.score);
    Same(at + ".totalTimePlayedSec", a.totalTimePlayedSec, b.totalTimePlayedSec);
    Same(at + ".defeatCountBeforeFirstWin", a.defeatCountBeforeFirstWin,
         b.defeatCountBeforeFirstWin);
    Same(at + ".totalHintUsed", a.totalHintUsed, b.totalHintUsed);
    Same(at + ".totalReviveUsed", a.totalReviveUsed, b.totalReviveUsed);
  }

  std::string difference_;
};

TEST(UserDataRoundTripTest, EveryGeneratedTreeReadsBackAsWrittenThroughTheSettingsFile) {
  ProgressGenerator generate(20270103);
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE(fmt::format("tree {}", i));
    // Trees 0, 50, 100 and so on up to 350 are big, eight in all, which keeps the run short.
    const UserData written = generate.Tree(i % 50 == 0);
    const std::string text = UserDataJson::ToText(written);

    Engine::SettingsMap entries;
    entries.emplace("USER_DATA", text);
    const Engine::SettingsDecodeResult decoded =
        Engine::SettingsFileFormat::Decode(Engine::SettingsFileFormat::Encode(entries));
    ASSERT_TRUE(decoded.entries) << decoded.error;
    // Gives null if the entry came back as another type than text, which the next check catches
    // before it is dereferenced.
    const auto* stored = std::get_if<std::string>(&decoded.entries->at("USER_DATA"));
    ASSERT_NE(stored, nullptr);

    std::string error;
    const std::unique_ptr<UserData> read = UserDataJson::FromText(*stored, error);
    // The text is cut to 400 characters because a big tree's would flood the failure output.
    ASSERT_NE(read, nullptr) << error << "\n" << text.substr(0, 400);
    // An empty result means no difference; otherwise the failure shows the path, such as
    // storySaves.1.stageSaves.2.score.
    EXPECT_EQ(TreeComparer().Compare(written, *read), "") << text.substr(0, 400);
    // And the text it gives is the one it came from.
    EXPECT_EQ(UserDataJson::ToText(*read), text);
  }
}

TEST(UserDataRoundTripTest, TheDailyTimeAtTheEdgesOfTheCalendarReadsBack) {
  struct Case {
    LocalDateTime now;
    const char* stored;
  };
  const Case cases[] = {
      {{9999, 12, 31, 9, 0, 0}, "12/31/9999 23:59:59"},  // no midnight after it can be written
      {{9999, 12, 30, 9, 0, 0}, "12/31/9999 00:00:00"},
      {LocalDateTime::Latest(), "12/31/9999 23:59:59"},
      {LocalDateTime::Earliest(), "01/02/0001 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    UserData data;
    // At the end of the calendar the result stays on the same day: from 9:00 on 12/31/9999 it is
    // 23:59:59 that day, and Latest gives itself back.
    data.timeUntilNextDailyStage = c.now.NextMidnight();
    const std::string text = UserDataJson::ToText(data);
    // The surrounding quotes make the search match the whole JSON string and not a part of a
    // longer one.
    EXPECT_NE(text.find(std::string("\"") + c.stored + "\""), std::string::npos) << text;
    std::string error;
    const auto read = UserDataJson::FromText(text, error);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(read->timeUntilNextDailyStage, data.timeUntilNextDailyStage);
  }
}

}  // namespace
