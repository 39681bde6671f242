/*
 * Builds SDL events by hand for mouse, touch, keys and text and feeds them directly to the
 * engine's input instead of SDL's queue. Mouse positions stay in pixels, while finger positions
 * are scaled to the screen. No press is remembered between calls, so the caller pairs each mouse
 * or finger press with its release and supplies the movement deltas.
 */
#include "app/automation/SyntheticInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace App::SyntheticInput {

namespace {

void Feed(Engine::World& world, const SDL_Event& e) {
  Engine::Input::Of(world).FeedEvent(e);
}

// Each side is at least 1, because Finger divides by them and a screen size of 0 would break the
// fractions.
Engine::SizeI Screen(Engine::World& world) {
  const Engine::SizeI s = Engine::Graphics::Of(world).ScreenSize();
  return {std::max(1, s.w), std::max(1, s.h)};
}

SDL_Event MouseButton(Uint32 type, Engine::Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  return e;
}

SDL_Event Finger(Engine::World& world, Uint32 type, long long finger, Engine::Vec2 at,
                 Engine::Vec2 delta) {
  const Engine::SizeI s = Screen(world);
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window: (300, 200) on a screen of 1200 by 800
  // becomes (0.25, 0.25). Deltas are scaled the same way.
  e.tfinger.x = at.x / static_cast<float>(s.w);
  e.tfinger.y = at.y / static_cast<float>(s.h);
  e.tfinger.dx = delta.x / static_cast<float>(s.w);
  e.tfinger.dy = delta.y / static_cast<float>(s.h);
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
  return e;
}

}  // namespace

void MouseDown(Engine::World& world, Engine::Vec2 at) {
  // The pointer is brought to the spot before the press arrives, with a zero delta so that the
  // jump does not count as movement.
  MouseMove(world, at, {});
  Feed(world, MouseButton(SDL_MOUSEBUTTONDOWN, at));
}

void MouseMove(Engine::World& world, Engine::Vec2 to, Engine::Vec2 delta) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(to.x);
  e.motion.y = static_cast<Sint32>(to.y);
  e.motion.xrel = static_cast<Sint32>(delta.x);
  e.motion.yrel = static_cast<Sint32>(delta.y);
  Feed(world, e);
}

void MouseUp(Engine::World& world, Engine::Vec2 at) {
  Feed(world, MouseButton(SDL_MOUSEBUTTONUP, at));
}

void Wheel(Engine::World& world, Engine::Vec2 at, float delta) {
  // The wheel event built below carries no position, so the pointer is moved to `at` first.
  MouseMove(world, at, {});
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The integer field drops the fraction: a delta of 0.5 gives `y` 0 and only `preciseY` keeps the
  // 0.5.
  e.wheel.y = static_cast<Sint32>(delta);
  e.wheel.preciseY = delta;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Feed(world, e);
}

void FingerDown(Engine::World& world, long long finger, Engine::Vec2 at) {
  Feed(world, Finger(world, SDL_FINGERDOWN, finger, at, {}));
}
void FingerMove(Engine::World& world, long long finger, Engine::Vec2 to, Engine::Vec2 delta) {
  Feed(world, Finger(world, SDL_FINGERMOTION, finger, to, delta));
}
void FingerUp(Engine::World& world, long long finger, Engine::Vec2 at) {
  Feed(world, Finger(world, SDL_FINGERUP, finger, at, {}));
}

bool Key(Engine::World& world, const std::string& name) {
  static const std::map<std::string, std::pair<SDL_Keycode, SDL_Scancode>> keys = {
      {"back", {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}},
      {"escape", {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}},
      {"tab", {SDLK_TAB, SDL_SCANCODE_TAB}},
      {"enter", {SDLK_RETURN, SDL_SCANCODE_RETURN}},
      {"backspace", {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE}},
      {"delete", {SDLK_DELETE, SDL_SCANCODE_DELETE}},
      {"left", {SDLK_LEFT, SDL_SCANCODE_LEFT}},
      {"right", {SDLK_RIGHT, SDL_SCANCODE_RIGHT}},
      {"home", {SDLK_HOME, SDL_SCANCODE_HOME}},
      {"end", {SDLK_END, SDL_SCANCODE_END}},
  };
  auto it = keys.find(name);
  // An unknown name feeds nothing and is reported by the result.
  if (it == keys.end()) return false;
  // Press and release are fed in one call, so a key cannot be held down this way.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = it->second.first;
    e.key.keysym.scancode = it->second.second;
    Feed(world, e);
  }
  return true;
}

void Text(Engine::World& world, const std::string& utf8) {
  // SDL carries typed text in chunks of at most 31 bytes; split on character boundaries.
  std::size_t start = 0;
  while (start < utf8.size()) {
    std::size_t end = std::min(utf8.size(), start + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to a first
    // byte. After 30 ASCII letters, a two-byte character would be cut at 31; the cut moves to 30
    // and the next chunk starts with the whole character.
    while (end < utf8.size() && end > start &&
           (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
      --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The zeroed event already supplies the terminating null after the copied bytes.
    std::memcpy(e.text.text, utf8.data() + start, end - start);
    Feed(world, e);
    start = end;
  }
}

}  // namespace App::SyntheticInput
