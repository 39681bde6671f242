// After a lost round the player may look at what was missed: the lose pop-up's "Show
// differences" marks every difference not found, on both copies, one after another; the round
// then stays lost, and the reveal bar offers Retry and Home.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFlowFixture.h"
#include "round/RevealMarker.h"
#include "round/RoundLayers.h"

using QuarvFindDifference::Common::RevealMarker;
using QuarvFindDifference::Gameplay::GameState;
using QuarvFindDifference::Gameplay::LoseController;

namespace Testing {
namespace {

class RevealTest : public GameFlowTest {
 protected:
  // Four differences, 0 and 2 found, lost at the time-out; the lose pop-up is up.
  LoseController* LoseWithTwoFound() {
    PlayFlow(4, 5, {3, 4, 4});
    Find(0);
    Find(2);
    t->Seconds(5.5);
    EXPECT_EQ(ruler->GetGameState(), GameState::Lose);
    Settle();
    Sent();
    return TopAs<LoseController>();
  }
  // Which differences carry a reveal marker, by index in the picture data.
  std::vector<int> Marked() {
    std::vector<int> marked;
    const auto differences = ruler->pictureSetup->LiveHiddenObjects();
    for (std::size_t i = 0; i < differences.size(); ++i)
      if (differences[i]->GetGameObject().GetComponentInChildren<RevealMarker>(true))
        marked.push_back(static_cast<int>(i));
    return marked;
  }
};

TEST_F(RevealTest, RevealsExactlyTheDifferencesNotFoundOneAfterAnother) {
  LoseController* lose = LoseWithTwoFound();
  ASSERT_NE(lose, nullptr);
  lose->OnShowDifferencesButton();
  Settle();
  EXPECT_EQ(Top(), "GameFindDifference");
  EXPECT_EQ(Marked(), (std::vector<int>{1}));
  EXPECT_FALSE(controller->revealBar->ActiveSelf()) << "the bar waits for the last marker";
  t->Seconds(FindDifferenceGameRuler::kRevealInterval + 0.05);
  EXPECT_EQ(Marked(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(controller->revealBar->ActiveSelf());
  EXPECT_EQ(controller->revealText->GetText(), "2 differences missed");

  // Both picture cameras draw the markers' layer, so each shows on both copies.
  for (const auto& difference : ruler->pictureSetup->LiveHiddenObjects()) {
    const auto* marker = difference->GetGameObject().GetComponentInChildren<RevealMarker>(true);
    if (!marker) continue;
    for (const auto& camera : ruler->m_Cameras) {
      const auto layer = QuarvFindDifference::Gameplay::LayerBit(marker->GetGameObject().Layer());
      EXPECT_NE(camera->cullingMask & layer, 0u);
    }
  }
  const auto names = SentNames();
  EXPECT_NE(std::find(names.begin(), names.end(), LoseController::kShowDifferencesEvent),
            names.end());
}

TEST_F(RevealTest, TheRevealIsLoggedWithTheStage) {
  LoseController* lose = LoseWithTwoFound();
  ASSERT_NE(lose, nullptr);
  lose->OnShowDifferencesButton();
  Settle();
  bool logged = false;
  for (const auto& e : Sent())
    if (e.name == GameFindDifferenceController::kRevealEvent) {
      logged = true;
      EXPECT_EQ(e.params["stage_id"], stage->GetLogKey());
    }
  EXPECT_TRUE(logged);
}

TEST_F(RevealTest, ARevealedRoundCannotBeRevivedOrRevealedAgain) {
  LoseController* lose = LoseWithTwoFound();
  ASSERT_NE(lose, nullptr);
  auto revive = lose->sceneData.onRevive;
  lose->OnShowDifferencesButton();
  Settle();
  t->Seconds(2);
  ASSERT_TRUE(ruler->IsRevealed());

  revive();  // what the lose pop-up would call after a rewarded ad
  ruler->Revive(60);
  EXPECT_EQ(ruler->GetGameState(), GameState::Lose);
  EXPECT_LE(ruler->TimeLeftSec(), 0.f);
  EXPECT_EQ(User::GetStageSave(*stage).totalReviveUsed, 0);
  EXPECT_TRUE(ruler->RevealMissed().empty());
  controller->ShowDifferences();
  t->Seconds(2);
  for (const auto& difference : ruler->pictureSetup->LiveHiddenObjects())
    EXPECT_LE(difference->GetGameObject().GetComponentsInChildren<RevealMarker>(true).size(), 1u);
}

TEST_F(RevealTest, NothingIsRevealedWhileTheRoundIsPlayed) {
  PlayFlow(3, 100, {1, 2, 3});
  EXPECT_TRUE(ruler->RevealMissed().empty());
  controller->ShowDifferences();
  t->Seconds(2);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
}

TEST_F(RevealTest, ShowDifferencesIsIgnoredOnceAnotherChoiceWasMade) {
  LoseController* lose = LoseWithTwoFound();
  ASSERT_NE(lose, nullptr);
  lose->OnRetryButton();
  lose->OnShowDifferencesButton();
  EXPECT_FALSE(lose->isRevealing);
}

}  // namespace
}  // namespace Testing
