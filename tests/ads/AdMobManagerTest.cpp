// The AdMob helper on the desktop ad network: its own time limits, what it keeps loaded, and
// what each rewarded and interstitial flow reports once the client's events have been posted
// back to the main thread.
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"
#include "ads/AdMobConst.h"
#include "platform/ads/HouseAdPresenter.h"

namespace Testing {
namespace {

using Corvane::AdMob::AdMobConst;
using Platform::Ads::AdNetworkRules;
using Platform::Ads::HouseAdPresenter;

// Each test runs the AdMob helper against the desktop ad network on a virtual clock. It sets the
// network's rules, starts a request, moves time on with Seconds or Steps and then compares the
// reports its callbacks collected. The presenter stands in for the player: a test asks it which ad
// is up and closes it there. Reports only move while the world steps, except where a test reads a
// result with no step in between, which checks that the answer comes inside the call. Margins such
// as 0.6 s for a 0.5 s load keep the checks off the exact frame of an event.
class AdMobManagerTest : public AdsTest {
 protected:
  // Manager() has to run first: it makes the ads manager and steps one frame for the helpers, and
  // only then is the static instance read.
  AdMobManager& Helper() {
    Manager();
    AdMobManager* helper = AdMobManager::instance();
    EXPECT_NE(helper, nullptr);
    return *helper;
  }
  // Loads take `seconds`; the reward is earned after 3 s and an interstitial can be closed after 2
  // s. The waits of 3.2 s and 2.1 s in the tests are chosen to pass these two limits.
  static AdNetworkRules Latency(double seconds) {
    AdNetworkRules rules;
    rules.defaults.latencySeconds = seconds;
    rules.rewardedSeconds = 3;
    rules.interstitialCloseDelay = 2;
    return rules;
  }
  HouseAdPresenter* Presenter() { return HouseAdPresenter::Instance(); }
  // False as well while there is no presenter, so it can be asked at any moment.
  bool FullScreenUp() { return Presenter() && Presenter()->CurrentFullScreen().has_value(); }
};

// The load needs 30 s against a limit of 12 s, so the time limit must be what answers. The checks
// at 11.9 s and 12.1 s bracket it.
TEST_F(AdMobManagerTest, AnInterstitialLoadWithTheIndicatorGivesUpAfterTwelveSeconds) {
  SetRules(Latency(30));
  AdMobManager& admob = Helper();
  std::vector<bool> reports;
  admob.RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { reports.push_back(ok); }, true);
  Seconds(11.9);
  EXPECT_TRUE(reports.empty());
  Seconds(0.2);
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(Logged(Engine::LogLevel::Info, "ad load failed, message: Self Timeout"));
  EXPECT_TRUE(admob.lastInterstitialRequestIsFailed);
  // The late ad still arrives and is kept for a later show; nobody is told.
  Seconds(20);
  // By now 32.1 s have passed since the request, beyond the 30 s latency, so the ad has come in
  // while the count of reports stays at one.
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(admob.IsInterstitialLoaded());
}

TEST_F(AdMobManagerTest, ALoadedInterstitialAnswersTheNextRequestWithoutLoading) {
  SetRules(Latency(1));
  AdMobManager& admob = Helper();
  std::vector<bool> reports;
  admob.RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { reports.push_back(ok); }, true);
  Seconds(1.1);
  ASSERT_EQ(reports, std::vector<bool>{true});
  admob.RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { reports.push_back(ok); }, true);
  // Checked before any frame runs, since a load that had been started would still be waiting in
  // the network here.
  EXPECT_EQ(network->PendingJobs(), 0);  // no new load
  Steps(2);
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(AdMobManagerTest, AnInterstitialShownPausesTheGameAndReportsItsClose) {
  SetRules(Latency(0.5));
  AdMobManager& admob = Helper();
  // Without a callback or the indicator: this load only has to leave an ad in stock for the show
  // below.
  admob.RequestInterstitialNoShow(AdPlacement::Interstitial, nullptr, false);
  Seconds(0.6);
  std::vector<bool> closed;
  admob.ShowInterstitial(AdPlacement::Interstitial, [&](bool ok) { closed.push_back(ok); });
  ASSERT_TRUE(FullScreenUp());
  // The game's time stands still while the ad is up, yet the close delay must still run out. The
  // fixture ticks the network with real time, which the time scale does not touch.
  EXPECT_EQ(world->GetTime().TimeScale(), 0);
  EXPECT_FALSE(Presenter()->CloseFullScreen());  // the close button comes after a delay
  Seconds(2.1);
  EXPECT_TRUE(Presenter()->CurrentFullScreen()->closable);
  EXPECT_TRUE(Presenter()->CloseFullScreen());
  // The time scale is back as soon as the ad closes, whereas the close report is given two frames
  // to arrive through the dispatcher.
  EXPECT_EQ(world->GetTime().TimeScale(), 1);
  Steps(2);
  EXPECT_EQ(closed, std::vector<bool>{true});
  EXPECT_FALSE(admob.HasInterstitial());
  // Nothing loaded and the last load did not fail: a show loads one and shows it when it comes.
  admob.ShowInterstitial(AdPlacement::Interstitial, [&](bool ok) { closed.push_back(ok); });
  Seconds(0.6);
  EXPECT_TRUE(FullScreenUp());
}

