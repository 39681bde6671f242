/*
 * Places two copies of a picture far apart in the world and gives each its own camera, with zoom,
 * drag and a limit that keeps the view on the picture. The pair comes from a story atlas, or is
 * drawn in code if none is found; if that fails too, nothing is built. A separate object listens
 * for taps, finds the camera under the finger and spawns a star burst at the matching world point,
 * and each burst removes itself once its particles are gone.
 */
#include "app/gallery/GalleryWorld.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/DragCamera.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace App::Gallery {

namespace {

using namespace Engine;

// The two copies sit far apart in the world; each camera looks at its own.
constexpr float kSecondCopyX = 100;

// A picture drawn in code, for a package built without content.
SpritePtr MakeFallbackPicture(Graphics& graphics, bool second) {
  // The picture is a checkerboard of 18 by 12 cells, 60 pixels each. Null is returned if the
  // surface or the texture can't be made, and BuildWorld then stops.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 720, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < 720; y += 60)
    for (int x = 0; x < 1080; x += 60) {
      // Adding the coordinates makes neighbours alternate: the cell at 0, 0 gives 0 and is dark,
      // the one at 60, 0 gives 1 and is light.
      const bool dark = ((x + y) / 60) % 2 == 0;
      SDL_Rect cell{x, y, 60, 60};
      SDL_FillRect(surface, &cell,
                   SDL_MapRGB(surface->format, dark ? 120 : 200, dark ? 170 : 220, 120));
    }
  // A red square in the exact centre is the one difference between the two copies.
  if (second) {
    SDL_Rect spot{480, 300, 120, 120};
    SDL_FillRect(surface, &spot, SDL_MapRGB(surface->format, 230, 80, 60));
  }
  TexturePtr texture = graphics.CreateTexture(surface);
  // This function owns the surface, so it is freed here whether or not a texture came out of it.
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = second ? "Fallback_P2" : "Fallback_P1";
  sprite->texture = texture;
  sprite->rect = {0, 0, texture->Width(), texture->Height()};
  return sprite;
}

// The first stage picture of the main story, both copies, if the package has them.
std::pair<SpritePtr, SpritePtr> LoadPictures(Graphics& graphics) {
  if (SpriteAtlas* atlas = graphics.LoadAtlas("StageImages/AtlasStory_1")) {
    for (const std::string& name : atlas->SpriteNames()) {
      // The length test comes first because the size is unsigned: for a shorter name, size minus 3
      // would wrap round and substr would throw. A name such as "Abc_P1" gives the base "Abc" and
      // is used only if "Abc_P2" exists as well.
      if (name.size() < 3 || name.substr(name.size() - 3) != "_P1") continue;
      const std::string base = name.substr(0, name.size() - 3);
      if (!atlas->HasSprite(base + "_P2")) continue;
      return {atlas->GetSprite(name), atlas->GetSprite(base + "_P2")};
    }
  }
  Log::Warning("The gallery found no stage pictures; it shows a drawn pattern");
  return {MakeFallbackPicture(graphics, false), MakeFallbackPicture(graphics, true)};
}

// Keeps the camera's view inside the picture it looks at.
class PictureBounds : public Component {
 public:
  RectF picture;  // world rectangle: x, y = min corner

 protected:
  // Needs a DragCamera and a Camera on the same object, and does nothing without both. The check
  // is registered once but reads the camera's size and aspect on each call, so the limits follow
  // zooming and viewport changes.
  void Start() override {
    auto* drag = GetGameObject().GetComponent<DragCamera>();
    auto* camera = GetGameObject().GetComponent<Camera>();
    if (!drag || !camera) return;
    drag->SetPositionCheck(
        [this, camera](Vec3 wanted, Vec3& bounded) {
          const float halfH = camera->orthographicSize;
          const float halfW = halfH * camera->Aspect();
          // With a picture from -6 to 6 and a half-width of 4, the centre may move from -2 to 2.
          // With a half-width of 7 the limits cross, at 1 and -1, so the view is centred at 0;
          // std::clamp has undefined behaviour for crossed limits.
          auto clampAxis = [](float v, float lo, float hi) {
            return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
          };
          bounded = {clampAxis(wanted.x, picture.x + halfW, picture.Right() - halfW),
                     clampAxis(wanted.y, picture.y + halfH, picture.Bottom() - halfH), wanted.z};
          return true;
        },
        this);
  }
};

// Removes a finished burst so taps don't pile up objects.
class DestroyWhenSpent : public Component {
 protected:
  void LateUpdate() override {
    auto* particles = GetGameObject().GetComponent<ParticleSystem>();
    // An object that has no particle system counts as spent too.
    if (!particles || !particles->IsAlive()) GetWorld().Destroy(&GetGameObject());
  }
};

// Bursts of stars where a finger taps the world.
class TapBurst : public Component {
 protected:
  void Start() override {
    star_ = Graphics::Of(GetWorld()).FindAtlasSprite("UI/UiAtlas", "Star_On");
    TouchInput::Of(GetWorld()).onFingerTap.Add([this](const Finger& f) { OnTap(f); }, this);
  }

