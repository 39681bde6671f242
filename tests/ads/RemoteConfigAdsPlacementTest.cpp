// The placement configuration on the ads manager: a good remote text hides and orders
// placements; an empty or refused one installs no hook and leaves the in-app defaults.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/RemoteConfigAdsPlacement.h"

namespace Testing {
namespace {

using Network = CustomMediation::AD_NETWORK;

// Each test creates the manager first and then a placement component, since Apply puts its hooks
// on the manager.
class RemoteConfigAdsPlacementTest : public AdsTest {
 protected:
  RemoteConfigAdsPlacement& Placements() {
    return world->CreateObject("RemoteConfigAdsPlacement").AddComponent<RemoteConfigAdsPlacement>();
  }
};

TEST_F(RemoteConfigAdsPlacementTest, AGoodValueHidesAndOrdersPlacements) {
  AdsManager& ads = Manager();
  RemoteConfigAdsPlacement& placements = Placements();
  // From the last member, placement 3 has show false and is therefore hidden, while placement 2
  // lists 2 then 3, which become FAN then AdMob.
  placements.Apply(
      R"({"a": [{"placementID": 9}], "b": [{"placementID": 3, "show": false, "priority": [3]},
                                           {"placementID": 2, "show": true, "priority": [2, 3]}]})");
  ASSERT_TRUE(placements.HooksInstalled());
  EXPECT_TRUE(ads.DoNotShowAds(AdPlacement::Reward));
  EXPECT_FALSE(ads.DoNotShowAds(AdPlacement::Interstitial));
  EXPECT_EQ(ads.GetAdsNetworkPriority(AdPlacement::Interstitial),
            (NetworkList{Network::FAN, Network::GoogleAdmob}));
  // Only the last member counts: placement 9 has no record, like the banner.
  log.Clear();
  // With hooks installed, a placement without a record is still shown and keeps the default order;
  // each lookup that finds nothing logs an error naming the placement.
  EXPECT_FALSE(ads.DoNotShowAds(9));
  EXPECT_EQ(ads.GetAdsNetworkPriority(AdPlacement::Banner), ads.defaultAdsNetworkPriority);
  EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Config for placement 9 not found"));
  EXPECT_TRUE(Logged(Engine::LogLevel::Error,
                     "Config for placement 1 not found. Check Firebase remote config."));
}

TEST_F(RemoteConfigAdsPlacementTest, EmptyOrRefusedValuesInstallNoHook) {
  AdsManager& ads = Manager();
  RemoteConfigAdsPlacement& placements = Placements();
  placements.Apply("");
  EXPECT_TRUE(
      Logged(Engine::LogLevel::Error, "RemoteConfigAdsPlacement: ads_placement_config is null"));
  // The string "no" is not read as false. One bad field refuses the whole text, so both hooks stay
  // empty and placement 3 remains visible.
  placements.Apply(R"({"a": [{"placementID": 3, "show": "no"}]})");
  EXPECT_FALSE(placements.HooksInstalled());
  EXPECT_TRUE(ads.configPlacementHideAds.Empty());
  EXPECT_TRUE(ads.configPlacementAdsNetworkPriority.Empty());
  EXPECT_FALSE(ads.DoNotShowAds(AdPlacement::Reward));
  // The reason sits inside a longer line, so the captured lines are searched for a fragment at
  // Error level.
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Engine::LogLine& line) {
    return line.level == Engine::LogLevel::Error &&
           line.text.find("is refused (record 0 show is not true or false)") != std::string::npos;
  }));
}

}  // namespace
}  // namespace Testing