TEST_F(AdMobManagerTest, RewardedVideoOutcomes) {
  // One row per way a rewarded flow can end. With the reward earned at 3 s, watching for 3.2 s
  // finishes and 1.0 s cancels; a 15 s load loses to the 12 s limit.
  struct Case {
    const char* name;
    AdNetworkRules rules;
    double watchSeconds;  // then closed; negative: never shown
    RewardResult::Type type;
    std::string message;
  };
  AdNetworkRules noFill = Latency(0.5);
  noFill.defaults.fill = false;
  const Case cases[] = {
      {"watched to the end", Latency(0.5), 3.2, RewardResult::Type::Finished, ""},
      {"closed early", Latency(0.5), 1.0, RewardResult::Type::Canceled, ""},
      {"no fill", noFill, -1, RewardResult::Type::LoadFailed, "No fill."},
      {"slower than the time limit", Latency(15), -1, RewardResult::Type::LoadFailed,
       "Self Timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The new world brings a new network, so the rules have to be set after it, and the helper is
    // fetched again because the old one went with its world.
    NewWorld();
    SetRules(c.rules);
    AdMobManager& admob = Helper();
    std::vector<RewardResult> results;
    admob.Reward(AdPlacement::Reward, [&](RewardResult r) { results.push_back(r); });
    // 0.6 s is enough for the 0.5 s load to arrive and show itself. The failing rows wait 12.1 s,
    // which covers both the early no-fill answer and the time limit.
    Seconds(c.watchSeconds >= 0 ? 0.6 : 12.1);
    if (c.watchSeconds >= 0) {
      ASSERT_TRUE(FullScreenUp());
      Seconds(c.watchSeconds);
      EXPECT_TRUE(Presenter()->CloseFullScreen());
      Steps(2);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].type, c.type);
    EXPECT_EQ(results[0].message, c.message);
    if (c.type == RewardResult::Type::LoadFailed) {
      // The log is kept across NewWorld, so it is the message at the end of the line that ties it
      // to this row.
      EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Admob_RewardLoadFail_" + c.message));
      EXPECT_FALSE(admob.HasRewardedVideo());
    }
  }
}

TEST_F(AdMobManagerTest, WithoutReachabilityARewardedRequestMakesNoAd) {
  AdMobManager& admob = Helper();
  // Set after the helper exists, so only the request meets the missing connection. The fixture
  // restores reachability when the test ends.
  Platform::Network::SetReachability(Platform::NetworkReachability::NotReachable);
  std::optional<RewardResult> result;
  admob.Reward(AdPlacement::Reward, [&](RewardResult r) { result = r; });
  // No frame has run since the request, so the refusal must come inside the call.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->type, RewardResult::Type::LoadFailed);
  EXPECT_EQ(result->message, "No internet connection.");
  EXPECT_FALSE(admob.HasRewardedVideo());
}

TEST_F(AdMobManagerTest, AnOldFlowsTimeoutLeavesANewerFlowAlone) {
  SetRules(Latency(0.5));
  AdMobManager& admob = Helper();
  std::vector<RewardResult> first, second;
  admob.Reward(AdPlacement::Reward, [&](RewardResult r) { first.push_back(r); });
  Seconds(1);
  ASSERT_TRUE(Presenter()->CloseFullScreen());  // closed early, at about 1 s
  Seconds(4);
  ASSERT_EQ(first.size(), 1u);
  // The new latency is for the second flow alone; at 30 s its ad cannot arrive before its own time
  // limit.
  SetRules(Latency(30));
  admob.Reward(AdPlacement::Reward, [&](RewardResult r) { second.push_back(r); });
  // The first flow began at 0 s and its limit falls at 12 s; the second began at about 5 s, with
  // its limit at 17 s. This wait ends at 13.5 s, between the two.
  Seconds(8.5);  // past the first flow's limit, short of the second's
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(admob.HasRewardedVideo());
  // Now at 17.5 s, past the second flow's limit, so its own timeout has to report.
  Seconds(4);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].message, "Self Timeout");
}

