/*
 * Moves a screen in and out by tweening its group alpha, its scale or its anchored position, as
 * the animation type selects. HideBeforeShowing sets the start pose, and Show or Hide picks the
 * end points and starts the tweener through Begin. ApplyProgress then turns progress into a pose,
 * and OnEndAnimation reports the end that matches the state Begin stored. The type None skips the
 * tween and reports directly.
 */
#include "screenstack/SceneDefaultAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/Manager.h"

namespace Ovix::View {

namespace {
constexpr float kDefaultDuration = 0.283f;
}

void SceneDefaultAnimation::Awake() {
  const float duration = Manager::SceneAnimationDuration();
  // A configured duration of zero or less falls back to the default, so the tween has a positive
  // length.
  m_AnimationDuration = duration > 0 ? duration : kDefaultDuration;
  m_ShowEase = GetEasingFunction(m_ShowEaseType);
  m_HideEase = GetEasingFunction(m_HideEaseType);
}

// Looked up on first use and kept; the result is null when the object has no RectTransform, and
// callers must check for it.
Engine::RectTransform* SceneDefaultAnimation::Rect() {
  if (!rect_) rect_ = GetGameObject().GetComponent<Engine::RectTransform>();
  return rect_.Get();
}

// Never returns null: a missing group is added, with a warning, and then kept, so later calls find
// it.
Engine::CanvasGroup* SceneDefaultAnimation::Group() {
  if (!group_) group_ = GetGameObject().GetComponent<Engine::CanvasGroup>();
  if (!group_) {
    Engine::Log::Warning("Fade transition on '{}' has no group alpha; one is added",
                         GetGameObject().Name());
    group_ = &GetGameObject().AddComponent<Engine::CanvasGroup>();
  }
  return group_.Get();
}

Engine::Vec2 SceneDefaultAnimation::TravelSize() {
  // The search starts at the parent, so a canvas on the animated object itself is not considered;
  // the nearest one above it wins.
  for (Engine::GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
    if (auto* canvas = o->GetComponent<Engine::Canvas>()) return canvas->Size();
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(GetWorld());
  return {static_cast<float>(screen.w), static_cast<float>(screen.h)};
}

// Each pose here must equal the start values Show passes to Begin for the same type, or the screen
// would jump when its animation starts.
void SceneDefaultAnimation::HideBeforeShowing() {
  const Engine::Vec2 size = TravelSize();
  Engine::RectTransform* rect = Rect();
  // Sideways slides keep the screen's own height position, while the vertical ones set x to 0.
  const float y = rect ? rect->anchoredPosition.y : 0;
  switch (m_AnimationType) {
    case AnimationType::None:
      break;
    case AnimationType::Fade:
      Group()->alpha = 0;
      break;
    case AnimationType::Scale:
      GetTransform().SetLocalScale({0, 0, 0});
      break;
    case AnimationType::SlideFromBottom:
      if (rect) rect->anchoredPosition = {0, -size.y};
      break;
    case AnimationType::SlideFromTop:
      if (rect) rect->anchoredPosition = {0, size.y};
      break;
    case AnimationType::SlideFromLeft:
      if (rect) rect->anchoredPosition = {-size.x, y};
      break;
    case AnimationType::SlideFromRight:
      if (rect) rect->anchoredPosition = {size.x, y};
      break;
  }
}

// The end points and the state are stored before Play, since ApplyProgress reads them to choose
// the curve and compute the pose.
void SceneDefaultAnimation::Begin(State state, Engine::Vec2 start, Engine::Vec2 end) {
  m_Start = start;
  m_End = end;
  m_State = state;
  Play();
}

void SceneDefaultAnimation::Show() {
  const Engine::Vec2 size = TravelSize();
  const float y = Rect() ? Rect()->anchoredPosition.y : 0;
  switch (m_AnimationType) {
    case AnimationType::None:
      // No tween runs for this type, so OnEndAnimation will not report; the end has to be reported
      // here.
      OnShown();
      return;
    case AnimationType::Fade:
    case AnimationType::Scale:
      // One pair of values serves both types: a fade reads only x as its alpha, a scale uses x and
      // y.
      Begin(State::SHOW, {0, 0}, {1, 1});
      return;
    case AnimationType::SlideFromBottom:
      Begin(State::SHOW, {0, -size.y}, {0, 0});
      return;
    case AnimationType::SlideFromTop:
      Begin(State::SHOW, {0, size.y}, {0, 0});
      return;
    case AnimationType::SlideFromLeft:
      Begin(State::SHOW, {-size.x, y}, {0, y});
      return;
    case AnimationType::SlideFromRight:
      // On a canvas 640 wide with the screen at y = 20, this travels from {640, 20} to {0, 20}.
      Begin(State::SHOW, {size.x, y}, {0, y});
      return;
  }
}

// Runs each path of Show backwards: the screen leaves by the edge it came in from. The slides
// start from 0 on the moving axis, not from wherever the screen currently is.
void SceneDefaultAnimation::Hide() {
  const Engine::Vec2 size = TravelSize();
  const float y = Rect() ? Rect()->anchoredPosition.y : 0;
  switch (m_AnimationType) {
    case AnimationType::None:
      OnHidden();
      return;
    case AnimationType::Fade:
    case AnimationType::Scale:
      Begin(State::HIDE, {1, 1}, {0, 0});
      return;
    case AnimationType::SlideFromBottom:
      Begin(State::HIDE, {0, 0}, {0, -size.y});
      return;
    case AnimationType::SlideFromTop:
      Begin(State::HIDE, {0, 0}, {0, size.y});
      return;
    case AnimationType::SlideFromLeft:
      Begin(State::HIDE, {0, y}, {-size.x, y});
      return;
    case AnimationType::SlideFromRight:
      Begin(State::HIDE, {0, y}, {size.x, y});
      return;
  }
}

void SceneDefaultAnimation::ApplyProgress(float progress) {
  // Any state other than SHOW uses the hide curve.
  const EasingFunction& curve = m_State == State::SHOW ? m_ShowEase : m_HideEase;
  // Both axes are eased separately with the same progress; an axis whose start and end are equal
  // stays where it is.
  const Engine::Vec2 value{curve(m_Start.x, m_End.x, progress),
                           curve(m_Start.y, m_End.y, progress)};
  switch (m_AnimationType) {
    case AnimationType::None:
      break;
    case AnimationType::Fade:
      Group()->alpha = value.x;
      break;
    case AnimationType::Scale:
      // Depth scale is 1 throughout the tween, although HideBeforeShowing sets all three axes to
      // 0.
      GetTransform().SetLocalScale({value.x, value.y, 1});
      break;
    // The four slides differ only in their end points, so they share this branch.
    default:
      if (Engine::RectTransform* rect = Rect()) rect->anchoredPosition = value;
      break;
  }
}

void SceneDefaultAnimation::OnEndAnimation() {
  const State ended = m_State;
  // Reset before reporting, because the report can lead to a new transition whose state must
  // survive. An end reached while IDLE reports nothing.
  m_State = State::IDLE;
  if (ended == State::HIDE)
    OnHidden();
  else if (ended == State::SHOW)
    OnShown();
}

}  // namespace Ovix::View
