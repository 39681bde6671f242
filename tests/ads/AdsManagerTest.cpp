// The ads manager over scripted network helpers: which networks it asks and in what order,
// hidden placements and reachability, interstitial spacing, and what each outcome reports.
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"

namespace Testing {
namespace {

using Network = CustomMediation::AD_NETWORK;
// A journal entry is a helper's resource path, a colon and the operation asked of it. These two
// strings are what the walk below should leave in the journal when each network is asked for an
// interstitial.
const std::string kAdmob = std::string(AdsManager::admobManagerResourcesPath) + ":interstitial";
const std::string kFan = std::string(AdsManager::FANManagerResourcesPath) + ":interstitial";

// Cases follow one order: Make builds the manager over fakes, the fakes get their scripted
// answers, a request goes out, and Seconds advances the world so that answers can arrive.
class AdsManagerTest : public AdsTest {
 protected:
  // The fake AdMob helper, and a fake FAN one when asked for.
  void Make(bool withFan = false) {
    // Templates are registered before Manager() is called, because the helper pointers are read
    // from the manager straight afterwards. A network without a template ends up with no helper.
    RegisterTemplate(AdsManager::admobManagerResourcesPath,
                     FakeHelperTemplate(AdsManager::admobManagerResourcesPath));
    if (withFan)
      RegisterTemplate(AdsManager::FANManagerResourcesPath,
                       FakeHelperTemplate(AdsManager::FANManagerResourcesPath));
    manager = &Manager();
    // Both pointers are borrowed from the manager's helpers. After NewWorld they have to be read
    // again, which is why looping tests call Make in every round. Without withFan the FAN pointer
    // stays null, so only tests that pass true may use it.
    admob = dynamic_cast<FakeHelper*>(manager->_adMobHelper.Get());
    fan = dynamic_cast<FakeHelper*>(manager->_FANHelper.Get());
    // ASSERT_NE leaves the enclosing function with a plain return, so Make has to stay void.
    ASSERT_NE(admob, nullptr);
    // The event is static while the handler writes to this fixture. RewardedOutcomes expects
    // exactly one error after its third Make, so handlers added for earlier worlds must be gone by
    // then.
    AdsManager::onAdLoadFailed.Add([this](std::string msg, AdPlacement::Type placement) {
      errors.push_back({msg, placement});
    });
  }

