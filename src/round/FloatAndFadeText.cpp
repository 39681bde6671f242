/*
 * Shows a signed time change as text, lets it drift for one second of game time and then destroys
 * its own object. AddTime starts the coroutine Run, which sets text and colour, has
 * KeepInsideScreen correct the position, and then starts the tween. That order matters: the
 * tween's target is worked out from the corrected anchored position and from riseDistance, whose
 * sign KeepInsideScreen may have turned.
 */
#include "round/FloatAndFadeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Independent of the floating-point rounding mode, unlike nearbyint.
long long RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  long long result = static_cast<long long>(floor);
  // An exact half goes up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3)
  // becomes -2.
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}

}  // namespace

void FloatAndFadeText::Awake() {
  if (!m_Text) m_Text = GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

std::string FloatAndFadeText::FormatTime(float time) {
  // Infinity and NaN have no integer form. NaN compares false, so it gives "0s", as negative
  // infinity does.
  if (!std::isfinite(time)) return time > 0 ? "+0s" : "0s";
  return fmt::format("{}{}s", time >= 0 ? "+" : "", RoundHalfToEven(time));
}

void FloatAndFadeText::KeepInsideScreen() {
  Engine::RectTransform* rect = GetGameObject().GetComponent<Engine::RectTransform>();
  if (!rect || !rect->GetCanvas()) return;
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(GetWorld());
  if (screen.w <= 0 || screen.h <= 0) return;
  const Engine::UiFrame parent = rect->ParentFrame();
  // The box at its largest (the pop-in overshoots), and its whole rise, both in screen pixels.
  const Engine::Vec2 size = rect->Rect().Size();
  const Engine::Vec2 corner = parent.toScreen.ApplyVector({size.x, size.y});
  const Engine::Vec2 half{std::abs(corner.x) * kLargestScale / 2,
                          std::abs(corner.y) * kLargestScale / 2};
  Engine::Vec2 rise = parent.toScreen.ApplyVector({0, riseDistance});
  Engine::Vec2 at = rect->ScreenRect().Center();
  // Near the top (the timer's +60s) the text floats down instead of leaving the screen.
  if (at.y + rise.y - half.y < 0 && rise.y < 0) {
    // Screen y grows downward, so a rise is negative here. The member is turned as well because
    // Run reads it for the tween.
    riseDistance = -riseDistance;
    rise = {-rise.x, -rise.y};
  }
  auto fit = [](float centre, float low, float high, float extent) {
    // A box wider than the room is centred; std::clamp needs its low bound not above its high one.
    if (high - low < 2 * extent) return (low + high) / 2;
    return std::clamp(centre, low + extent, high - extent);
  };
  const float w = static_cast<float>(screen.w), h = static_cast<float>(screen.h);
  at.x = fit(at.x, 0, w, half.x);
  // Start and end both inside: the path spans the rise.
  const float spanLow = std::min(0.f, rise.y), spanHigh = std::max(0.f, rise.y);
  // With a rise of -100, a half height of 40 and a 1920-pixel screen, the centre is held between
  // 140 and 1880, so the end point stays at 40 or more.
  at.y = fit(at.y, -spanLow, h - spanHigh, half.y);
  rect->SetScreenPosition(at);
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
  KeepInsideScreen();
  if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>(); rect && riseDistance != 0)
    Engine::DoAnchorPos(*rect, rect->anchoredPosition + Engine::Vec2{0, riseDistance}, 1)
        .SetEase(Engine::Ease::OutCubic);
  co_await Engine::WaitSeconds(1);
  GetWorld().Destroy(&GetGameObject());
}
