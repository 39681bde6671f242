#pragma once
// The rules of one round of one stage: sets the round up from the stage and its picture data,
// classifies each tap on the two picture copies (a found difference, a wrong tap, or outside),
// runs the countdown, charges wrong taps, revives, points out a difference for a hint, and at
// the end scores the round, updates the stage's saved progress and logs the result.
//
// The screen builder sets the references below before the object wakes; Setup follows when the
// screen becomes active. Taps are taken from the touch layer from the first frame on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/PictureData.h"
#include "content/StageData.h"
#include "content/StageSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Finger.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/DragGuide.h"
#include "round/GameState.h"
#include "round/IGameControl.h"
#include "round/StagePictureSetup.h"
#include "round/WantedHiddenObjectDisplay.h"

namespace QuarvFindDifference::Gameplay {

class FindDifferenceGameRuler : public Engine::Component, public IGameControl {
 public:
  enum class TapResult { Outside = 0, FoundHiddenObject = 1, Wrong = 2 };
  using Template = std::function<void(Engine::GameObject& root)>;
  using HiddenObject = Common::HiddenObject;

  static constexpr float kWrongTapPenalty = 30;
  static constexpr int kMaxStars = 3;
  static constexpr float kStarFlightSeconds = 1.3f;
  // Between two differences revealed after a lost round.
  static constexpr float kRevealInterval = 0.5f;

  // The live round, or null.
  static FindDifferenceGameRuler* Instance() { return instance.Get(); }

  // Set up with the screen.
  Template wantedEntryTemplate;
  Engine::Ref<Engine::GameObject> wantedListContainer;
  Engine::Ref<Common::StagePictureSetup> pictureSetup;
  std::uint32_t puzzleItemLayer = 0;
  Engine::Ref<Engine::Text> textTimer;
  Template timeTextTemplate;
  Template wrongMarkTemplate;
  Engine::Ref<Engine::RectTransform> wrongMarkContainer;
  Engine::Ref<DragGuide> dragGuide;
  Template starTrailTemplate;
  Template starBurstTemplate;
  // The marker put on a difference the player missed (built under the difference).
  Template revealMarkerTemplate;
  // The world layer effects fly on, and the camera that draws it over the screen.
  Engine::Ref<Engine::GameObject> effectLayer;
  Engine::Ref<Engine::Camera> effectCamera;
  // The canvas of the screen that hosts the round (floating texts at a tap go there).
  Engine::Ref<Engine::Canvas> hostCanvas;
  std::vector<Engine::Ref<Engine::Camera>> m_Cameras;

  // Raised for every tap on a picture: the difference, or null for a wrong tap.
  Engine::HandlerList<Engine::Object&, HiddenObject*> onPictureClick;
  // Raised once every missed difference carries its marker.
  Engine::HandlerList<Engine::Object&> onRevealed;

  // IGameControl
  bool Setup(StageDataPtr stageData) override;
  ResultEvent& WinEventHandler() override { return onWin; }
  ResultEvent& LoseEventHandler() override { return onLose; }
  HintEvent& CompleteHintEventHandler() override { return onCompleteHint; }
  void ShowAnswer() override;
  bool ShowTutorial() override;
  void CompleteTutorial() override;
  bool ShowHint() override;
  bool CanShowHint() override { return true; }

  // The round from picture data already loaded (Setup loads it for the stage, then calls this).
  bool SetupRound(StageDataPtr stage, PictureDataPtr pictureData);

  GameState GetGameState() const { return gameState; }
  void OnHiddenObjClick(HiddenObject& sender, const Common::HiddenObjectDataPtr& data);
  void EndGameAndCheckScore();
  // Refused (with a warning) once the missed differences have been revealed.
  void Revive(float bonusTime);
  // After a lost round: marks each difference not found, on both copies, one after another,
  // with the whole picture in view. Returns them in wanted-list order; nothing when the round
  // is not lost or was revealed before. A revealed round stays lost.
  std::vector<HiddenObject*> RevealMissed();
  bool IsRevealed() const { return revealed_; }
  void DebugWin();

  // Read by the screen, the bridge and tests.
  const StageDataPtr& GetStageData() const { return stageData; }
  const PictureDataPtr& GetPictureData() const { return picData; }
  const StageSaveData& GameResultData() const { return gameResultData; }
  float TimeLeftSec() const { return timeLeftSec; }
  int TimeLeftDisplaySec() const { return timeLeftDisplaySec; }
  float TimePlayed() const { return timePlayed; }
  // Differences found so far (entries that have left the wanted list).
  int FoundCount() const;
  int TotalCount() const;
  const std::vector<Engine::Ref<Common::WantedHiddenObjectDisplay>>& WantedObjects() const {
    return createdWantedObjects;
  }
  HiddenObject* CurrentHintingItem() const { return currentHintingItem.Get(); }
  // The timer's text form: minutes and seconds, two digits each.
  static std::string FormatTimer(float seconds);

  // The tap query: the result, and the difference for FoundHiddenObject.
  TapResult GetItemUnderFinger(Engine::Vec2 screenPosition, HiddenObject*& foundHiddenObject) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnFingerTap(const Engine::Finger& finger);
  void AddTime(float time, std::optional<Engine::Vec2> appearScreenPosition = std::nullopt);
  void SetTimerText(float seconds);
  void PlaySfx(std::string_view name);
  Engine::Coroutine CoEffectOnFoundObject(Engine::Vec3 worldPosition,
                                          Engine::Ref<Common::WantedHiddenObjectDisplay> entry);
  Engine::Coroutine CoMakeWrongMark(Engine::Vec2 point);
  Engine::Coroutine CoReveal(std::vector<Engine::Ref<HiddenObject>> missed);
  // The picture stage's difference for a wanted entry's record, or null.
  HiddenObject* DifferenceFor(const Common::WantedHiddenObjectDisplay* entry) const;
  Engine::Vec3 ScreenToEffectWorld(Engine::Vec2 screen) const;

  static Engine::Ref<FindDifferenceGameRuler> instance;

  StageDataPtr stageData;
  PictureDataPtr picData;
  std::string stageLogKey;
  StageSaveData gameResultData;
  GameState gameState = GameState::Playing;
  float timePlayed = 0;
  float timeLeftSec = 0;
  int timeLeftDisplaySec = 0;
  float timeLeftSpan = 0;
  std::vector<Engine::Ref<Common::WantedHiddenObjectDisplay>> createdWantedObjects;
  Engine::Ref<HiddenObject> currentHintingItem;
  // Differences whose found handling has run, to tell a repeated callback.
  std::unordered_set<const HiddenObject*> handledFinds_;
  // Stars on their way to the wanted list: the round ends only once the last has landed.
  // Shared with the sequences, which may end after the ruler's own members are gone.
  std::shared_ptr<int> starsInFlight_ = std::make_shared<int>(0);
  ResultEvent onWin;
  ResultEvent onLose;
  HintEvent onCompleteHint;
  Engine::HandlerId tapSubscription_ = 0;
  bool subscribed_ = false;
  bool revealed_ = false;
};

}  // namespace QuarvFindDifference::Gameplay