  // One load failure as the event reported it. The placement is held as its number, which compares
  // directly with the AdPlacement constants.
  struct Error {
    std::string message;
    int placement;
  };
  AdsManager* manager = nullptr;
  FakeHelper* admob = nullptr;
  FakeHelper* fan = nullptr;
  // Filled by the handler from Make and kept across NewWorld, so a test that loops over cases
  // clears it itself.
  std::vector<Error> errors;
};

// No template is registered for VideoNetwork. Its absence is only an Info line while the manager
// is set up, but asking for that helper later gives null and an Error line.
TEST_F(AdsManagerTest, DefaultOrderIsTheCreatedHelpersAndMissingOnesAreReported) {
  Make(true);
  EXPECT_EQ(manager->defaultAdsNetworkPriority, (NetworkList{Network::GoogleAdmob, Network::FAN}));
  EXPECT_TRUE(Logged(Engine::LogLevel::Info, "VideoNetworkAdsHelper not found in Resources"));
  EXPECT_EQ(manager->GetAdsNetworkHelper(Network::VideoNetwork), nullptr);
  EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Reference to ads Helper of VideoNetwork is null"));
}

TEST_F(AdsManagerTest, InterstitialWalkTriesNetworksInOrderUntilOneLoads) {
  // One walk over the networks. An empty optional in "own" means no hook is added, whereas an
  // empty list means the hook answers with no networks at all; the first uses the default order,
  // the second asks nobody and reports false.
  struct Case {
    const char* name;
    std::optional<NetworkList> own;  // the placement's own order from the hook
    bool admobLoads, fanLoads;
    std::vector<std::string> asked;  // helper names in call order
    bool reported;
    const char* missingError;
  };
  const Case cases[] = {
      {"default order, first loads", std::nullopt, true, true, {kAdmob}, true, nullptr},
      {"default order, falls back", std::nullopt, false, true, {kAdmob, kFan}, true, nullptr},
      {"all fail", std::nullopt, false, false, {kAdmob, kFan}, false, nullptr},
      {"own order",
       NetworkList{Network::FAN, Network::GoogleAdmob},
       false,
       true,
       {kFan},
       true,
       nullptr},
      {"own order falls back",
       NetworkList{Network::FAN, Network::GoogleAdmob},
       true,
       false,
       {kFan, kAdmob},
       true,
       nullptr},
      {"own order with an unknown id",
       NetworkList{Network::VideoNetwork, Network::GoogleAdmob},
       true,
       true,
       {kAdmob},
       true,
       "Reference to ads Helper of VideoNetwork is null"},
      {"empty own order reaches no network", NetworkList{}, true, true, {}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal is static and the log belongs to the fixture, so neither is renewed with the
    // world. Left uncleared, an earlier case's calls or error line could decide a later case.
    NewWorld();
    log.Clear();
    FakeHelper::journal.clear();
    Make(true);
    if (c.own) {
      const NetworkList own = *c.own;
      // The hook carries its own copy of the list. Returning nullopt for other placements sends
      // the manager back to its default order, which the banner check at the end of the loop
      // relies on.
      manager->configPlacementAdsNetworkPriority.Add(
          [own](AdPlacement::Type p) -> std::optional<NetworkList> {
            if (p == AdPlacement::Interstitial) return own;
            return std::nullopt;
          });
    }
    // Both fakes are scripted even when one should not be asked. In "default order, first loads"
    // FAN would load too, so a journal holding AdMob alone shows that the walk stops at the first
    // success.
    admob->interstitialAnswer = c.admobLoads;
    fan->interstitialAnswer = c.fanLoads;
    std::optional<bool> reported;
    manager->RequestInterstitialNoShow(
        AdPlacement::Interstitial, [&](bool ok) { reported = ok; }, false);
    Seconds(0.5);
    // Traced for "own order falls back": FAN is asked first and answers false, AdMob is asked next
    // and answers true, so the journal reads FAN, AdMob and the caller hears true.
    EXPECT_EQ(FakeHelper::journal, c.asked);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, c.reported);
    // The loading flag must drop after failures and after an empty list as well, or every later
    // request would be turned away as still loading.
    EXPECT_FALSE(manager->isLoadingInterstitial);
    if (c.missingError) {
      EXPECT_TRUE(Logged(Engine::LogLevel::Error, c.missingError));
    }
    // The placement without its own list keeps the default order.
    EXPECT_EQ(manager->GetAdsNetworkPriority(AdPlacement::Banner),
              (NetworkList{Network::GoogleAdmob, Network::FAN}));
  }
}

// The fake has no scripted answer here, so it keeps the callback in pendingBool and the first
// request stays open until the test answers it.
TEST_F(AdsManagerTest, ASecondInterstitialRequestWhileLoadingReportsFalseAtOnce) {
  Make();
  std::vector<bool> first, second;
  manager->RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { first.push_back(ok); }, false);
  EXPECT_TRUE(manager->isLoadingInterstitial);
  manager->RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { second.push_back(ok); }, false);
  // The refusal arrives inside the call, before any time has passed, and leaves the first request
  // untouched.
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Previous interstitial request is still loading"));
  // A request without the loading indicator has no time limit: it waits for the network.
  Seconds(30);
  EXPECT_TRUE(first.empty());
  // This plays the network's late answer. The manager needs a further step before the first caller
  // hears it and the loading flag drops.
  admob->pendingBool(true);
  Seconds(0.1);
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_FALSE(manager->isLoadingInterstitial);
  // The show goes to the helper whose load succeeded, without another request.
  manager->ShowInterstitial(AdPlacement::Interstitial, nullptr);
  EXPECT_EQ(admob->calls.back().op, "show_interstitial");
}

// The checks at 17.9 s and 17.9 + 0.2 = 18.1 s bracket the default spacing. The count starts at
// the request, so a preload that is never shown uses up the interval too.
TEST_F(AdsManagerTest, InterstitialSpacingCountsGameTimeFromTheLastRequest) {
  Make();
  admob->interstitialAnswer = true;
  EXPECT_TRUE(manager->HasEnoughTimeBetweenInterstitial());  // -9999 at construction
  manager->RequestInterstitialNoShow(AdPlacement::Interstitial, nullptr, false);  // a preload
  Seconds(17.9);
  EXPECT_FALSE(manager->HasEnoughTimeBetweenInterstitial());
  Seconds(0.2);
  EXPECT_TRUE(manager->HasEnoughTimeBetweenInterstitial());

  AdsManager::TIME_BETWEEN_ADS = 25;
  // This second request restarts the count, now against 25 seconds.
  manager->RequestInterstitialNoShow(AdPlacement::Interstitial, nullptr, false);
  Seconds(20);
  EXPECT_FALSE(manager->HasEnoughTimeBetweenInterstitial());  // a retry 20 s later: no ad
  // Paused game time does not count.
  world->GetTime().SetTimeScale(0);
  Seconds(10);
  EXPECT_FALSE(manager->HasEnoughTimeBetweenInterstitial());
  world->GetTime().SetTimeScale(1);
  Seconds(5.1);
  EXPECT_TRUE(manager->HasEnoughTimeBetweenInterstitial());
}

