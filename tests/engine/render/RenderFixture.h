/*
 * Gives render tests a world that owns headless graphics, with helpers to make surfaces and check
 * colours. RenderTest opens the graphics in its constructor, Steps advances the world, and Pixel
 * then reads the latest frame through PixelOf. Colours pass between these helpers as Rgba,
 * whatever channel order a surface uses.
 */
#pragma once
// A world on a virtual clock with headless graphics of a chosen size, and helpers to make
// textures and read the frame's pixels.
#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/SurfacePtr.h"
#include "engine/storage/Resources.h"

namespace Engine::Testing {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

// Lets gtest print colours in failures. The casts are needed because bytes would be written as
// characters.
inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Expects four bytes a pixel and a point inside the surface. Rows are found by pitch, since they
// may be padded.
inline Rgba PixelOf(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch;
  std::uint32_t value = 0;
  std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  SDL_UnlockSurface(surface);
  Rgba c;
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// A surface of one colour, in the engine's 32-bit layout.
inline SurfacePtr SolidSurface(int w, int h, Rgba c) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return s;
}

// Overwrites the pixels, alpha included, without blending.
inline void FillSurface(SDL_Surface* s, RectI r, Rgba c) {
  SDL_Rect rect{r.x, r.y, r.w, r.h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

class RenderTest : public ::testing::Test {
 protected:
  explicit RenderTest(SizeI screen = {200, 100}, double step = 1.0 / 60.0,
                      const Resources* resources = nullptr)
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(step))),
        world(*owned_),
        graphics(Graphics::Of(world)) {
    GraphicsOptions options;
    options.headless = true;
    options.size = screen;
    // An ASSERT cannot be used in a constructor, so a failed Open is reported but does not stop
    // the test.
    EXPECT_TRUE(graphics.Open(options, resources));
    graphics.clearColor = {0, 0, 0, 1};
  }
  // Destroys the world before the members of a derived fixture go. The world and graphics
  // references must not be used afterwards.
  void TearDown() override { owned_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  Rgba Pixel(int x, int y) const { return PixelOf(graphics.FrameSurface(), x, y); }

 private:
  // Declared ahead of the references because members are initialised in declaration order and both
  // are taken from this world.
  std::unique_ptr<World> owned_;

 protected:
  World& world;
  Graphics& graphics;
};

}  // namespace Engine::Testing
