// How the desktop network is told to answer: the named modes and the per-unit rules file.
#include <gtest/gtest.h>

#include "platform/ads/AdNetworkRules.h"

namespace {

using Platform::Ads::AdNetworkRules;

// A named mode applies one behaviour to whatever unit is asked for, so an id that no rule mentions
// is enough to read it.
TEST(AdNetworkRulesTest, NamedModes) {
  struct Case {
    const char* mode;
    bool fails;
    const char* error;
    double latency;
    bool offline;
  };
  const Case cases[] = {
      {"fill", false, "", 1, false},
      {"nofill", true, "No fill.", 1, false},
      {"error", true, "Internal error.", 1, false},
      {"slow", false, "", 15, false},
      {"offline", true, "Network error.", 0.2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto rules = AdNetworkRules::FromMode(c.mode);
    ASSERT_TRUE(rules);
    // An empty result means the load will be filled; otherwise it holds the error the caller is
    // given.
    const auto failure = rules->LoadFailure("any-unit");
    EXPECT_EQ(failure.has_value(), c.fails);
    if (failure) {
      EXPECT_EQ(failure->message, c.error);
    }
    EXPECT_DOUBLE_EQ(rules->LatencyFor("any-unit"), c.latency);
    // Failing and being offline are separate: "nofill" and "error" fail their loads with this flag
    // still false.
    EXPECT_EQ(rules->offline, c.offline);
  }
  // An unknown name gives no rules at all, not the "fill" behaviour.
  EXPECT_FALSE(AdNetworkRules::FromMode("sometimes"));
}

TEST(AdNetworkRulesTest, ARulesFileSetsEachUnitOverTheDefault) {
  std::string error;
  const auto rules = AdNetworkRules::FromJson(R"({
    "default": {"latency": 0.5},
    "units": {
      "unit/nofill": {"fill": false},
      "unit/broken": {"error": "Request timed out.", "code": 0, "latency": 3},
      "unit/late": {"latency": 20}
    },
    "rewardedSeconds": 4,
    "interstitialCloseDelay": 1.5
  })",
                                              error);
  ASSERT_TRUE(rules) << error;
  // A unit the file does not list takes the default, which fills after 0.5 seconds.
  EXPECT_FALSE(rules->LoadFailure("unit/other"));
  EXPECT_DOUBLE_EQ(rules->LatencyFor("unit/other"), 0.5);
  EXPECT_EQ(rules->LoadFailure("unit/nofill")->message, "No fill.");
  EXPECT_DOUBLE_EQ(rules->LatencyFor("unit/nofill"), 0.5);  // from the default
  // Giving an error text is enough to make the load fail; "fill" need not be false as well.
  EXPECT_EQ(rules->LoadFailure("unit/broken")->message, "Request timed out.");
  // An explicit code of 0 is kept and not taken as absent.
  EXPECT_EQ(rules->LoadFailure("unit/broken")->code, 0);
  EXPECT_DOUBLE_EQ(rules->LatencyFor("unit/late"), 20);
  EXPECT_DOUBLE_EQ(rules->rewardedSeconds, 4);
  EXPECT_DOUBLE_EQ(rules->interstitialCloseDelay, 1.5);
}

TEST(AdNetworkRulesTest, ABadRulesFileIsRefusedWithItsReason) {
  // Each text breaks one rule. A misspelt member such as "fil" is refused, so a typing slip cannot
  // pass as a rule without effect.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "parse error"},
      {"[]", "must be a JSON object"},
      {R"({"default": {"latency": -1}})", "between 0 and 3600"},
      {R"({"default": {"latency": "soon"}})", "must be a number"},
      {R"({"units": {"u": {"fill": "yes"}}})", "must be true or false"},
      {R"({"units": {"u": {"colour": 1}}})", "unknown member"},
      {R"({"fil": true})", "unknown member fil"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(AdNetworkRules::FromJson(text, error));
    // Looks for a fragment, so the rest of the message may be reworded.
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  std::string error;
  // Text that is neither a mode name nor a file that can be read is refused with a message naming
  // the accepted choices.
  EXPECT_FALSE(AdNetworkRules::FromOption("no-such-file.json", error));
  EXPECT_NE(error.find("neither fill"), std::string::npos) << error;
}

}  // namespace
