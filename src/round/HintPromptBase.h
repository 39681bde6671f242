#pragma once
// What the two hint prompts share: the wait between prompts, the count of wrong taps in a row,
// and the per-frame step that brings the prompt once the wait has run out or after three wrong
// taps. Both stand still unless the live round is playing. A derived prompt says how it shows.
#include <cstdint>

#include "content/StageData.h"
#include "engine/core/Component.h"

namespace QuarvFindDifference::Common {
class HiddenObject;
}

namespace QuarvFindDifference::Gameplay {

class HintPromptBase : public Engine::Component {
 public:
  // The interval when remote configuration has no value.
  static constexpr float kDefaultRemoteInterval = 15;
  // A remote interval below this is refused.
  static constexpr float kMinimumInterval = 1;
  // Wrong taps beyond this many bring the prompt at once.
  static constexpr std::int32_t kWrongTapsAllowed = 2;
  // The step of the showing sequences.
  static constexpr float kStayStep = 0.02f;

  float stayTime = 5;
  float timerGetHintPrompt = 0;
  float showInterval = 0;
  std::int32_t wrongCount = 0;
  bool isShowing = false;
  bool forceHide = false;
  // The stage whose log key goes with the prompt's event; empty text without one.
  StageDataPtr stageData;

  // The round's picture-click notification: a difference restarts the wait, a wrong tap counts.
  void OnPictureClick(Engine::Object& sender, Common::HiddenObject* hiddenObject);
  void ResetShowTime();
  void ResetShowTime(Engine::Object& sender, Common::HiddenObject* hiddenObject);
  void OnWrongTap();
  virtual void Show() = 0;

  // The remote "hint_prompt_interval"; the default when the service has none or a value too
  // short to use.
  static float RemoteShowInterval();

 protected:
  explicit HintPromptBase(float interval) : showInterval(interval) {}
  // The first frame takes the remote interval.
  void Start() override;
  void Update() override;
  void LogShown();
};

}  // namespace QuarvFindDifference::Gameplay