TEST_F(AdsManagerTest, RewardedOutcomes) {
  // One scripted outcome for each network. The fan answer doubles as the expectation whether FAN
  // is asked at all, and an empty error means that onAdLoadFailed must stay silent.
  struct Case {
    const char* name;
    RewardResult admob;
    std::optional<RewardResult> fan;  // asked only after an AdMob load failure
    bool earned;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"finished", {RewardResult::Type::Finished, ""}, std::nullopt, true, std::nullopt},
      {"closed early: no reward, no error, no other network",
       {RewardResult::Type::Canceled, ""},
       std::nullopt,
       false,
       std::nullopt},
      {"failed everywhere: the last network's text",
       {RewardResult::Type::LoadFailed, "No fill."},
       RewardResult{RewardResult::Type::LoadFailed, "Self Timeout"},
       false,
       "Self Timeout"},
      {"failed then another network rewards",
       {RewardResult::Type::LoadFailed, "No fill."},
       RewardResult{RewardResult::Type::Finished, ""},
       true,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    errors.clear();
    Make(true);
    admob->rewardAnswer = c.admob;
    if (c.fan) fan->rewardAnswer = *c.fan;
    // Collecting the reports in a vector also catches a callback that runs twice, which a single
    // bool would hide.
    std::vector<bool> finished;
    AdsManager::Reward([&](bool earned) { finished.push_back(earned); }, AdPlacement::Reward);
    Seconds(1);
    EXPECT_EQ(finished, std::vector<bool>{c.earned});
    EXPECT_EQ(fan->calls.size(), c.fan ? 1u : 0u);
    // Only a failure of the last network asked is reported. AdMob's "No fill." is replaced by
    // FAN's "Self Timeout", and it disappears altogether when FAN goes on to give the reward.
    if (c.error) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].message, *c.error);
      EXPECT_EQ(errors[0].placement, AdPlacement::Reward);
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }
}

TEST_F(AdsManagerTest, HiddenPlacementsAskNoNetwork) {
  Make();
  // A true answer from this hook hides the placement, and the other placements stay visible.
  manager->configPlacementHideAds.Add([](AdPlacement::Type p) { return p == AdPlacement::Reward; });
  EXPECT_TRUE(manager->DoNotShowAds(AdPlacement::Reward));
  EXPECT_FALSE(manager->DoNotShowAds(AdPlacement::Interstitial));
  std::vector<bool> finished;
  AdsManager::Reward([&](bool earned) { finished.push_back(earned); }, AdPlacement::Reward);
  Seconds(0.5);
  EXPECT_EQ(finished, std::vector<bool>{false});
  ASSERT_EQ(errors.size(), 1u);
  // The two routes word the refusal differently: Reward raises the event with "Disabled", while
  // the direct request hands its own text to the callback before returning.
  EXPECT_EQ(errors[0].message, "Disabled");
  std::optional<RewardResult> loaded;
  manager->RequestInterstitialRewardedNoShow(
      AdPlacement::Reward, [&](RewardResult r) { loaded = r; }, false);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->type, RewardResult::Type::LoadFailed);
  EXPECT_EQ(loaded->message, "This Ads has been disabled");
  EXPECT_TRUE(admob->calls.empty());
}

TEST_F(AdsManagerTest, WithoutReachabilityOnlyTheRewardedInterstitialStillTries) {
  Make();
  Platform::Network::SetReachability(Platform::NetworkReachability::NotReachable);
  std::vector<bool> banner, interstitial, rewarded;
  manager->ShowBanner(AdPlacement::Banner, BannerTransform::defaultValue,
                      [&](bool ok) { banner.push_back(ok); });
  manager->RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { interstitial.push_back(ok); }, true);
  // Banner and interstitial requests are refused within the call, with no step in between. Reward
  // is given time below and also raises the error event.
  EXPECT_EQ(banner, std::vector<bool>{false});
  EXPECT_EQ(interstitial, std::vector<bool>{false});
  AdsManager::Reward([&](bool ok) { rewarded.push_back(ok); }, AdPlacement::Reward);
  Seconds(0.5);
  EXPECT_EQ(rewarded, std::vector<bool>{false});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "No Internet connection");
  EXPECT_TRUE(admob->calls.empty());
  admob->rewardAnswer = RewardResult{RewardResult::Type::Finished, ""};
  // This entry point reaches the helper although the network is marked unreachable. It is also
  // called with a null callback, which the manager has to accept.
  manager->RequestInterstitialRewardedNoShow(AdPlacement::Reward, nullptr, false);
  ASSERT_EQ(admob->calls.size(), 1u);
  EXPECT_EQ(admob->calls[0].op, "rewarded_interstitial");
}

