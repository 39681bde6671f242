// The placement configuration's remote text: what a good value gives, and every way a damaged
// or hostile value is refused as a whole.
#include <gtest/gtest.h>

#include <string>

#include "ads/PlacementConfigText.h"

namespace {

using Network = Corvane::AdsMediation::CustomMediation::AD_NETWORK;

TEST(PlacementConfigTextTest, AGoodValueGivesOneRecordPerPlacement) {
  std::string error;
  // Members are whole configurations and the last one wins, so "old" with placement 1 is dropped.
  // Within "config", unknown keys such as "note" are ignored.
  auto table = PlacementConfigText::Parse(
      R"({"old": [{"placementID": 1, "show": true}],
          "config": [{"placementID": 3, "show": false, "priority": [3]},
                     {"placementID": 2, "show": true, "priority": [2, 3], "note": "ignored"},
                     {"placementID": 7},
                     {"placementID": 5, "show": true, "priority": [9]}]})",
      error);
  ASSERT_TRUE(table) << error;
  // Only the last member counts.
  EXPECT_FALSE(table->contains("1"));
  // The table is keyed by the placement number written as text, hence "3" and not 3.
  ASSERT_EQ(table->size(), 4u);
  EXPECT_FALSE(table->at("3").show);
  EXPECT_EQ(table->at("3").GetAdNetworkPriority(), std::vector<Network>{Network::GoogleAdmob});
  EXPECT_EQ(table->at("2").GetAdNetworkPriority(),
            (std::vector<Network>{Network::FAN, Network::GoogleAdmob}));
  // A record without "show" hides its placement and reaches no network.
  EXPECT_FALSE(table->at("7").show);
  EXPECT_TRUE(table->at("7").GetAdNetworkPriority().empty());
  // Numbers without a network are kept; the manager's walk skips them.
  EXPECT_EQ(static_cast<int>(table->at("5").GetAdNetworkPriority()[0]), 9);
}

// A missing placementID is not an error, unlike one of the wrong type: it reads as 0.
TEST(PlacementConfigTextTest, ARecordWithoutAnIdStandsForPlacementZero) {
  std::string error;
  auto table = PlacementConfigText::Parse(R"({"a": [{"show": true}]})", error);
  ASSERT_TRUE(table) << error;
  EXPECT_TRUE(table->contains("0"));
}

TEST(PlacementConfigTextTest, DamagedOrHostileValuesAreRefusedWithTheReason) {
  // 65 records are one over the limit. Their ids run from 0 to 64 without repeating, so the
  // duplicate check cannot be what refuses them.
  std::string manyRecords = R"({"a": [)";
  for (int i = 0; i < 65; ++i)
    manyRecords += (i ? ",{\"placementID\":" : "{\"placementID\":") + std::to_string(i) + "}";
  manyRecords += "]}";
  // 17 network ids in one record, again one over the limit.
  std::string manyIds = R"({"a": [{"placementID": 1, "priority": [)";
  for (int i = 0; i < 17; ++i) manyIds += (i ? ",3" : "3");
  manyIds += "]}]}";
  // The brackets are balanced, so this is valid JSON and only its depth can be the reason for
  // refusal.
  const std::string deep = R"({"a": )" + std::string(20, '[') + std::string(20, ']') + "}";
  // A well-formed record whose padding alone exceeds 65536 characters.
  const std::string huge =
      R"({"a": [{"placementID": 1, "pad": ")" + std::string(70000, 'x') + "\"}]}";
  // Each text is paired with a fragment of the expected reason, so a refusal on other grounds
  // fails the case. For example, 99999999999 is an integer but exceeds 2147483647, hence "out of
  // range" and not "not an integer".
  const std::pair<std::string, const char*> cases[] = {
      {"{not json", "parse error"},
      {"[1, 2]", "not a JSON object"},
      {"{}", "no members"},
      {R"({"a": {"placementID": 1}})", "not an array"},
      {R"({"a": [3]})", "not an object"},
      {R"({"a": [{"placementID": "3"}]})", "not an integer"},
      {R"({"a": [{"placementID": 3.5}]})", "not an integer"},
      {R"({"a": [{"placementID": 99999999999}]})", "out of range"},
      {R"({"a": [{"placementID": 3, "show": "false"}]})", "not true or false"},
      {R"({"a": [{"placementID": 3, "priority": 3}]})", "priority is not an array"},
      {R"({"a": [{"placementID": 3, "priority": ["FAN"]}]})", "not an integer"},
      {R"({"a": [{"placementID": 3}, {"placementID": 3}]})", "two records"},
      {manyRecords, "more than 64"},
      {manyIds, "more than 16"},
      {deep, "nested too deeply"},
      {huge, "more than 65536"},
  };
  for (const auto& [text, reason] : cases) {
    // The trace is cut to 80 characters, or the oversized text would flood the output.
    SCOPED_TRACE(text.substr(0, 80));
    std::string error;
    EXPECT_FALSE(PlacementConfigText::Parse(text, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
