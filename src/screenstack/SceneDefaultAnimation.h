#pragma once
// A code-driven transition: fade, scale or a slide in from one edge of the enclosing canvas.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/SceneAnimation.h"

namespace Ovix::View {

class SceneDefaultAnimation : public SceneAnimation {
 public:
  enum class AnimationType {
    None,
    Fade,
    Scale,
    SlideFromBottom,
    SlideFromTop,
    SlideFromLeft,
    SlideFromRight
  };
  enum class State { IDLE, SHOW, HIDE };

  AnimationType m_AnimationType = AnimationType::SlideFromRight;
  EaseType m_ShowEaseType = EaseType::easeInOutExpo;
  EaseType m_HideEaseType = EaseType::easeInOutExpo;

  State GetState() const { return m_State; }

 protected:
  void Awake() override;
  void HideBeforeShowing() override;
  void Show() override;
  void Hide() override;
  void ApplyProgress(float progress) override;
  void OnEndAnimation() override;

 private:
  // Width and height the slides travel: the enclosing canvas's, else the screen's pixels.
  Engine::Vec2 TravelSize();
  Engine::RectTransform* Rect();
  Engine::CanvasGroup* Group();
  void Begin(State state, Engine::Vec2 start, Engine::Vec2 end);

  Engine::Vec2 m_Start{};
  Engine::Vec2 m_End{};
  Engine::Ref<Engine::RectTransform> rect_;
  Engine::Ref<Engine::CanvasGroup> group_;
  State m_State = State::IDLE;
  EasingFunction m_ShowEase;
  EasingFunction m_HideEase;
};

}  // namespace Ovix::View
