#pragma once
// A transition made of two named clips of the object's clip player, stretched to the screen
// animation duration and advanced here on real time (the player itself is kept paused).
#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Ref.h"
#include "screenstack/SceneAnimation.h"

namespace Ovix::View {

class SceneLegacyAnimation : public SceneAnimation {
 public:
  std::string m_ShowAnimName = "Show";
  std::string m_HideAnimName = "Hide";

  bool IsPlaying() const { return m_IsPlayingLegacyAnim; }
  Engine::AnimationPlayer* Animation();

 protected:
  void Awake() override;
  void HideBeforeShowing() override;
  void Show() override;
  void Hide() override;
  void Update() override;

 private:
  void PlayClip(const std::string& name);

  double m_TimeAtLastFrame = 0;
  double m_TimeAtCurrentFrame = 0;
  double m_DeltaTime = 0;
  double m_AccumTime = 0;
  float m_Speed = 1;
  float m_Length = 0;
  bool m_IsPlayingLegacyAnim = false;
  bool m_IsEndAnim = false;
  std::string m_CurrClipName;
  Engine::Ref<Engine::AnimationPlayer> m_Animation;
};

}  // namespace Ovix::View
