// The shared vocabulary: placement values and text forms, network names, banner defaults and
// the AdMob unit of each placement.
#include <gtest/gtest.h>

#include <set>

#include "ads/AdMobConst.h"
#include "ads/AdPlacement.h"
#include "ads/BannerTransform.h"
#include "ads/CustomMediation.h"
#include "ads/RewardResult.h"
#include "engine/log/LogCapture.h"

namespace {

using namespace Corvane::AdsMediation;

// Placements convert implicitly from and to int, so plain numbers from configuration can be used
// as placements. The set would shrink if two constants shared a value.
TEST(AdPlacementTest, ValuesConvertBothWaysAndReadAsTheirNumber) {
  EXPECT_EQ(AdPlacement::Inter_Splash.ToString(), "4");
  const AdPlacement::Type six = 6;
  EXPECT_EQ(six, AdPlacement::ADMOB_Gameplay_Back_Interstitial);
  EXPECT_EQ(static_cast<int>(AdPlacement::Banner), 1);
  const std::set<int> values{AdPlacement::Banner,
                             AdPlacement::Interstitial,
                             AdPlacement::Reward,
                             AdPlacement::Inter_Splash,
                             AdPlacement::ADMOB_Lose_Getmoretime_Rewarded,
                             AdPlacement::ADMOB_Gameplay_Back_Interstitial,
                             AdPlacement::ADMOB_Unlock_Challenge_Rewarded};
  EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(MediationTypesTest, DefaultsOfTheSmallTypes) {
  EXPECT_EQ(BannerTransform().adPosition, AdPosition::Bottom);
  EXPECT_EQ(BannerTransform::defaultValue.adPosition, AdPosition::Bottom);
  EXPECT_EQ(BannerTransform(AdPosition::Top).adPosition, AdPosition::Top);
  // A result nobody filled in reads as a failed load, so it cannot pass for an earned reward.
  const RewardResult zero;
  EXPECT_EQ(zero.type, RewardResult::Type::LoadFailed);
  EXPECT_TRUE(zero.message.empty());
  EXPECT_EQ(CustomMediation::NetworkName(CustomMediation::AD_NETWORK::GoogleAdmob), "GoogleAdmob");
  // A number outside the enum is named by its digits, which keeps log lines readable for unknown
  // networks.
  EXPECT_EQ(CustomMediation::NetworkName(static_cast<CustomMediation::AD_NETWORK>(9)), "9");
}

TEST(GetAdmobIDTest, EveryPlacementHasItsOwnUnitAndOthersTakeTheDefault) {
  std::set<std::string> units;
  // Seven distinct units from seven placements show that no two share one, and the missing
  // "fallback" shows that none fell through to the default.
  for (int placement = 1; placement <= 7; ++placement)
    units.insert(CustomMediation::GetAdmobID(placement, "fallback"));
  EXPECT_EQ(units.size(), 7u);
  EXPECT_FALSE(units.contains("fallback"));
  EXPECT_EQ(CustomMediation::GetAdmobID(AdPlacement::Banner, ""),
            Corvane::AdMob::AdMobConst::BANNER_ID);
  EXPECT_EQ(CustomMediation::GetAdmobID(42, "fallback"), "fallback");
}

// Neither 0 nor -3 has a unit, so the caller's default is returned for both. Only an empty result
// is logged; a default such as "x" passes silently, even for a negative placement.
TEST(GetAdmobIDTest, AnEmptyIdIsLoggedAndReturned) {
  Engine::LogCapture log;
  EXPECT_EQ(CustomMediation::GetAdmobID(0, ""), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Admob: Placement 0's ID is not provided."));
  log.Clear();
  EXPECT_EQ(CustomMediation::GetAdmobID(-3, "x"), "x");
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
