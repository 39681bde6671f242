/*
 * Checks the rules held by the stage and picture records themselves, without a catalogue or a
 * world: computed star requirements, defaults for values left out, and what the JSON reader
 * accepts. Picture data goes from text through PictureDataFromJson, which returns null and a
 * reason on refusal, and the getters then fill in defaults. Some getters keep their first result
 * in the record, so the order of calls and field changes matters in these tests.
 */
#include <gtest/gtest.h>

#include "content/PictureData.h"
#include "content/PictureDataJson.h"
#include "content/StageData.h"
#include "engine/storage/SettingsStore.h"

namespace {

// The cases sit at the steps and fit (order - 1) times a factor: 1 up to order 10, 2 from 11 and 3
// from 26. So 10 gives 9, 11 gives 2 × 10 = 20, 25 gives 2 × 24 = 48 and 26 gives 3 × 25 = 75.
TEST(StageDataTest, RequirementGrowsWithTheOrder) {
  const std::vector<std::pair<int, int>> cases = {{1, 0}, {10, 9}, {11, 20}, {25, 48}, {26, 75}};
  for (auto [order, stars] : cases) {
    StageData stage(3, order);
    EXPECT_EQ(stage.star_require_to_unlock, stars) << order;
    EXPECT_EQ(stage.story_id, 3);
    EXPECT_EQ(stage.order_in_story, order);
    EXPECT_EQ(stage.id, 0);
  }
}

// Zero and negative times both count as not given and become 120; the stored field is not what the
// player gets.
TEST(StageDataTest, TimeToPlayDefaultsWhenTheRowGivesNone) {
  const std::vector<std::pair<float, float>> cases = {{0.f, 120.f}, {-5.f, 120.f}, {90.f, 90.f}};
  for (auto [stored, played] : cases) {
    StageData stage;
    stage.time_play_sec = stored;
    EXPECT_FLOAT_EQ(stage.GetTimeToPlay(), played) << stored;
  }
}

TEST(StageDataTest, RateStagesUntilThePlayerHasReviewed) {
  // IsRateStage takes no store as an argument, so the test's own store has to be made current
  // before the first call.
  Engine::SettingsStore store;
  store.MakeCurrent();
  for (int order : {2, 7, 12, 22}) EXPECT_TRUE(StageData(1, order).IsRateStage()) << order;
  // The accepted orders all leave 2 when divided by 5. The -3 guards the sign: C++ gives a
  // remainder of -3, whereas a wrapping modulo would give 2.
  for (int order : {1, 3, 6, 8, 0, -3}) EXPECT_FALSE(StageData(1, order).IsRateStage()) << order;
  store.SetInt("HasReviewed", 1);
  EXPECT_FALSE(StageData(2, 7).IsRateStage());
  // The store is local to this test and must not remain current after it is destroyed.
  Engine::SettingsStore::ClearCurrent();
}

TEST(StageDataTest, LogKeyIsKeptFromTheFirstRequest) {
  StageData stage(2, 14);
  EXPECT_EQ(stage.GetLogKey(), "2_14");
  stage.story_id = 5;
  EXPECT_EQ(stage.GetLogKey(), "2_14");
  // The story is 5 by now, so the stage is not daily although its kept key still begins with 2.
  EXPECT_TRUE(stage.IsDailyLevel() == false);
  EXPECT_TRUE(StageData(2, 1).IsDailyLevel());
}

// On failure it records the reason and returns an empty record, so callers can dereference the
// result without a null check.
PictureDataPtr Parse(const std::string& text) {
  std::string error;
  PictureDataPtr data = PictureDataFromJson(text, error);
  EXPECT_NE(data, nullptr) << error << " in " << text;
  return data ? data : std::make_shared<PictureData>();
}

// An empty list and a missing one are treated alike: seven objects give 7 - 2, 7 - 1 and 7. The
// values are not raised to zero, so one object gives -1, 0 and 1.
TEST(PictureDataTest, StarThresholdsDefaultToTheLastThreeCounts) {
  const std::string sevenObjects = R"("hiddenObjects":[{},{},{},{},{},{},{}])";
  struct Case {
    std::string text;
    std::vector<int> thresholds;
  };
  const std::vector<Case> cases = {
      {"{" + sevenObjects + R"(,"score_for_stars":[]})", {5, 6, 7}},
      {"{" + sevenObjects + "}", {5, 6, 7}},
      {"{" + sevenObjects + R"(,"score_for_stars":[1,3,5]})", {1, 3, 5}},
      {R"({"hiddenObjects":[{}]})", {-1, 0, 1}},
  };
  for (const Case& c : cases) {
    PictureDataPtr data = Parse(c.text);
    EXPECT_EQ(data->GetScoreRequiredForStars(), c.thresholds) << c.text;
    // The getter writes the defaults into the record, so reading the field before and after the
    // call can differ.
    EXPECT_EQ(data->score_for_stars, c.thresholds) << "kept in the record";
  }
}

TEST(PictureDataTest, MaxZoomAndScalesFallBackToTheirDefaults) {
  const std::vector<std::pair<std::string, float>> zooms = {{"{}", 2.f},
                                                            {R"({"max_zoom":0})", 2.f},
                                                            {R"({"max_zoom":-1})", 2.f},
                                                            {R"({"max_zoom":3.5})", 3.5f}};
  for (const auto& [text, zoom] : zooms) EXPECT_FLOAT_EQ(Parse(text)->GetMaxZoom(), zoom) << text;
  // The field keeps -1 when the text has no zoom; only the getter turns that into 2.
  EXPECT_FLOAT_EQ(Parse("{}")->max_zoom, -1.f);

  PictureDataPtr data =
      Parse(R"({"story_id":4,"order_in_story":2,"picture_name":"p","unknown":[1],)"
            R"("hiddenObjects":[{"x":1.5,"y":-2,"sprite_name":"4_2_cat","extra":true}]})");
  ASSERT_EQ(data->hiddenObjects.size(), 1u);
  HiddenObjectData& object = data->hiddenObjects[0];
  EXPECT_EQ(object.GetScale(), (Engine::Vec3{1.f, 1.f, 1.f}));
  // Changed after the first GetScale call on purpose: the later change must have no effect.
  object.scale_x = 4;
  EXPECT_EQ(object.GetScale(), (Engine::Vec3{1.f, 1.f, 1.f})) << "cached at the first call";
  EXPECT_FLOAT_EQ(object.x, 1.5f);
  EXPECT_FLOAT_EQ(object.y, -2.f);
  EXPECT_EQ(object.sprite_name, "4_2_cat");
  EXPECT_EQ(data->story_id, 4);
  EXPECT_EQ(data->picture_name, "p");
}

// Covers broken JSON, a top level that is not an object, and fields of the wrong type, including a
// fraction where a whole number is needed.
TEST(PictureDataTest, TextsThatAreNotPictureDataAreRefusedWithAReason) {
  const std::vector<std::string> texts = {"{",
                                          "[]",
                                          R"({"story_id":"one"})",
                                          R"({"hiddenObjects":{}})",
                                          R"({"hiddenObjects":[5]})",
                                          R"({"hiddenObjects":[{"x":"left"}]})",
                                          R"({"score_for_stars":[1.5]})",
                                          R"({"picture_name":7})"};
  for (const std::string& text : texts) {
    // Declared inside the loop so that a reason left by one text cannot pass for the next.
    std::string error;
    EXPECT_EQ(PictureDataFromJson(text, error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// The texts "NaN" and "Infinity" are read as numbers and then fail the range check, unlike "left"
// above. Object indexes in the messages start at 0, so the second object is hiddenObjects[1].
TEST(PictureDataTest, ValuesNoRoundCanUseAreRefusedNamingTheField) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {R"({"hiddenObjects":[{},{"x":1e300}]})",
       R"("hiddenObjects[1].x" is 1e+300, not a finite number from -1000 to 1000)"},
      {R"({"hiddenObjects":[{"y":"NaN"}]})",
       R"("hiddenObjects[0].y" is nan, not a finite number from -1000 to 1000)"},
      {R"({"hiddenObjects":[{"x":"-Infinity"}]})",
       R"("hiddenObjects[0].x" is -inf, not a finite number from -1000 to 1000)"},
      {R"({"hiddenObjects":[{"scale_x":1e30}]})",
       R"("hiddenObjects[0].scale_x" is 1e+30, not a finite number above 0 up to 100)"},
      {R"({"hiddenObjects":[{"scale_y":0}]})",
       R"("hiddenObjects[0].scale_y" is 0, not a finite number above 0 up to 100)"},
      {R"({"max_zoom":"Infinity"})", R"("max_zoom" is inf, not a finite number up to 100)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(PictureDataFromJson(c.text, error), nullptr) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // The edges of the ranges still load.
  std::string error;
  // The limits themselves are allowed: -1000 and 1000 for positions, 100 for scale and zoom.
  EXPECT_NE(PictureDataFromJson(
                R"({"max_zoom":100,"hiddenObjects":[{"x":-1000,"y":1000,"scale_x":100}]})", error),
            nullptr)
      << error;
}

// Resource paths are the folder, the name and "_Data", with no file extension. Plain names may
// hold letters, digits, "_" and "-"; refusing dots and slashes keeps a name such as "../x" from
// pointing to another folder.
TEST(PictureDataTest, PathsAndPlainNames) {
  EXPECT_EQ(PictureData::GetResPath("beach_001"), "StageData/beach_001_Data");
  EXPECT_EQ(PictureData::GetPicDataFileName(2, 14), "2_14_Data");
  EXPECT_EQ(PictureData::GetResPath(2, 14), "StageData/2_14_Data");
  for (const char* name : {"beach_001", "A-b_9", "x"}) EXPECT_TRUE(PictureData::IsPlainName(name));
  for (const char* name : {"", "../x", "a/b", "a b", "a.b", "é", "a\\b"})
    EXPECT_FALSE(PictureData::IsPlainName(name)) << name;
}

}  // namespace
