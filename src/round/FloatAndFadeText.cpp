/*
 * Shows a signed, rounded number of seconds, lets it rise if asked, and destroys its own object a
 * second later. AddTime starts the Run coroutine, which fills and colours the text, copies it to
 * the shadow, starts the rise and then waits. A missing text only logs a warning, so the object
 * still goes away.
 */
#include "round/FloatAndFadeText.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

// Independent of the floating-point rounding mode, unlike nearbyint.
long long RoundHalfToEven(double value) {
  // A negative odd number leaves remainder -1, hence the test against 0: -2.5 has floor -3 and
  // goes up to -2, while 2.5 stays at 2.
  const double floor = std::floor(value);
  const double fraction = value - floor;
  long long result = static_cast<long long>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}

}  // namespace

void FloatAndFadeText::Awake() {
  if (!m_Text) m_Text = GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

std::string FloatAndFadeText::FormatTime(float time) {
  // NaN and the infinities have no integer value to cast to; NaN compares false and gives "0s".
  if (!std::isfinite(time)) return time > 0 ? "+0s" : "0s";
  return fmt::format("{}{}s", time >= 0 ? "+" : "", RoundHalfToEven(time));
}

void FloatAndFadeText::AddTime(float time) {
  StartCoroutine(Run(time));
}

Engine::Coroutine FloatAndFadeText::Run(float time) {
  if (Engine::Text* text = m_Text.Get()) {
    text->SetText(FormatTime(time));
    text->color = time >= 0 ? positiveColor : negativeColor;
    if (Engine::Text* shadow = m_Shadow.Get()) shadow->SetText(text->GetText());
  } else {
    Engine::Log::Warning("FloatAndFadeText on '{}' has no text to show", GetGameObject().Name());
  }
  if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>(); rect && riseDistance != 0)
    Engine::DoAnchorPos(*rect, rect->anchoredPosition + Engine::Vec2{0, riseDistance}, 1)
        .SetEase(Engine::Ease::OutCubic);
  co_await Engine::WaitSeconds(1);
  GetWorld().Destroy(&GetGameObject());
}