TEST_F(AdMobManagerTest, RewardedInterstitialLoadsOnceAndReportsItsShow) {
  SetRules(Latency(0.5));
  AdMobManager& admob = Helper();
  std::optional<RewardResult> closed;
  // With nothing loaded the show answers inside the call and starts no load of its own, unlike the
  // plain interstitial's show.
  admob.ShowInterstitialRewarded(AdPlacement::Reward, [&](RewardResult r) { closed = r; });
  const std::string none =
      "Admob Rewarded Inter Ads: No loaded ads. An ads has to be loaded before being showed";
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->type, RewardResult::Type::LoadFailed);
  EXPECT_EQ(closed->message, none);
  EXPECT_TRUE(Logged(Engine::LogLevel::Error, none));

  std::vector<RewardResult> loads;
  admob.RequestInterstitialRewardedNoShow(AdPlacement::Reward,
                                          [&](RewardResult r) { loads.push_back(r); });
  Seconds(0.6);
  admob.RequestInterstitialRewardedNoShow(AdPlacement::Reward,
                                          [&](RewardResult r) { loads.push_back(r); });
  // The second request is answered without a frame in between, from the ad the first one loaded.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].type, RewardResult::Type::Finished);
  EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Admob Reward Inter: An ads has already been loaded"));

  std::vector<RewardResult> shows;
  admob.ShowInterstitialRewarded(AdPlacement::Reward, [&](RewardResult r) { shows.push_back(r); });
  EXPECT_FALSE(admob.HasRewardedInterstitial());  // the next show needs a new load
  Seconds(3.2);
  ASSERT_TRUE(Presenter()->CloseFullScreen());
  Steps(2);
  // The dismissal after the reward finds the callback already answered.
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].type, RewardResult::Type::Finished);
  EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Rewarded Interstitial Ads was dismissed"));
}

// The network's failures as a rules file gives them: its internal error is numbered 0.
struct LoadFailureCase {
  // `rules` is the JSON handed to the network and `message` the text that must reach the callbacks
  // unchanged.
  const char* name;
  const char* rules;
  std::string message;
};
// The rows differ in their code (0, 3 or none) but must all count as failures, so a code of 0 may
// not be read as success.
const LoadFailureCase kLoadFailures[] = {
    {"internal error, code 0", R"({"default":{"error":"Internal error.","code":0}})",
     "Internal error."},
    {"no fill, code 3", R"({"default":{"error":"No fill.","code":3}})", "No fill."},
    {"no code given", R"({"default":{"error":"Server said no."}})", "Server said no."},
};

// Rules that do not parse fail the test with the parser's error, and the empty default lets it run
// on.
AdNetworkRules RulesOf(const char* json) {
  std::string error;
  std::optional<AdNetworkRules> rules = AdNetworkRules::FromJson(json, error);
  EXPECT_TRUE(rules) << error;
  return rules.value_or(AdNetworkRules{});
}

// Revive, the hint paid with an ad and the daily unlock: each failed load ends its flow once,
// with the error box's text, and loads nothing again.
TEST_F(AdMobManagerTest, AFailedRewardedLoadEndsTheFlowOnceWhateverItsCode) {
  // Three failures times three placements give nine rounds, each in a fresh world so that no ad or
  // pending timeout carries over.
  for (const LoadFailureCase& c : kLoadFailures) {
    for (const AdPlacement::Type placement :
         {AdPlacement::ADMOB_Lose_Getmoretime_Rewarded, AdPlacement::Reward,
          AdPlacement::ADMOB_Unlock_Challenge_Rewarded}) {
      SCOPED_TRACE(std::string(c.name) + ", placement " + placement.ToString());
      NewWorld();
      SetRules(RulesOf(c.rules));
      AdMobManager& admob = Helper();
      std::vector<std::string> errors;
      // Added after NewWorld, which resets the manager's state for the new run.
      AdsManager::onAdLoadFailed.Add(
          [&](std::string message, AdPlacement::Type) { errors.push_back(message); });
      std::vector<bool> finished;
      AdsManager::Reward([&](bool earned) { finished.push_back(earned); }, placement);
      Seconds(1.5);  // the load answers after a second, well inside the time limit
      EXPECT_EQ(finished, std::vector<bool>{false});
      EXPECT_EQ(errors, std::vector<std::string>{c.message});
      EXPECT_FALSE(admob.HasRewardedVideo());
      EXPECT_EQ(network->PendingJobs(), 0) << "loaded again after the failure";
      Seconds(12);  // nor does the time limit report a second time
      EXPECT_EQ(finished.size(), 1u);
      EXPECT_EQ(errors.size(), 1u);
    }
  }
}

