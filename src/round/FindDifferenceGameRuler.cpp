/*
 * Runs one spot-the-difference round: it lays out the pictures and the list of differences to
 * find, judges taps, runs the clock and scores the result. A tap goes from OnFingerTap through
 * GetItemUnderFinger to either a find or a time penalty. createdWantedObjects holds what is still
 * unfound and drives the score, the hints and the reveal. Both the clock in Update and the landing
 * of the last star lead to EndGameAndCheckScore, which ignores a round already won or lost.
 * SetupRound has to succeed first, and from then on gameState decides what may happen.
 */
#include "round/FindDifferenceGameRuler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "content/StageResLoader.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/system/Haptics.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"
#include "menus/AudioManager.h"
#include "menus/VibrateSettingToggle.h"
#include "round/FloatAndFadeText.h"
#include "round/MgObject.h"
#include "round/PointerPosition.h"
#include "round/StarTrail.h"

namespace QuarvFindDifference::Gameplay {

using Common::HiddenObjectDataPtr;
using Common::WantedHiddenObjectDisplay;
using Engine::Vec2;
using Engine::Vec3;
using Parameter = Platform::Firebase::Parameter;

Engine::Ref<FindDifferenceGameRuler> FindDifferenceGameRuler::instance;

// ---- lifecycle ----

void FindDifferenceGameRuler::Awake() {
  // The first live ruler keeps the place; a later one does not take it over.
  if (!instance) instance = this;
}

void FindDifferenceGameRuler::Start() {
  tapSubscription_ =
      Engine::TouchInput::Of(GetWorld())
          .onFingerTap.Add([this](const Engine::Finger& finger) { OnFingerTap(finger); }, this);
  subscribed_ = true;
  // Decoded before the first tap, so a find is answered on its own frame.
  if (AudioManager* audio = AudioManager::Instance())
    audio->PreloadSfx({Const::SFX_FIND, Const::SFX_FIND_2, Const::SFX_WRONG});
}

void FindDifferenceGameRuler::OnDestroy() {
  // The flag is set in Start, so a ruler destroyed before that has no subscription to remove. The
  // touch service is looked up again and may already be gone.
  if (subscribed_)
    if (auto* touch = GetWorld().FindService<Engine::TouchInput>())
      touch->onFingerTap.Remove(tapSubscription_);
}

// ---- setting up ----

bool FindDifferenceGameRuler::Setup(StageDataPtr stage) {
  stageData = std::move(stage);
  if (!stageData) {
    Engine::Log::Error("The round got no stage to play");
    return false;
  }
  PictureDataPtr loaded = Common::StageResLoader::LoadStagePictureData(*stageData);
  return SetupRound(stageData, std::move(loaded));
}

bool FindDifferenceGameRuler::SetupRound(StageDataPtr stage, PictureDataPtr pictureData) {
  // Nothing to find would be a free win at the time-out.
  if (stage && pictureData && pictureData->hiddenObjects.empty()) {
    Engine::Log::Error("Stage {} has no differences to find; it cannot be played",
                       stage->GetLogKey());
    return false;
  }
  stageData = std::move(stage);
  picData = std::move(pictureData);
  if (!stageData || !picData) return false;
  stageLogKey = stageData->GetLogKey();
  Common::StagePictureSetup* setup = pictureSetup.Get();
  // The pictures come before the timer and the list, so a failure here leaves no list entries
  // behind.
  if (!setup || !setup->Setup(picData)) return false;
  timeLeftSec = stageData->GetTimeToPlay();
  // The last whole second shown. Update rewrites the timer when the floor of the time left drops
  // below it: from 90, a first frame ending at 89.98 floors to 89 and shows 01:29.
  timeLeftDisplaySec = static_cast<int>(timeLeftSec);
  timeLeftSpan = timeLeftSec;
  SetTimerText(timeLeftSec);
  if (Engine::GameObject* container = wantedListContainer.Get(); container && wantedEntryTemplate)
    for (HiddenObjectData& record : picData->hiddenObjects) {
      Engine::GameObject& made = GetWorld().Instantiate(wantedEntryTemplate, container);
      auto* entry = made.GetComponentInChildren<WantedHiddenObjectDisplay>(true);
      if (!entry) continue;
      // The pointer shares ownership of picData while pointing at a single record, so an entry
      // keeps its record alive. The record's address also serves as its identity when finds and
      // hints are matched to entries, so the list of records must not be resized during a round.
      entry->Setup(picData.get(), HiddenObjectDataPtr(picData, &record));
      createdWantedObjects.push_back(entry);
    }
  return true;
}

// ---- taps ----

void FindDifferenceGameRuler::OnFingerTap(const Engine::Finger& finger) {
  if (!IsActiveAndEnabled()) return;
  // Once the last difference is found (its star may still be flying) or the round has ended,
  // nothing is left to tap for: a tap must not cost time or mark a wrong spot.
  if (gameState != GameState::Playing || createdWantedObjects.empty()) return;
  // A touch that began on the interface belongs to the interface, and with a second finger down
  // the gesture is not a plain tap.
  if (finger.startedOverGui || Engine::TouchInput::Of(GetWorld()).FingerCount() > 1) return;
  HiddenObject* found = nullptr;
  switch (GetItemUnderFinger(finger.screenPosition, found)) {
    case TapResult::FoundHiddenObject: {
      // Copied before OnClick runs, so the list is searched for the record the object had when it
      // was tapped.
      const HiddenObjectDataPtr data = found->ObjData();
      found->OnClick();
      OnHiddenObjClick(*found, data);
      break;
    }
    case TapResult::Wrong: {
      // Null tells the listeners that the tap hit the picture but no difference.
      onPictureClick.Invoke(*this, nullptr);
      // Stays empty without a mark container; then no mark is made and the penalty text stays with
      // the timer.
      std::optional<Vec2> point;
      if (Engine::RectTransform* container = wrongMarkContainer.Get())
        point = container->ScreenPointToLocalPoint(finger.screenPosition);
      if (point) StartCoroutine(CoMakeWrongMark(*point));
      // Never below nothing: a tap in the frame the clock ran out costs nothing and gives nothing.
      AddTime(-std::min(std::max(timeLeftSec, 0.f), kWrongTapPenalty), point);
      PlaySfx(Const::SFX_WRONG);
      FirebaseManager::LogEvent("Game_WrongObject_ScreenClick", Const::stageNumberFirebaseParam,
                                stageLogKey);
      break;
    }
    case TapResult::Outside:
      break;
  }
}

FindDifferenceGameRuler::TapResult FindDifferenceGameRuler::GetItemUnderFinger(
    Vec2 screenPosition, HiddenObject*& foundHiddenObject) const {
  // Asks the cameras in order and stops at the first collider that carries a HiddenObject. If
  // there is none, a hit on another collider of the layer makes the tap wrong, and no hit at all
  // makes it outside, which costs nothing.
  foundHiddenObject = nullptr;
  std::size_t totalHits = 0;
  const Engine::Physics2D* physics = GetWorld().FindService<Engine::Physics2D>();
  if (!physics) return TapResult::Outside;
  for (const auto& ref : m_Cameras) {
    const Engine::Camera* camera = ref.Get();
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    // A point outside this camera's own part of the screen is not on its copy, however the
    // view's world extends past it.
    if (!camera->PixelRect().Contains(screenPosition)) continue;
    const Vec3 point = camera->ScreenToWorldPoint(screenPosition, 10);
    // The depth range starts at the camera's own z: a camera at -10 finds colliders from -10 to
    // 10.
    const float nearDepth = camera->Position().z;
    const auto hits =
        physics->OverlapPointAll({point.x, point.y}, puzzleItemLayer, nearDepth, nearDepth + 20);
    totalHits += hits.size();
    for (Engine::BoxCollider2D* hit : hits)
      if (auto* difference = hit->GetGameObject().GetComponent<HiddenObject>()) {
        foundHiddenObject = difference;
        return TapResult::FoundHiddenObject;
      }
  }
  return totalHits > 0 ? TapResult::Wrong : TapResult::Outside;
}

// ---- found differences ----

void FindDifferenceGameRuler::OnHiddenObjClick(HiddenObject& sender,
                                               const HiddenObjectDataPtr& data) {
  // A repeated find is reported but not stopped here. It earns nothing more, because the first one
  // already removed its entry and the loop below finds no match.
  if (!handledFinds_.insert(&sender).second)
    Engine::Log::Warning(
        "Hidden object is already found but is still making callback to game ruler");
  onPictureClick.Invoke(*this, &sender);
  for (auto it = createdWantedObjects.begin(); it != createdWantedObjects.end(); ++it) {
    WantedHiddenObjectDisplay* entry = it->Get();
    if (!entry || entry->ObjData().get() != data.get()) continue;
    // The tap is answered at once; the star's own chime comes when it lands.
    PlaySfx(Const::SFX_FIND);
    // The coroutine takes its own copy of the handle, so it outlives the erase. Erasing now, not
    // when the star lands, makes the find count even if the clock runs out during the flight.
    StartCoroutine(CoEffectOnFoundObject(sender.GetTransform().Position(), *it));
    createdWantedObjects.erase(it);
    onCompleteHint.Invoke(*this);
    if (VibrateSettingToggle::CanVibrate()) Engine::Haptics::Of(GetWorld()).Vibrate(50);
    break;
  }
  // Finding another difference leaves the hand where it is; only the hinted one sends it away.
  if (currentHintingItem.Get() == &sender) {
    if (DragGuide* guide = dragGuide.Get()) guide->HideDragGuide();
    currentHintingItem.Reset();
  }
}

// Effects lie in the plane z = 0 of the effect camera. Without that camera the screen coordinates
// are used as world coordinates unchanged.
Vec3 FindDifferenceGameRuler::ScreenToEffectWorld(Vec2 screen) const {
  if (const Engine::Camera* camera = effectCamera.Get()) {
    Vec3 world = camera->ScreenToWorldPoint(screen, 10);
    world.z = 0;
    return world;
  }
  return {screen.x, screen.y, 0};
}

Engine::Coroutine FindDifferenceGameRuler::CoEffectOnFoundObject(
    Vec3, Engine::Ref<WantedHiddenObjectDisplay> entry) {
  // Counted down however the sequence ends, so an ended sequence never holds the round open.
  struct InFlight {
    // Shared with the ruler, so a sequence that is torn down after it still has a counter to
    // lower.
    std::shared_ptr<int> count;
    explicit InFlight(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    void Land() {
      if (count) --*count;
      // Letting go of the counter keeps the destructor from lowering it a second time after a
      // normal landing.
      count.reset();
    }
    ~InFlight() { Land(); }
  } inFlight(starsInFlight_);
  // The star flies from the pointer to the entry's box in the list. The destination is worked out
  // before the wait, so the burst still has its place if the entry is gone by then.
  Engine::GameObject* layer = effectLayer.Get();
  Vec3 destination{};
  if (WantedHiddenObjectDisplay* target = entry.Get())
    if (auto* rect = target->GetGameObject().GetComponent<Engine::RectTransform>())
      destination = ScreenToEffectWorld(rect->ScreenRect().Center());
  Engine::Ref<StarTrail> trail;
  // Reduced motion: no star flies and none bursts; the box is ticked and chimes at the same
  // moment, so the round's timing is the same.
  const bool still = AccessibilityOptions::ReduceMotion();
  if (starTrailTemplate && !still) {
    Engine::GameObject& made = GetWorld().Instantiate(starTrailTemplate, layer);
    made.GetTransform().SetPosition(ScreenToEffectWorld(CurrentPointerScreenPosition(GetWorld())));
    Engine::DoJump(made.GetTransform(), destination, 2, 1, kStarFlightSeconds)
        .SetEase(Engine::Ease::Linear);
    trail = made.GetComponentInChildren<StarTrail>(true);
  }
  co_await Engine::WaitSeconds(kStarFlightSeconds);
  if (WantedHiddenObjectDisplay* target = entry.Get()) target->OnCorrect();
  // Has to come before the check below, or this star would count itself as still flying and hold
  // the round open. If the last two finds are 0.2 seconds apart, the first landing sees an empty
  // list but a count of 1; the second brings it to 0 and ends the round.
  inFlight.Land();
  if (createdWantedObjects.empty() && *starsInFlight_ == 0) EndGameAndCheckScore();
  if (starBurstTemplate && !still) {
    Engine::GameObject& burst = GetWorld().Instantiate(starBurstTemplate, layer);
    burst.GetTransform().SetPosition(destination);
  }
  PlaySfx(Const::SFX_FIND_2);
  // The trail is stopped first and its object destroyed a second later, so what is already drawn
  // has time to fade.
  if (StarTrail* t = trail.Get()) t->Stop();
  co_await Engine::WaitSeconds(1);
  if (StarTrail* t = trail.Get()) GetWorld().Destroy(&t->GetGameObject());
}

// ---- wrong taps and time ----

Engine::Coroutine FindDifferenceGameRuler::CoMakeWrongMark(Vec2 point) {
  Engine::RectTransform* container = wrongMarkContainer.Get();
  if (!container || !wrongMarkTemplate) co_return;
  Engine::GameObject& made = GetWorld().Instantiate(wrongMarkTemplate, &container->GetGameObject());
  Engine::Ref<Engine::GameObject> mark = &made;
  if (auto* rect = made.GetComponent<Engine::RectTransform>()) {
    // With both anchors in the middle, the point is an offset from the container's centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->anchoredPosition = point;
  }
  auto* object = made.GetComponent<MgObject>();
  // Used twice, once for appearing and once for hiding, so the mark lives for two animation times.
  // The constant stands in when the mark has no animation of its own.
  float wait = MgAnimBase::ANIM_TIME;
  if (object) {
    if (MgAnimBase* anim = object->GetAnimBase()) wait = anim->AnimTime();
    object->Show(false);
  }
  // Held as a handle because the mark may be destroyed during the waits, for example along with
  // its container.
  Engine::Ref<MgObject> handle = object;
  co_await Engine::WaitSeconds(wait);
  if (MgObject* o = handle.Get()) o->Hide(false);
  co_await Engine::WaitSeconds(wait);
  if (Engine::GameObject* m = mark.Get()) GetWorld().Destroy(m);
}

void FindDifferenceGameRuler::AddTime(float time, std::optional<Vec2> appearScreenPosition) {
  // Drops changes too small to show, among them the zero penalty of a tap with no time left, so no
  // empty text floats up.
  if (std::abs(time) < 0.01f) return;
  timeLeftSec += time;
  if (!timeTextTemplate) return;
  Engine::Text* timer = textTimer.Get();
  Engine::GameObject* parent = timer ? &timer->GetGameObject() : nullptr;
  Engine::GameObject& made = GetWorld().Instantiate(timeTextTemplate, parent);
  // Without a position the text stays a child of the timer; with one it moves to the canvas and is
  // placed from its centre.
  if (appearScreenPosition) {
    if (Engine::Canvas* canvas = hostCanvas.Get()) made.SetParent(&canvas->GetGameObject());
    if (auto* rect = made.GetComponent<Engine::RectTransform>()) {
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->anchoredPosition = *appearScreenPosition;
    }
  }
  if (auto* text = made.GetComponentInChildren<FloatAndFadeText>(true)) text->AddTime(time);
}

void FindDifferenceGameRuler::Revive(float bonusTime) {
  if (revealed_) {
    Engine::Log::Warning("A round whose differences were revealed cannot be revived");
    return;
  }
  // The unfound list is untouched, so earlier finds still count. The clock usually ends slightly
  // below zero, and the bonus is added to that: -0.01 plus 30 gives 29.99, shown as 00:29.
  AddTime(bonusTime);
  gameState = GameState::Playing;
  // Has to rise with the time. Left at its old value near zero, it would keep Update from
  // rewriting the timer until the whole bonus had run down.
  timeLeftDisplaySec = static_cast<int>(std::floor(timeLeftSec));
  // The timer said 00:00; it shows the new time at once, not when the next second ticks over.
  timeLeftSpan = timeLeftSec;
  SetTimerText(timeLeftSec);
}

std::string FindDifferenceGameRuler::FormatTimer(float seconds) {
  // Rounds down and stops at zero: 125.7 gives 02:05, and -0.01 gives 00:00 instead of a negative
  // time.
  const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
  return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

void FindDifferenceGameRuler::SetTimerText(float seconds) {
  if (Engine::Text* timer = textTimer.Get()) timer->SetText(FormatTimer(seconds));
}

void FindDifferenceGameRuler::Update() {
  if (gameState != GameState::Playing || !stageData) return;
  // The frame that takes the time to zero or below only updates the display; the round ends on the
  // next frame, in the other branch.
  if (timeLeftSec > 0) {
    const float dt = GetWorld().GetTime().DeltaTime();
    timeLeftSec -= dt;
    timePlayed += dt;
    const int whole = static_cast<int>(std::floor(timeLeftSec));
    if (whole < timeLeftDisplaySec) {
      timeLeftSpan = timeLeftSec;
      timeLeftDisplaySec = whole;
      SetTimerText(timeLeftSpan);
    }
  } else {
    timeLeftSpan = 0;
    SetTimerText(0);
    EndGameAndCheckScore();
  }
}

// ---- the end ----

int FindDifferenceGameRuler::TotalCount() const {
  return picData ? static_cast<int>(picData->hiddenObjects.size()) : 0;
}

int FindDifferenceGameRuler::FoundCount() const {
  // Counts what has left the list, so a find is included from the moment of its tap.
  return TotalCount() - static_cast<int>(createdWantedObjects.size());
}

void FindDifferenceGameRuler::EndGameAndCheckScore() {
  // The clock and the last star can both arrive here. The first to come decides, and the other
  // must not save or report the round again.
  if (gameState == GameState::Win || gameState == GameState::Lose) return;
  if (!stageData || !picData || TotalCount() == 0) return;
  gameResultData = StageSaveData(stageData->story_id, stageData->order_in_story, stageData->id);
  gameResultData.score = FoundCount();
  gameResultData.timeLeft = timeLeftSec;
  // The loop does not stop at a missed threshold, so the last one met sets the stars and the list
  // should ascend. With thresholds of 3, 4 and 5 and a score of 4, the second is the last one met
  // and gives two stars. One star is enough to win, even when the clock ran out.
  const std::vector<std::int32_t>& thresholds = picData->GetScoreRequiredForStars();
  // Three stars at most, whatever the data lists: stars gate the story's unlocks.
  for (std::size_t i = 0; i < std::min<std::size_t>(thresholds.size(), kMaxStars); ++i)
    if (gameResultData.score >= thresholds[i])
      gameResultData.starAcquired = static_cast<int>(i) + 1;

  StageSaveData& save = User::GetStageSave(*stageData);
  // The totals are copied before the win branch adds this round's time to the save, so the event
  // carries them as they stood before that.
  std::vector<Parameter> parameters{
      {"play_time_sec", static_cast<double>(timePlayed)},
      {"total_time_sec", static_cast<double>(save.totalTimePlayedSec)},
      {"total_hint_used", save.totalHintUsed},
      {"total_revive_used", save.totalReviveUsed},
  };
  GameFindDifferenceEventArgs args;
  const char* outcome = "_Lose_";
  if (gameResultData.starAcquired <= 0) {
    // Set before the listeners run, so that one which calls Revive at once is not overruled by a
    // later change of state.
    gameState = GameState::Lose;
    args.gameResultData = gameResultData;
    onLose.Invoke(*this, args);
  } else {
    outcome = "_Win_";
    gameResultData.isCompleted = true;
    gameState = GameState::Win;
    // Replaying a stage with a poorer result keeps the better stars.
    save.starAcquired = std::max(save.starAcquired, gameResultData.starAcquired);
    if (!save.isCompleted) {
      // One win over all tries up to it: 3 defeats before the first win give 1 / 4 = 0.25, and
      // none gives 1.
      const double rate = 1.0 / (save.defeatCountBeforeFirstWin + 1);
      if (rate >= 0) parameters.push_back({"first_win_rate", rate});
    }
    parameters.push_back({"star_number", gameResultData.starAcquired});
    save.totalTimePlayedSec += timePlayed;
    User::OnStageComplete(*stageData);
    args.gameResultData = gameResultData;
    onWin.Invoke(*this, args);
  }
  // A story stage that was won is logged as "Gameplay_Story_Win_" followed by its key.
  FirebaseManager::LogEvent(std::string("Gameplay_") +
                                (stageData->IsDailyLevel() ? "Daily" : "Story") + outcome +
                                stageLogKey,
                            parameters);
}

void FindDifferenceGameRuler::DebugWin() {
  // An empty list makes the score equal the total, and the usual ending then awards the stars.
  createdWantedObjects.clear();
  EndGameAndCheckScore();
}

// ---- hints ----

FindDifferenceGameRuler::HiddenObject* FindDifferenceGameRuler::DifferenceFor(
    const WantedHiddenObjectDisplay* entry) const {
  // Entry and difference belong together when both point to the same record; equal contents would
  // not be enough. A missing entry, record or picture setup gives null.
  const HiddenObjectData* record = entry ? entry->ObjData().get() : nullptr;
  if (const Common::StagePictureSetup* setup = pictureSetup.Get(); setup && record)
    for (HiddenObject* difference : setup->LiveHiddenObjects())
      if (difference->ObjData().get() == record) return difference;
  return nullptr;
}

bool FindDifferenceGameRuler::ShowHint() {
  if (createdWantedObjects.empty()) return false;
  // Takes the first unfound entry, so asking again points at the same difference until it is
  // found.
  HiddenObject* target = DifferenceFor(createdWantedObjects.front().Get());
  if (!target) {
    Engine::Log::Error("Hint cannot find unfound hidden object");
    return false;
  }
  // Remembered so that OnHiddenObjClick can hide the hand once this difference is tapped.
  currentHintingItem = target;
  const Vec3 at = target->GetTransform().Position();
  if (DragGuide* guide = dragGuide.Get()) guide->ShowDragGuide(at, at, false);
  for (const auto& ref : m_Cameras)
    if (Engine::Camera* camera = ref.Get())
      if (auto* zoom = camera->GetGameObject().GetComponent<Engine::PinchZoomCamera>())
        zoom->Zoom = zoom->ZoomMax;
  return true;
}

// ---- revealing what was missed ----

std::vector<FindDifferenceGameRuler::HiddenObject*> FindDifferenceGameRuler::RevealMissed() {
  // Works once, and only after a loss. From then on Revive refuses, since the player has seen the
  // answers.
  if (gameState != GameState::Lose || revealed_) return {};
  revealed_ = true;
  std::vector<HiddenObject*> missed;
  // The markers appear over several waits, during which a difference may be destroyed, so the
  // coroutine gets handles while the caller gets plain pointers for use right away.
  std::vector<Engine::Ref<HiddenObject>> handles;
  for (const auto& entry : createdWantedObjects)
    if (HiddenObject* difference = DifferenceFor(entry.Get())) {
      missed.push_back(difference);
      handles.emplace_back(difference);
    }
  if (DragGuide* guide = dragGuide.Get()) guide->HideDragGuide();
  currentHintingItem.Reset();
  for (const auto& ref : m_Cameras)
    if (Engine::Camera* camera = ref.Get())
      if (auto* zoom = camera->GetGameObject().GetComponent<Engine::PinchZoomCamera>())
        zoom->Zoom = zoom->ZoomMax;
  StartCoroutine(CoReveal(std::move(handles)));
  return missed;
}

Engine::Coroutine FindDifferenceGameRuler::CoReveal(std::vector<Engine::Ref<HiddenObject>> missed) {
  for (std::size_t i = 0; i < missed.size(); ++i) {
    // The first marker appears at once, so three markers take two intervals.
    if (i > 0) co_await Engine::WaitSeconds(kRevealInterval);
    HiddenObject* difference = missed[i].Get();
    if (!difference || !revealMarkerTemplate) continue;
    GetWorld().Instantiate(revealMarkerTemplate, &difference->GetGameObject());
  }
  // Raised even when there was nothing to mark, so a listener waiting for the end of the reveal is
  // not left hanging.
  onRevealed.Invoke(*this);
}

void FindDifferenceGameRuler::ShowAnswer() {
  throw std::logic_error("FindDifferenceGameRuler::ShowAnswer is not implemented");
}

bool FindDifferenceGameRuler::ShowTutorial() {
  throw std::logic_error("FindDifferenceGameRuler::ShowTutorial is not implemented");
}

void FindDifferenceGameRuler::CompleteTutorial() {
  throw std::logic_error("FindDifferenceGameRuler::CompleteTutorial is not implemented");
}

void FindDifferenceGameRuler::PlaySfx(std::string_view name) {
  // Without an audio manager the round simply plays on in silence.
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySfx(std::string(name), 1, true, false);
}

}  // namespace QuarvFindDifference::Gameplay