 private:
  SpritePtr star_;

  void OnTap(const Finger& finger) {
    // A touch that began on the interface belongs to a widget, even if it ends over a picture.
    if (finger.startedOverGui) return;
    for (Camera* camera : Graphics::Of(GetWorld()).Cameras()) {
      // The first camera whose rectangle holds the finger wins, and the break below keeps a tap to
      // one burst.
      if (!camera->PixelRect().Contains(finger.screenPosition)) continue;
      const Vec3 at = camera->ScreenToWorldPoint(finger.screenPosition);
      GetWorld().Instantiate([&](GameObject& root) {
        root.SetName("TapBurst");
        root.GetTransform().SetPosition({at.x, at.y, 0});
        auto& particles = root.AddComponent<ParticleSystem>();
        particles.duration = 0.2f;
        particles.looping = false;
        // With no steady emission, all 36 stars come from the single burst. As the system doesn't
        // loop, it can run out and be destroyed; the longest-lived star lasts 1.2 seconds.
        particles.rateOverTime = 0;
        particles.bursts.push_back({});
        particles.bursts.back().count = 36;
        particles.startLifetime = {0.7f, 1.2f};
        particles.startSpeed = {2.5f, 5.5f};
        particles.startSize = {0.25f, 0.45f};
        particles.sizeOverLifetime = {1, 0.3f};
        particles.sprite = star_;
        particles.shape = EmissionShape::Circle;
        particles.radius = 0.1f;
        particles.colorOverLifetime = {{1, 0.9f, 0.3f, 1}, {1, 0.5f, 0.2f, 0}};
        particles.gravity = 3;
        // Taps on different frames get different seeds, so their bursts vary.
        particles.seed = static_cast<std::uint32_t>(GetWorld().GetTime().FrameCount());
        particles.sortingOrder = 10;
        root.AddComponent<DestroyWhenSpent>();
      });
      Log::Info("Gallery burst at {:.2f}, {:.2f}", at.x, at.y);
      break;
    }
  }
};

// The orthographic size is half the visible height, so half the picture's height fits it exactly.
// The zoom limit is a quarter of that: a picture 8 units high starts at 4 and can go down to 1, a
// fourfold magnification.
GameObject& MakePictureCamera(Scene& scene, const std::string& name, RectF viewport, Vec2 centre,
                              const RectF& picture) {
  GameObject& object = scene.CreateObject(name);
  object.GetTransform().SetPosition({centre.x, centre.y, -10});
  auto& camera = object.AddComponent<Camera>();
  camera.viewportRect = viewport;
  camera.orthographicSize = picture.h / 2;
  camera.backgroundColor = {0.96f, 0.91f, 0.80f, 1};
  // The name matters here and in GalleryLayout, which finds both cameras by it, so a rename has to
  // be made in all these places.
  camera.depth = name == "TopCamera" ? 1 : 2;
  auto& zoom = object.AddComponent<PinchZoomCameraSmooth>();
  zoom.SetFittedSize(picture.h / 2);
  zoom.ZoomMin = picture.h / 8;
  object.AddComponent<DragCamera>();
  object.AddComponent<PictureBounds>().picture = picture;
  return object;
}

}  // namespace

void BuildWorld(Scene& scene) {
  Graphics& graphics = Graphics::Of(scene.GetWorld());
  auto [first, second] = LoadPictures(graphics);
  if (!first || !second) return;
  // The first picture's size is used for both copies, so the two are expected to match.
  const Vec2 size = first->SizeInUnits();
  const RectF top{-size.x / 2, -size.y / 2, size.x, size.y};
  const RectF bottom{kSecondCopyX - size.x / 2, -size.y / 2, size.x, size.y};

  GameObject& p1 = scene.CreateObject("PictureTop");
  p1.AddComponent<SpriteRenderer>().sprite = first;
  GameObject& p2 = scene.CreateObject("PictureBottom");
  p2.GetTransform().SetPosition({kSecondCopyX, 0, 0});
  p2.AddComponent<SpriteRenderer>().sprite = second;

  // Upper 60% of a portrait screen: the two copies one above the other.
  MakePictureCamera(scene, "TopCamera", {0, 0.70f, 1, 0.30f}, {0, 0}, top);
  // These viewports are starting values; GalleryLayout replaces them once it has a valid screen
  // size.
  MakePictureCamera(scene, "BottomCamera", {0, 0.40f, 1, 0.30f}, {kSecondCopyX, 0}, bottom);
  scene.CreateObject("TapBursts").AddComponent<TapBurst>();
}

}  // namespace App::Gallery
