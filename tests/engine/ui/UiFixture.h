#pragma once
// A world on a virtual clock with headless graphics of a phone screen, the UI's event system,
// fonts from DejaVu Sans, and pointers fed as synthetic SDL events between frames, the way the
// automation bridge feeds them.
#include <SDL_events.h>
#include <SDL_hints.h>
#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Testing {

inline constexpr double kUiStep = 1.0 / 60.0;

struct Rgba {
  int r, g, b, a;
};

// Where frames go: the headless surface, or a window that stands in for a display: on SDL's
// dummy video driver drawn by the software renderer, or on its offscreen driver by the best
// renderer that offers (OpenGL through EGL where the machine has it).
enum class Screen { Headless, SoftwareWindow, BestWindow };

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(SizeI screen = {1080, 1920}, Screen target = Screen::Headless)
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(kUiStep))),
        world(*owned_),
        input(Input::Of(world)),
        graphics(Graphics::Of(world)),
        events(EventSystem::Of(world)) {
    input.SetPolling(false);
    GraphicsOptions options;
    options.headless = target == Screen::Headless;
    options.softwareRenderer = target == Screen::SoftwareWindow;
    options.size = screen;
    if (!options.headless)
      SDL_SetHint(SDL_HINT_VIDEODRIVER, target == Screen::SoftwareWindow ? "dummy" : "offscreen");
    EXPECT_TRUE(graphics.Open(options, nullptr));
    graphics.clearColor = {0, 0, 0, 1};
    EXPECT_TRUE(FontLibrary::Of(world).SetFontFiles(DT_TEST_FONT_REGULAR, DT_TEST_FONT_BOLD));
  }
  void TearDown() override { owned_.reset(); }

  void Steps(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  // A canvas scaled to the 1080 x 1920 reference, matching the width.
  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& o = world.CreateObject(name);
    o.AddComponent<CanvasScaler>();
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  // A rectangle given by its top-left corner and size in the parent, in canvas units, y down
  // from the parent's top edge (on a 1080 x 1920 canvas at scale 1 these are screen pixels).
  static RectTransform& Box(GameObject& parent, const std::string& name, RectF r) {
    GameObject& o = parent.CreateChild(name);
    RectTransform& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.anchoredPosition = {r.x, -r.y};
    rect.sizeDelta = {r.w, r.h};
    return rect;
  }
  static Image& Panel(GameObject& parent, const std::string& name, RectF r,
                      Color color = {1, 1, 1, 1}) {
    Image& image = Box(parent, name, r).GetGameObject().AddComponent<Image>();
    image.color = color;
    return image;
  }

  void Mouse(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
    }
    input.FeedEvent(e);
  }
  void Press(Vec2 at) {
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Steps();
  }
  void MoveTo(Vec2 at) {
    Mouse(SDL_MOUSEMOTION, at);
    Steps();
  }
  void Release(Vec2 at) {
    Mouse(SDL_MOUSEBUTTONUP, at);
    Steps();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Press at `from`, move to `to` in `moves` equal frames, release there.
  void Drag(Vec2 from, Vec2 to, int moves = 10, bool release = true) {
    Press(from);
    for (int i = 1; i <= moves; ++i)
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    if (release) Release(to);
  }
  void Wheel(float amount, Vec2 at) {
    Mouse(SDL_MOUSEMOTION, at);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = amount;
    e.wheel.y = static_cast<Sint32>(amount);
    input.FeedEvent(e);
    Steps();
  }
  void Key(SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    input.FeedEvent(e);
    e.type = SDL_KEYUP;
    input.FeedEvent(e);
    Steps();
  }
  void Type(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text.c_str(), sizeof(e.text.text) - 1);
    input.FeedEvent(e);
    Steps();
  }

  // The last frame's pixel.
  Rgba Pixel(int x, int y) const {
    SDL_Surface* s = graphics.FrameSurface();
    SDL_LockSurface(s);
    std::uint32_t value = 0;
    std::memcpy(&value,
                static_cast<const std::uint8_t*>(s->pixels) +
                    static_cast<std::ptrdiff_t>(y) * s->pitch + static_cast<std::ptrdiff_t>(x) * 4,
                4);
    SDL_UnlockSurface(s);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }

 private:
  std::unique_ptr<World> owned_;

 protected:
  World& world;
  Input& input;
  Graphics& graphics;
  EventSystem& events;
};

// Frames are opaque: colours compare without alpha.
inline bool operator==(const Rgba& a, const Rgba& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

}  // namespace Engine::Testing