// The callback given to ShowBanner outlives the first answer: each reload runs it again, while the
// showing flag simply stays set.
TEST_F(AdsManagerTest, ABannerThatReloadsReportsEachTimeButCountsOnce) {
  Make();
  std::vector<bool> reports;
  manager->ShowBanner(AdPlacement::Banner, BannerTransform(AdPosition::Bottom),
                      [&](bool ok) { reports.push_back(ok); });
  Seconds(1);
  EXPECT_FALSE(manager->isShowingBanner);  // waiting for the network
  admob->pendingBool(true);
  Seconds(0.4);
  EXPECT_TRUE(manager->isShowingBanner);
  admob->pendingBool(true);  // the banner reloaded itself
  Seconds(0.4);
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  log.Clear();
  manager->ShowBanner(AdPlacement::Banner, BannerTransform(AdPosition::Bottom),
                      [&](bool ok) { reports.push_back(ok); });
  EXPECT_TRUE(Logged(Engine::LogLevel::Info, "AdsManager: A banner is already being shown"));
  // The second ShowBanner neither reports nor asks the network, so the counts stay at two reports
  // and one call until HideBanner clears the flag.
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(admob->calls.size(), 1u);
  manager->HideBanner();
  EXPECT_FALSE(manager->isShowingBanner);
  EXPECT_EQ(admob->calls.back().op, "hide");
}

TEST_F(AdsManagerTest, ShowsWithoutALoadedNetworkAreLoggedOrReported) {
  Make();
  // An interstitial show with nothing loaded only logs and drops its callback, whereas the
  // rewarded show below answers its caller with LoadFailed.
  manager->ShowInterstitial(AdPlacement::Interstitial, [](bool) { FAIL() << "not called"; });
  EXPECT_TRUE(
      Logged(Engine::LogLevel::Error, "currentAdsHelper is null due to all ads failed to load"));
  std::optional<RewardResult> closed;
  manager->ShowInterstitialRewarded(AdPlacement::Reward, [&](RewardResult r) { closed = r; });
  EXPECT_TRUE(Logged(Engine::LogLevel::Error,
                     "currentRewardInterAdsHelper is null due to all ads failed to load"));
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->type, RewardResult::Type::LoadFailed);
}

TEST_F(AdsManagerTest, WithoutAnyHelperRequestsFailAndRewardsShowAnEmptyReason) {
  // The template exists but its object carries no helper component, so the manager ends up with no
  // network. Make cannot be used here, since it insists on an AdMob helper; the error handler is
  // therefore added by hand.
  RegisterTemplate(AdsManager::admobManagerResourcesPath,
                   [](Engine::GameObject& root) { root.SetName("NoHelperHere"); });
  AdsManager& ads = Manager();
  AdsManager::onAdLoadFailed.Add([this](std::string msg, AdPlacement::Type p) {
    errors.push_back({msg, p});
  });
  EXPECT_TRUE(ads.defaultAdsNetworkPriority.empty());
  std::vector<bool> banner, interstitial, rewarded;
  ads.ShowBanner(AdPlacement::Banner, BannerTransform::defaultValue,
                 [&](bool ok) { banner.push_back(ok); });
  ads.RequestInterstitialNoShow(
      AdPlacement::Interstitial, [&](bool ok) { interstitial.push_back(ok); }, false);
  AdsManager::Reward([&](bool ok) { rewarded.push_back(ok); }, AdPlacement::Reward);
  Seconds(0.5);
  // With no network to ask, the banner callback is never run, while the interstitial and the
  // reward both report false. The failure text comes from the last network asked, so here it stays
  // empty.
  EXPECT_TRUE(banner.empty());
  EXPECT_EQ(interstitial, std::vector<bool>{false});
  EXPECT_EQ(rewarded, std::vector<bool>{false});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "");
}

}  // namespace
}  // namespace Testing
