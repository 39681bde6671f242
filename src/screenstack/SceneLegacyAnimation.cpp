/*
 * Plays a show or hide clip by setting the clip position itself on every update, while the clip
 * player stays stopped. Awake sets clip speeds so that both clips last the configured screen
 * duration. PlayClip arms the playback, Update adds scaled real time until the clip's length is
 * reached, and the update after that reports the end.
 */
#include "screenstack/SceneLegacyAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "screenstack/Manager.h"

namespace Ovix::View {

Engine::AnimationPlayer* SceneLegacyAnimation::Animation() {
  if (!m_Animation) m_Animation = GetGameObject().GetComponent<Engine::AnimationPlayer>();
  return m_Animation.Get();
}

void SceneLegacyAnimation::Awake() {
  const float duration = Manager::SceneAnimationDuration();
  Engine::AnimationPlayer* player = Animation();
  // Without a player or a positive duration the clips keep their own speeds.
  if (!player || duration <= 0) return;
  // Speed is clip length over wanted duration: a 0.566 s clip in 0.283 s runs at speed 2. Missing
  // and empty clips are skipped.
  for (const std::string* name : {&m_ShowAnimName, &m_HideAnimName})
    if (const Engine::AnimationClip* clip = player->GetClip(*name); clip && clip->Length() > 0)
      player->SetClipSpeed(*name, clip->Length() / duration);
}

// Poses the object on the first frame of the show clip, then stops the player so that it does not
// run on. If the clip cannot be played, the pose is left alone.
void SceneLegacyAnimation::HideBeforeShowing() {
  Engine::AnimationPlayer* player = Animation();
  if (!player || !player->Play(m_ShowAnimName)) return;
  player->SetNormalizedTime(0);
  player->Sample();
  player->Stop();
}

void SceneLegacyAnimation::Show() {
  PlayClip(m_ShowAnimName);
}

void SceneLegacyAnimation::Hide() {
  PlayClip(m_HideAnimName);
}

// Resets everything a previous clip left behind. When nothing can be played the length stays 0 and
// playback is armed all the same, so Update still reaches the end and reports it.
void SceneLegacyAnimation::PlayClip(const std::string& name) {
  m_AccumTime = 0;
  m_CurrClipName = name;
  m_Speed = 1;
  m_Length = 0;
  Engine::AnimationPlayer* player = Animation();
  if (!player) {
    Engine::Log::Warning("Clip transition on '{}' has no clip player; it ends at once",
                         GetGameObject().Name());
  } else if (player->Play(name)) {
    // Paused: the clip time is driven from here, on real time.
    player->Stop();
    player->SetNormalizedTime(0);
    m_Speed = player->ClipSpeed(name);
    // The clip is dereferenced unchecked; this relies on Play having just accepted the same name.
    m_Length = player->GetClip(name)->Length();
  }
  m_IsPlayingLegacyAnim = true;
  m_IsEndAnim = false;
}

void SceneLegacyAnimation::Update() {
  // The base runs first and may call PlayClip, in which case this same update already advances the
  // new clip.
  SceneAnimation::Update();
  const double now = Now();
  // The clock is followed while idle too; otherwise the first step of a clip would include all the
  // time since the last one.
  m_DeltaTime = now - m_TimeAtLastFrame;
  m_TimeAtLastFrame = m_TimeAtCurrentFrame = now;
  if (!m_IsPlayingLegacyAnim) return;
  if (!m_IsEndAnim) {
    // A missing or empty clip counts as already at its end, so the screen never hangs.
    m_AccumTime += m_DeltaTime * m_Speed;
    if (m_Length <= 0 || m_AccumTime >= m_Length) {
      m_AccumTime = m_Length;
      m_IsEndAnim = true;
    }
    if (Engine::AnimationPlayer* player = Animation(); player && m_Length > 0)
      player->SetNormalizedTime(static_cast<float>(m_AccumTime / m_Length));
    // The end is reported on the next update, which leaves the final pose in place for one frame.
    return;
  }
  // Cleared before the report, so that a clip started in answer to it stays armed.
  m_IsPlayingLegacyAnim = false;
  if (m_CurrClipName == m_ShowAnimName)
    OnShown();
  else if (m_CurrClipName == m_HideAnimName)
    OnHidden();
}

}  // namespace Ovix::View
