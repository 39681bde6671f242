/*
 * Builds five child sprites from one shared white pixel and lays them out around the parent's unit
 * square. Awake creates them once; Layout then runs every late update, so changes to scale, camera
 * zoom, color or order show without any call. Pixel sizes become world units first, then local
 * units.
 */
#include "round/EditOutline.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SurfacePtr.h"

namespace QuarvFindDifference::Common {

using namespace Engine;

namespace {

// One white pixel at one pixel a unit: scaled, it fills any rectangle.
SpritePtr WhitePixel(Graphics& graphics) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  *static_cast<Uint32*>(surface->pixels) = 0xffffffffu;
  TexturePtr texture = graphics.CreateTexture(surface.get());
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "EditOutlinePixel";
  sprite->texture = texture;
  sprite->rect = {0, 0, 1, 1};
  sprite->pixelsPerUnit = 1;
  return sprite;
}

float WorldPerPixel(const Camera* camera) {
  if (!camera) return 0.01f;
  const RectF pixels = camera->PixelRect();
  // An orthographic size is half the view height: size 5 over 1000 pixels gives 10 / 1000 = 0.01
  // units a pixel.
  return pixels.h > 0 ? camera->orthographicSize * 2 / pixels.h : 0.01f;
}

}  // namespace

float EditOutline::ThicknessWorld() const {
  return thicknessPixels * WorldPerPixel(camera.Get());
}

float EditOutline::HandleWorld() const {
  return handlePixels * WorldPerPixel(camera.Get());
}

void EditOutline::Awake() {
  SpritePtr pixel = WhitePixel(Graphics::Of(GetWorld()));
  const char* names[] = {"EdgeLeft", "EdgeRight", "EdgeTop", "EdgeBottom", "ResizeHandle"};
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    GameObject& part = GetGameObject().CreateChild(names[i]);
    part.SetLayer(GetGameObject().Layer());
    auto& renderer = part.AddComponent<SpriteRenderer>();
    renderer.sprite = pixel;
    parts_[i] = &renderer;
  }
  Layout();
}

void EditOutline::LateUpdate() {
  Layout();
}

void EditOutline::Layout() {
  const Vec3 scale = GetTransform().LossyScale();
  // The floor keeps the divisions below finite for a zero scale, and abs keeps sizes positive for
  // a mirrored one.
  const float sx = std::max(1e-4f, std::abs(scale.x)), sy = std::max(1e-4f, std::abs(scale.y));
  const float t = ThicknessWorld(), hs = HandleWorld();
  // Children inherit the parent's scale, so it is divided out: 0.04 units under scale 2 becomes
  // 0.02 local.
  const float tx = t / sx, ty = t / sy;
  struct Place {
    Vec3 at, size;
  };
  // Edges are centred on the border and lengthened by one thickness, which fills the corners. The
  // order must match parts_.
  const Place places[] = {{{-0.5f, 0, -0.1f}, {tx, 1 + ty, 1}},
                          {{0.5f, 0, -0.1f}, {tx, 1 + ty, 1}},
                          {{0, 0.5f, -0.1f}, {1 + tx, ty, 1}},
                          {{0, -0.5f, -0.1f}, {1 + tx, ty, 1}},
                          {{0.5f, -0.5f, -0.2f}, {hs / sx, hs / sy, 1}}};
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    SpriteRenderer* renderer = parts_[i].Get();
    if (!renderer) continue;
    renderer->color = color;
    renderer->sortingOrder = sortingOrder;
    renderer->GetTransform().SetLocalPosition(places[i].at);
    renderer->GetTransform().SetLocalScale(places[i].size);
    if (i == 4) renderer->GetGameObject().SetActive(showHandle);
  }
}

}  // namespace QuarvFindDifference::Common
