#pragma once
// The AdMob app id and ad units of this game. They are settings: a release build puts the units
// of its own AdMob account here. The desktop network answers for any unit; these are the seven
// ids the README lists for the --ads rules file.
namespace Corvane::AdMob {

struct AdMobConst {
  static constexpr const char* ADMOB_APP_ID = "ca-app-pub-4827154019630001~1000000000";
  static constexpr const char* BANNER_ID = "ca-app-pub-4827154019630001/1000000001";
  static constexpr const char* INTERSTITIAL = "ca-app-pub-4827154019630001/1000000002";
  static constexpr const char* REWARD_ID = "ca-app-pub-4827154019630001/1000000003";
  static constexpr const char* INTERSTITIAL_SPLASH = "ca-app-pub-4827154019630001/1000000004";
  static constexpr const char* REWARD_GET_MORE_HINT_ID = "ca-app-pub-4827154019630001/1000000005";
  static constexpr const char* INTERSTITIAL_GAMEPLAY_BACK =
      "ca-app-pub-4827154019630001/1000000006";
  static constexpr const char* REWARD_UNLOCK_CHALLENGE = "ca-app-pub-4827154019630001/1000000007";
  // The skip reward uses the same unit as the main reward.
  static constexpr const char* REWARD_SKIP_ID = REWARD_ID;
};

}  // namespace Corvane::AdMob
