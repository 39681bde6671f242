// The lose pop-up's choices on the real binary: Show differences reveals what was missed and
// leaves Retry and Home in the reveal bar; the back key and Home go home.
#include <gtest/gtest.h>

#include <string>

#include "RoundScenario.h"

namespace {

using nlohmann::json;

class RevealScenario : public Testing::RoundScenario {
 protected:
  RevealScenario() : RoundScenario("720x1280", "0.05") {}

  // One difference found, then the time runs out.
  void LoseWithOneFound() {
    TapDifference(Round(), 0, 1);
    Step(Round()["timeLeft"].get<double>() + 0.5);
    UntilTop("Lose");
  }
  void UntilTop(const std::string& screen) {
    for (double waited = 0; waited < 8 && TopScreen() != screen; waited += 0.25) Step(0.25);
    WaitForShieldOff();
    ASSERT_EQ(TopScreen(), screen);
  }
  void Click(const std::string& name) { Ok(game.Send({{"cmd", "click"}, {"name", name}})); }
};

TEST_F(RevealScenario, ShowDifferencesMarksWhatWasMissedAndOffersRetry) {
  LoseWithOneFound();
  Click("ShowDifferencesButton");
  UntilTop("GameFindDifference");
  Step(5);
  const json round = Round();
  EXPECT_EQ(round["state"], "Lose");
  EXPECT_EQ(round["revealed"], true);
  int revealed = 0;
  for (const json& d : round["differences"]) {
    EXPECT_NE(d["found"].get<bool>(), d["revealed"].get<bool>()) << d.dump();
    revealed += d["revealed"].get<bool>() ? 1 : 0;
  }
  EXPECT_EQ(revealed, round["total"].get<int>() - 1);

  const json events = Events();
  const json* reveal = Named(events, "Game_ShowDifferences");
  ASSERT_NE(reveal, nullptr) << events.dump();
  EXPECT_EQ((*reveal)["params"]["stage_id"], "1_1");

  Click("RevealRetryButton");
  for (int i = 0; i < 40 && Round()["state"] != "Playing"; ++i) Step(0.25);
  EXPECT_EQ(Round()["state"], "Playing");
  EXPECT_EQ(Round()["found"], 0) << "the stage afresh";
}

TEST_F(RevealScenario, TheLosePopupsBackKeyGoesHome) {
  LoseWithOneFound();
  Ok(game.Send({{"cmd", "key"}, {"key", "back"}}));
  for (int i = 0; i < 40 && TopScreen() != "Home"; ++i) Step(0.25);
  EXPECT_EQ(TopScreen(), "Home");
}

}  // namespace
