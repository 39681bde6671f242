#pragma once
// The floating time change (+60s, -30s) shown by the round. Instantiate BuildFloatingTimeText
// (RoundTemplates.h) under the timer text or the game canvas, place it, then call AddTime: the
// text is set and coloured, the template's own animation rises and fades it, and after 1 s of
// game time the object removes itself. It stays inside the screen all the while: placed at a tap
// by an edge it moves in, and where its rise would leave the top it floats down instead.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FloatAndFadeText : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> m_Text;
  Engine::Color positiveColor{0.30f, 0.85f, 0.35f, 1};
  Engine::Color negativeColor{0.95f, 0.25f, 0.22f, 1};
  // Optional look: a drop shadow that repeats the text, and how far (canvas units) the text
  // rises over its second of life.
  Engine::Ref<Engine::Text> m_Shadow;
  float riseDistance = 0;
  // The largest the template's pop-in makes it (its 1.1 overshoots on the way), for keeping it
  // inside the screen.
  static constexpr float kLargestScale = 1.2f;

  void AddTime(float time);

  // "+60s", "-30s": seconds rounded to the nearest integer, halves to the even neighbour.
  static std::string FormatTime(float time);

 protected:
  void Awake() override;

 private:
  Engine::Coroutine Run(float time);
  // Moves the text (and turns its rise) so that it stays inside the screen.
  void KeepInsideScreen();
};
