#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {

Input::Input(World& world) : world_(world) {
  // Mouse and touch stay apart: a finger must not also arrive as a mouse click, or a tap would
  // count twice (and the reverse for the mouse on desktop).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  system_ = world_.AddSystem(FramePhase::Input, [this] { RunPhase(); });
}

Input::~Input() {
  world_.RemoveSystem(system_);
}

void Input::FeedEvent(const SDL_Event& event) {
  if (inPhase_)
    Handle(event);
  else
    queued_.push_back(event);
}

int Input::HeldCount() const {
  return static_cast<int>(
      std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.down; }));
}

bool Input::KeyPressed(SDL_Keycode key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::BackPressed() const {
  return back_;
}

void Input::RunPhase() {
  BeginFrame();
  inPhase_ = true;
  // Handling may feed more (a handler of quitRequested, say); those wait for the next frame.
  std::vector<SDL_Event> queued = std::move(queued_);
  queued_.clear();
  for (const SDL_Event& event : queued) Handle(event);
  if (polling_ && SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }
  inPhase_ = false;
}

void Input::BeginFrame() {
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
  for (Pointer& p : pointers_) {
    p.pressedThisFrame = p.releasedThisFrame = false;
    p.delta = {};
  }
  keys_.clear();
  back_ = false;
  text_.clear();
  wheel_ = 0;
}

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = MouseToPixels(b.windowID, static_cast<float>(b.x), static_cast<float>(b.y));
      if (b.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        Press(kMouseId, mouse_);
      else
        Release(kMouseId, mouse_);
      break;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = MouseToPixels(m.windowID, static_cast<float>(m.x), static_cast<float>(m.y));
      Move(kMouseId, mouse_);
      break;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) break;
      // Synthetic events often fill only the whole-step field.
      float amount = w.preciseY != 0 ? w.preciseY : static_cast<float>(w.y);
      if (w.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
      wheel_ += amount;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) break;
      const Vec2 at = TouchToPixels(f.x, f.y);
      if (event.type == SDL_FINGERDOWN)
        Press(f.fingerId, at);
      else if (event.type == SDL_FINGERMOTION)
        Move(f.fingerId, at);
      else
        Release(f.fingerId, at);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      text_ += event.text.text;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    // A phone sends these when the app goes to the background and comes back; the window's
    // focus events may not come at all there.
    case SDL_APP_WILLENTERBACKGROUND:
      SetFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetFocus(true);
      break;
    case SDL_QUIT:
      quitRequested.Invoke();
      world_.RequestQuit();
      break;
    default:
      break;
  }
}

void Input::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const bool down = key.type == SDL_KEYDOWN;
  const bool commandKey =
      sym == SDLK_LCTRL || sym == SDLK_RCTRL || sym == SDLK_LGUI || sym == SDLK_RGUI;
  // Synthetic key events may carry no modifier state; the Ctrl/Cmd key's own event is plain.
  commandHeld_ = commandKey ? down : (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (!down) return;
  keys_.push_back(sym);
  // A held back key repeats; one press must close one screen, not a stack of them.
  if (!key.repeat &&
      (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK || key.keysym.scancode == SDL_SCANCODE_AC_BACK))
    back_ = true;
}

void Input::HandleWindow(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED || window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    SetFocus(window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    return;
  }
  if (window.event == SDL_WINDOWEVENT_EXPOSED) {
    if (Graphics* graphics = world_.FindService<Graphics>(); graphics && graphics->IsOpen())
      graphics->OnExposed();
    return;
  }
  if (window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
  int w = window.data1, h = window.data2;
  if (Graphics* graphics = world_.FindService<Graphics>(); graphics && graphics->IsOpen()) {
    graphics->OnResized();
    const SizeI size = graphics->ScreenSize();
    w = size.w;
    h = size.h;
  }
  windowResized.Invoke(w, h);
}

void Input::SetFocus(bool has) {
  if (has == hasFocus_) return;
  hasFocus_ = has;
  applicationFocus.Invoke(has);
}

Vec2 Input::MouseToPixels(std::uint32_t windowId, float x, float y) const {
  // Synthetic events carry no window and are already in drawable pixels.
  SDL_Window* window =
      windowId != 0 && SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) return {x, y};
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * static_cast<float>(pw) / static_cast<float>(ww),
          y * static_cast<float>(ph) / static_cast<float>(wh)};
}

Vec2 Input::TouchToPixels(float x, float y) const {
  SizeI size{};
  if (const Graphics* graphics = world_.FindService<Graphics>(); graphics && graphics->IsOpen())
    size = graphics->ScreenSize();
  return {x * static_cast<float>(size.w), y * static_cast<float>(size.h)};
}

Pointer* Input::Find(std::int64_t id) {
  // Only a held pointer can move or lift; a lifted one of the same id may still be listed.
  for (Pointer& p : pointers_)
    if (p.id == id && p.down) return &p;
  return nullptr;
}

void Input::Press(std::int64_t id, Vec2 at) {
  if (Pointer* held = Find(id)) {
    // A second press without a release (a lost event): keep the gesture, follow the position.
    Move(held->id, at);
    return;
  }
  Pointer p;
  p.id = id;
  p.position = p.startPosition = at;
  p.downTime = world_.GetTime().RealTime();
  p.down = true;
  p.pressedThisFrame = true;
  pointers_.push_back(p);
}

void Input::Move(std::int64_t id, Vec2 to) {
  Pointer* p = Find(id);
  if (!p) return;
  p->delta += to - p->position;
  p->position = to;
}

void Input::Release(std::int64_t id, Vec2 at) {
  Pointer* p = Find(id);
  if (!p) return;  // pressed outside our window, or before we started
  p->delta += at - p->position;
  p->position = at;
  p->down = false;
  p->releasedThisFrame = true;
}

}  // namespace Engine