TEST_F(AdMobManagerTest, FailedInterstitialLoadsReportFailureWhateverTheirCode) {
  for (const LoadFailureCase& c : kLoadFailures) {
    SCOPED_TRACE(c.name);
    NewWorld();
    SetRules(RulesOf(c.rules));
    AdMobManager& admob = Helper();
    AdsManager& manager = *AdsManager::Instance();
    std::vector<bool> loads, shows;
    manager.RequestInterstitialNoShow(
        AdPlacement::Interstitial, [&](bool ok) { loads.push_back(ok); }, true);
    Seconds(1.5);
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_TRUE(admob.lastInterstitialRequestIsFailed);
    EXPECT_FALSE(admob.IsInterstitialLoaded());
    // The last load failed, so this show reports false inside the call and queues no load. After a
    // load that did not fail, an empty show would start one instead.
    admob.ShowInterstitial(AdPlacement::Interstitial, [&](bool ok) { shows.push_back(ok); });
    EXPECT_EQ(shows, std::vector<bool>{false}) << "nothing loaded, so nothing is shown";
    EXPECT_EQ(network->PendingJobs(), 0);

    std::vector<RewardResult> rewardedLoads;
    manager.RequestInterstitialRewardedNoShow(
        AdPlacement::Reward, [&](RewardResult r) { rewardedLoads.push_back(r); }, true);
    Seconds(1.5);
    ASSERT_EQ(rewardedLoads.size(), 1u);
    EXPECT_EQ(rewardedLoads[0].type, RewardResult::Type::LoadFailed);
    EXPECT_EQ(rewardedLoads[0].message, c.message);
    EXPECT_FALSE(admob.HasRewardedInterstitial());
    // This brings the interstitial request to 15 s and the rewarded one to 13.5 s, both past the
    // 12 s limit, so a second report from either timeout would show up in the counts.
    Seconds(12);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(rewardedLoads.size(), 1u);
  }
}

TEST_F(AdMobManagerTest, ASecondRewardedRequestEndsTheFirstOnce) {
  SetRules(Latency(5));
  AdMobManager& admob = Helper();
  std::vector<RewardResult> first, second;
  admob.Reward(AdPlacement::Reward, [&](RewardResult r) { first.push_back(r); });
  Seconds(1);
  admob.Reward(AdPlacement::ADMOB_Lose_Getmoretime_Rewarded,
               [&](RewardResult r) { second.push_back(r); });
  // The first flow is ended inside the second call, before a frame runs, and as canceled rather
  // than failed.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].type, RewardResult::Type::Canceled);
  // Long enough for the second load; the first one's 5 s also run out within this wait, and must
  // not produce another report for it.
  Seconds(5.1);
  ASSERT_TRUE(FullScreenUp());
  Seconds(3.2);
  ASSERT_TRUE(Presenter()->CloseFullScreen());
  Steps(2);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].type, RewardResult::Type::Finished);
  EXPECT_EQ(first.size(), 1u);
}

TEST_F(AdMobManagerTest, TheSameBannerAgainReportsAtOnceAndShowsTheView) {
  SetRules(Latency(0.5));
  AdMobManager& admob = Helper();
  std::vector<bool> reports;
  admob.ShowBanner(AdPlacement::Banner, BannerTransform::defaultValue,
                   [&](bool ok) { reports.push_back(ok); });
  Seconds(0.6);
  ASSERT_EQ(reports, std::vector<bool>{true});
  ASSERT_TRUE(Presenter()->CurrentBanner());
  EXPECT_TRUE(Presenter()->CurrentBanner()->visible);
  EXPECT_EQ(Presenter()->CurrentBanner()->unit, AdMobConst::BANNER_ID);
  // Hiding keeps the banner view and only makes it invisible, which is why the next call can show
  // it without a load.
  admob.HideBanner();
  EXPECT_FALSE(Presenter()->CurrentBanner()->visible);
  admob.ShowBanner(AdPlacement::Banner, BannerTransform::defaultValue,
                   [&](bool ok) { reports.push_back(ok); });
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  EXPECT_TRUE(Presenter()->CurrentBanner()->visible);
  EXPECT_EQ(network->PendingJobs(), 1);  // only the refresh of the first load
}

TEST_F(AdMobManagerTest, AFailedBannerIsDestroyedAndReportsFalse) {
  AdNetworkRules rules = Latency(0.5);
  // Only the banner's unit gets this failing rule; other units would still follow the defaults.
  rules.units[AdMobConst::BANNER_ID] = {false, 0.5, Platform::Ads::kErrorInternal,
                                        "Internal error."};
  SetRules(rules);
  AdMobManager& admob = Helper();
  std::vector<bool> reports;
  admob.ShowBanner(AdPlacement::Banner, BannerTransform::defaultValue,
                   [&](bool ok) { reports.push_back(ok); });
  Seconds(0.6);
  EXPECT_EQ(reports, std::vector<bool>{false});
  // The failed view must not be kept, or a later request for the same banner could take it for a
  // loaded one.
  EXPECT_FALSE(admob.HasBannerView());
  EXPECT_TRUE(Logged(Engine::LogLevel::Info, "ad load failed, message: Internal error."));
}

}  // namespace
}  // namespace Testing
