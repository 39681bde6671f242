#pragma once
// The graphics service of a world: the window (or, headless, an offscreen software surface),
// the renderer, texture and atlas caches, the cameras and renderables to draw, and screenshots.
// Drawing happens in the Render phase; the Present phase shows the frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class Camera;
class Resources;
class SpriteAtlas;
class WorldRenderable;
class OverlayRenderable;
class Painter;

struct GraphicsOptions {
  bool headless = false;
  SizeI size{540, 960};
  std::string title = "Double Take";
  bool vsync = true;
  // A window drawn by the software renderer even where a GPU one exists.
  bool softwareRenderer = false;
  // While a pop-up's dimming is up and what is over it keeps changing, the screen under it is
  // kept as one picture (FrameBackdrop): cheaper frames for a pulsing pop-up, for a screen's
  // worth of memory while it is up. Off: the game keeps to its memory budget.
  bool keepScreenUnderPopUps = false;
};

class Graphics final : public WorldService {
 public:
  explicit Graphics(World& world);
  ~Graphics() override;

  static Graphics& Of(World& world) { return world.Service<Graphics>(); }

  // Opens the window or the offscreen surface. False, with an error logged, on failure.
  bool Open(const GraphicsOptions& options, const Resources* resources);
  bool IsOpen() const;
  bool IsHeadless() const;
  // Drawable size in pixels (the window's may change when resized or on high-DPI screens).
  SizeI ScreenSize() const;
  // Screen density relative to a 160 dpi phone (1 on desktop); scales drag thresholds.
  float Density() const;
  // Drawable pixels per window coordinate (2 on a high-DPI desktop screen, 1 headless): window
  // event coordinates times this are screen pixels.
  float PixelRatio() const;
  // Called by the input system when the window's size changed.
  void OnResized();
  // Called by the input system when the window's contents were lost (uncovered): the next
  // frame is shown whole.
  void OnExposed();

  // Caches, by resource path without extension, while what they hand out is held; null (with a
  // warning) when missing or damaged.
  TexturePtr LoadTexture(const std::string& path);
  SpritePtr LoadSprite(const std::string& path);  // a whole image as one sprite
  SpriteAtlas* LoadAtlas(const std::string& path);
  // The atlas if it has been loaded already, else null (nothing read, nothing reported).
  SpriteAtlas* LoadedAtlas(const std::string& path) const;
  // Forgets a cached atlas, so the next LoadAtlas reads it again (a tool rewrote it). Sprites
  // already handed out keep their pages alive.
  void UnloadAtlas(const std::string& path);
  // A named sprite of an optional atlas: null, without a warning, when the package has no such
  // atlas or sprite (so screens fall back to plain shapes quietly).
  SpritePtr FindAtlasSprite(const std::string& atlasPath, const std::string& spriteName);
  // Creates a texture from raw RGBA pixels (text rendering, generated art). The surface stays the
  // caller's. Null, with an error, before Open or when the renderer refuses it.
  TexturePtr CreateTexture(SDL_Surface* surface);
  // A soft white round dot (64 x 64), the default look of particles.
  SpritePtr SoftDot();
  const Resources* GetResources() const { return resources_; }
  SDL_Renderer* NativeRenderer() const;
  // The renderer scales on the CPU (the software one): pictures are scaled by our own code,
  // and a picture's second copy can be drawn as the first plus its patches, exactly.
  bool ScalesOnCpu() const;
  // Headless only: the surface the frame is drawn onto (null with a window).
  SDL_Surface* FrameSurface() const;

  // Registration, by components while they are live.
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  void AddRenderable(WorldRenderable* renderable);
  void RemoveRenderable(WorldRenderable* renderable);
  void AddOverlay(OverlayRenderable* overlay);
  void RemoveOverlay(OverlayRenderable* overlay);
  // Cameras in drawing order (by depth).
  std::vector<Camera*> Cameras() const;
  Camera* FindCamera(const std::string& objectName) const;

  // What the last frame showed, read back from the renderer (24-bit colour); null on failure.
  SurfacePtr ReadFrame();
  // Writes what the last frame showed to a PNG file. False, with an error, when it cannot.
  bool Screenshot(const std::filesystem::path& file);
  // Draws one frame now, as the Render phase does (benchmarks, screenshots of the window).
  void RenderFrame() { Render(); }
  // Colour the screen is cleared to before the cameras draw.
  Color clearColor{0, 0, 0, 1};
  // A frame is drawn only when it differs from the one before. Where the frame stays on its
  // surface (headless, or a window the software renderer draws), only where it differs, and a
  // window shows only those rectangles; elsewhere a changed frame is drawn whole. A frame the
  // same as the one before is not presented at all. Off draws and presents every frame whole
  // (for comparing the two).
  bool retainFrame = true;
  // Frames shown in the window so far (headless: none).
  std::int64_t PresentedFrames() const;
  // Whether the renderer's target keeps its pixels from one frame to the next.
  bool KeepsFrame() const;

 private:
  void Render();
  void Present();
  void Close();
  // A PNG decoded straight into a texture, where the renderer allows it; else null.
  TexturePtr DecodePngTexture(const std::string& path);
  // Takes a texture the renderer made into the graphics' keeping.
  TexturePtr Adopt(SDL_Texture* native, int w, int h, std::vector<bool> opaqueBlocks,
                   bool ownScaling = true);
  struct Impl;
  World& world_;
  const Resources* resources_ = nullptr;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
