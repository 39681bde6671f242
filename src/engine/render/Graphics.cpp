#include "engine/render/Graphics.h"

#include "engine/storage/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBackdrop.h"
#include "engine/render/Painter.h"
#include "engine/render/PngTextureUpload.h"
#include "engine/render/Renderable.h"
#include "engine/render/SoftwareTextureUpload.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SurfacePtr.h"

namespace Engine {

struct Graphics::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SurfacePtr frame;  // headless target
  bool ownsVideo = false;
  bool headless = false;
  // A software renderer's scaled copies (null for one that scales on the GPU).
  std::shared_ptr<ScaledCopyBudget> scaledCopies;
  // What the renderer draws into, so textures can be made in it.
  Uint32 frameFormat = SDL_PIXELFORMAT_ARGB8888;
  std::optional<PaintRecord> lastFrame;  // what the target shows (or, a GPU's, last showed)
  // Where the target keeps its pixels: the screen under a pop-up, while the pop-up is up.
  std::unique_ptr<FrameBackdrop> backdrop;
  // The target keeps its pixels (headless, or a software renderer's window surface), so a
  // frame is drawn only where it differs; a GPU's back buffer is undefined after a present.
  bool keepsFrame = false;
  // A software renderer's window: presented by the rectangles that changed.
  bool windowSurface = false;
  std::vector<RectI> toPresent;  // drawn since the last present
  std::vector<SDL_Rect> presentRects;
  bool redrawWhole = false;   // the target lost what it showed
  bool presentWhole = false;  // the window lost what it showed, the target did not
  std::int64_t presented = 0;
  SizeI size{540, 960};
  float density = 1;
  float pixelRatio = 1;

  // Every texture made by the renderer, so they can let go of it when it is destroyed.
  std::vector<std::weak_ptr<Texture>> textures;
  // Held weakly: art nobody shows any more (an ad's picture once the ad is closed) gives its
  // memory back, and is read again when asked for later.
  std::map<std::string, std::weak_ptr<Texture>> textureCache;
  std::map<std::string, std::weak_ptr<const Sprite>> spriteCache;
  std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases;
  SpritePtr softDot;

  // Removal while a frame is drawn leaves a hole, closed once the frame is done, so the
  // iteration in progress stays valid and drawing order stays the registration order.
  std::vector<Camera*> cameras;
  std::vector<WorldRenderable*> renderables;
  std::vector<OverlayRenderable*> overlays;
  bool rendering = false;
  int holes = 0;  // removals during the frame being drawn

  HandlerId renderSystem = 0;
  HandlerId presentSystem = 0;

  template <typename T>
  void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (rendering) {
      *it = nullptr;
      ++holes;
    } else
      list.erase(it);
  }
};

namespace {

// What scaled copies may hold. Pieces: a frame drawn whole scales every piece of UI art again
// each frame, so a quarter of the screen of copies halves its cost; a retained frame redraws
// only what changed (a flying star, the timer, the tiles of a scrolled map, whose cards and
// frames are a few sizes of a few pieces), for which an eighth is plenty, and the memory is
// worth more. Pictures: both copies zoomed in far enough to be dragged smoothly.
long PieceCopyPixels(SizeI screen, bool retainedFrame) {
  return static_cast<long>(screen.w) * screen.h / (retainedFrame ? 8 : 4);
}
// Pictures are scaled in the tiles that show (see Texture::ScaledTile): a screen's worth, and
// at least sixteen tiles. (A budget for every tile two dragged pictures can show made them no
// faster at 1080 x 1920 and above, and held more at a stage's start.)
long PictureCopyPixels(SizeI screen) {
  constexpr long kTile = Texture::kScaledTile;
  return std::max(static_cast<long>(screen.w) * screen.h, 16 * kTile * kTile);
}
// Picture copies not drawn for this many frames (half a second) go: a picture left still keeps
// nothing, while one dragged now and then keeps its tiles.
constexpr std::int64_t kPictureCopyFrames = 30;
std::shared_ptr<ScaledCopyBudget> ScaledCopies(SizeI screen) {
  return std::make_shared<ScaledCopyBudget>(PieceCopyPixels(screen, false),
                                            PictureCopyPixels(screen));
}

template <typename T, typename Key>
std::vector<T*> StableSorted(const std::vector<T*>& list, Key key) {
  std::vector<T*> sorted;
  sorted.reserve(list.size());
  for (T* item : list)
    if (item) sorted.push_back(item);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const T* a, const T* b) { return key(a) < key(b); });
  return sorted;
}

// Which 16 x 16 blocks of the surface are fully opaque, so drawing them needs no blending.
// Scanned once, on upload; empty when none is.
std::vector<bool> OpaqueBlocks(SDL_Surface& surface) {
  constexpr int kBlock = Texture::kOpaqueBlock;
  const int cols = (surface.w + kBlock - 1) / kBlock, rows = (surface.h + kBlock - 1) / kBlock;
  const std::size_t count = static_cast<std::size_t>(cols) * rows;
  const SDL_PixelFormat* format = surface.format;
  if (SDL_HasColorKey(&surface)) return {};
  if (format->palette) {
    for (int i = 0; i < format->palette->ncolors; ++i)
      if (format->palette->colors[i].a != 255) return {};
    return std::vector<bool>(count, true);
  }
  if (!format->Amask) return std::vector<bool>(count, true);
  if (format->BytesPerPixel != 4) return {};
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return {};
  // A block's pixels are ANDed together a row at a time (a tight loop the compiler vectorises):
  // the scan runs while the first screen is built.
  const Uint32 amask = format->Amask;
  std::vector<Uint32> alphaOfBlock(count, amask);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    Uint32* blockRow = alphaOfBlock.data() + static_cast<std::size_t>(y / kBlock) * cols;
    for (int bx = 0; bx < cols; ++bx) {
      const int from = bx * kBlock, to = std::min(surface.w, from + kBlock);
      Uint32 all = amask;
      for (int x = from; x < to; ++x) all &= row[x];
      blockRow[bx] &= all;
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  std::vector<bool> blocks(count);
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    const bool opaque = (alphaOfBlock[i] & amask) == amask;
    blocks[i] = opaque;
    any = any || opaque;
  }
  return any ? blocks : std::vector<bool>{};
}

}  // namespace

Graphics::Graphics(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->renderSystem = world_.AddSystem(FramePhase::Render, [this] { Render(); });
  impl_->presentSystem = world_.AddSystem(FramePhase::Present, [this] { Present(); });
}

Graphics::~Graphics() {
  world_.RemoveSystem(impl_->renderSystem);
  world_.RemoveSystem(impl_->presentSystem);
  Close();
}

void Graphics::Close() {
  impl_->lastFrame.reset();
  impl_->atlases.clear();
  impl_->spriteCache.clear();
  impl_->textureCache.clear();
  impl_->softDot.reset();
  // Sprites held elsewhere may outlive the renderer; their textures die with it.
  for (auto& weak : impl_->textures)
    if (TexturePtr texture = weak.lock()) {
      if (texture->Native()) SDL_DestroyTexture(texture->Native());
      texture->ReleaseNative();
    }
  impl_->textures.clear();
  impl_->scaledCopies.reset();
  impl_->backdrop.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  impl_->frame.reset();
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  impl_->ownsVideo = false;
}

bool Graphics::Open(const GraphicsOptions& options, const Resources* resources) {
  if (IsOpen()) {
    Log::Error("The graphics are already open");
    return false;
  }
  if (options.size.w <= 0 || options.size.h <= 0) {
    Log::Error("Cannot open graphics of size {}x{}", options.size.w, options.size.h);
    return false;
  }
  // Set up here, on the main thread: pages may later decode beside it.
  IMG_Init(IMG_INIT_PNG);
  resources_ = resources;
  impl_->headless = options.headless;
  impl_->size = options.size;
  impl_->density = 1;
  impl_->pixelRatio = 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (options.headless) {
    impl_->frame.reset(SDL_CreateRGBSurfaceWithFormat(0, options.size.w, options.size.h, 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    impl_->frameFormat = SDL_PIXELFORMAT_ARGB8888;
    if (impl_->frame) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->frame.get());
    if (!impl_->renderer) {
      Log::Error("Cannot create the offscreen renderer: {}", SDL_GetError());
      Close();
      return false;
    }
    impl_->scaledCopies = ScaledCopies(options.size);
    impl_->keepsFrame = true;
    if (options.keepScreenUnderPopUps)
      impl_->backdrop = std::make_unique<FrameBackdrop>(impl_->renderer, impl_->frameFormat);
    Log::Info("Graphics: headless {}x{} (software renderer)", options.size.w, options.size.h);
    return true;
  }

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Cannot start SDL video: {}", SDL_GetError());
    return false;
  }
  impl_->ownsVideo = true;
  impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.size.w, options.size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    Log::Error("Cannot create the window: {}", SDL_GetError());
    Close();
    return false;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!options.softwareRenderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
  if (!impl_->renderer) {
    if (!options.softwareRenderer)
      Log::Warning("No hardware renderer ({}); drawing in software", SDL_GetError());
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl_->renderer) {
    Log::Error("Cannot create a renderer: {}", SDL_GetError());
    Close();
    return false;
  }
  OnResized();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl_->renderer, &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    impl_->scaledCopies = ScaledCopies(impl_->size);
    // It draws straight onto the window's surface, which keeps its pixels between frames.
    impl_->keepsFrame = impl_->windowSurface = true;
    if (SDL_Surface* surface = SDL_GetWindowSurface(impl_->window))
      impl_->frameFormat = surface->format->format;
    if (options.keepScreenUnderPopUps)
      impl_->backdrop = std::make_unique<FrameBackdrop>(impl_->renderer, impl_->frameFormat);
  }
  Log::Info("Graphics: window {}x{}, drawable {}x{}, renderer {}", options.size.w, options.size.h,
            impl_->size.w, impl_->size.h, info.name ? info.name : "?");
  return true;
}

bool Graphics::IsOpen() const {
  return impl_->renderer != nullptr;
}

bool Graphics::IsHeadless() const {
  return impl_->headless;
}

SizeI Graphics::ScreenSize() const {
  return impl_->size;
}

float Graphics::Density() const {
  return impl_->density;
}

float Graphics::PixelRatio() const {
  return impl_->pixelRatio;
}

SDL_Renderer* Graphics::NativeRenderer() const {
  return impl_->renderer;
}

SDL_Surface* Graphics::FrameSurface() const {
  return impl_->frame.get();
}

void Graphics::OnExposed() {
  if (impl_->keepsFrame)
    impl_->presentWhole = true;
  else
    impl_->redrawWhole = true;
}

std::int64_t Graphics::PresentedFrames() const {
  return impl_->presented;
}

bool Graphics::KeepsFrame() const {
  return impl_->keepsFrame;
}

void Graphics::OnResized() {
  if (!impl_->window || !impl_->renderer) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  impl_->size = {w, h};
  int windowW = 0;
  SDL_GetWindowSize(impl_->window, &windowW, nullptr);
  impl_->pixelRatio = windowW > 0 ? static_cast<float>(w) / static_cast<float>(windowW) : 1.f;
#ifdef __ANDROID__
  float ddpi = 0;
  impl_->density =
      SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi / 160.f : 1.f;
#else
  // On the desktop a high-DPI screen shows more drawable pixels per window point.
  impl_->density = impl_->pixelRatio;
#endif
}

// ---- textures, sprites, atlases ----

bool Graphics::ScalesOnCpu() const {
  return impl_->scaledCopies != nullptr;
}

TexturePtr Graphics::CreateTexture(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (!impl_->renderer) {
    Log::Error("Cannot create a texture before the graphics are open");
    return nullptr;
  }
  SDL_Texture* native = UploadToSoftwareTexture(impl_->renderer, surface, impl_->frameFormat);
  if (!native) native = SDL_CreateTextureFromSurface(impl_->renderer, surface);
  if (!native) {
    Log::Error("Cannot create a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
    return nullptr;
  }
  // A surface already in the texture's layout is scaled by SDL, as it always was: only pixels
  // converted on upload (a stage's pages) go to our own scaler.
  Uint32 format = 0;
  SDL_QueryTexture(native, &format, nullptr, nullptr, nullptr);
  return Adopt(native, surface->w, surface->h, OpaqueBlocks(*surface),
               format != surface->format->format);
}

TexturePtr Graphics::Adopt(SDL_Texture* native, int w, int h, std::vector<bool> opaqueBlocks,
                           bool ownScaling) {
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(native, w, h, std::move(opaqueBlocks), ownScaling);
  if (impl_->textures.size() >= 64 && impl_->textures.size() % 64 == 0)
    std::erase_if(impl_->textures, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
  impl_->textures.push_back(texture);
  return texture;
}

TexturePtr Graphics::LoadTexture(const std::string& path) {
  if (auto it = impl_->textureCache.find(path); it != impl_->textureCache.end())
    if (TexturePtr texture = it->second.lock()) return texture;
  if (!impl_->renderer) {
    Log::Warning("Texture '{}' cannot be loaded before the graphics are open", path);
    return nullptr;
  }
  TexturePtr texture = DecodePngTexture(path);
  if (!texture) {
    // Uploaded as decoded: the texture is filled straight from the file's own pixel layout,
    // with no full-colour copy of a large picture held beside it.
    SurfacePtr surface = DecodeImageAsIs(resources_, path);
    if (!surface) return nullptr;
    texture = CreateTexture(surface.get());
  }
  if (texture) impl_->textureCache[path] = texture;
  return texture;
}

TexturePtr Graphics::DecodePngTexture(const std::string& path) {
  if (!resources_ || !DecodesPngIntoSoftwareTextures(impl_->renderer, impl_->frameFormat) ||
      !resources_->Exists(path, ResourceKind::Image))
    return nullptr;
  const std::optional<std::string> bytes = resources_->LoadBytes(path, ResourceKind::Image);
  if (!bytes) return nullptr;
  const std::optional<DecodedPngTexture> decoded = DecodePngIntoSoftwareTexture(
      impl_->renderer, {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()},
      impl_->frameFormat);
  if (!decoded) return nullptr;
  std::vector<bool> opaque;
  if (!decoded->hasAlpha) {
    const int k = Texture::kOpaqueBlock;
    opaque.assign(static_cast<std::size_t>((decoded->w + k - 1) / k) * ((decoded->h + k - 1) / k),
                  true);
  } else {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(decoded->texture, nullptr, &pixels, &pitch) == 0) {
      SDL_UnlockTexture(decoded->texture);
      // The texture's own pixels seen as a surface, to find its opaque blocks.
      SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, decoded->w, decoded->h, 32, pitch,
                                                         SDL_PIXELFORMAT_ARGB8888));
      if (view) opaque = OpaqueBlocks(*view);
    }
  }
  return Adopt(decoded->texture, decoded->w, decoded->h, std::move(opaque));
}

SpritePtr Graphics::LoadSprite(const std::string& path) {
  if (auto it = impl_->spriteCache.find(path); it != impl_->spriteCache.end())
    if (SpritePtr sprite = it->second.lock()) return sprite;
  TexturePtr texture = LoadTexture(path);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  const std::size_t slash = path.find_last_of('/');
  sprite->name = slash == std::string::npos ? path : path.substr(slash + 1);
  sprite->texture = texture;
  sprite->rect = {0, 0, texture->Width(), texture->Height()};
  impl_->spriteCache[path] = sprite;
  return sprite;
}

SpriteAtlas* Graphics::LoadAtlas(const std::string& path) {
  if (auto it = impl_->atlases.find(path); it != impl_->atlases.end()) return it->second.get();
  std::unique_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(*this, path);
  if (!atlas) return nullptr;
  return impl_->atlases.emplace(path, std::move(atlas)).first->second.get();
}

SpriteAtlas* Graphics::LoadedAtlas(const std::string& path) const {
  const auto it = impl_->atlases.find(path);
  return it == impl_->atlases.end() ? nullptr : it->second.get();
}

void Graphics::UnloadAtlas(const std::string& path) {
  impl_->atlases.erase(path);
}

SpritePtr Graphics::FindAtlasSprite(const std::string& atlasPath, const std::string& spriteName) {
  if (!impl_->atlases.contains(atlasPath) &&
      (!resources_ || !resources_->Exists(atlasPath, ResourceKind::Atlas)))
    return nullptr;
  SpriteAtlas* atlas = LoadAtlas(atlasPath);
  return atlas && atlas->HasSprite(spriteName) ? atlas->GetSprite(spriteName) : nullptr;
}

SpritePtr Graphics::SoftDot() {
  if (impl_->softDot) return impl_->softDot;
  constexpr int kSize = 64;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_LockSurface(surface.get());
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      const float d = std::min(1.f, std::sqrt(dx * dx + dy * dy));
      const float falloff = 1 - d * d;  // soft towards the rim, zero at it
      const auto alpha = static_cast<Uint32>(std::lround(255 * falloff * falloff));
      row[x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(surface.get());
  TexturePtr texture = CreateTexture(surface.get());
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "SoftDot";
  sprite->texture = texture;
  sprite->rect = {0, 0, kSize, kSize};
  sprite->pixelsPerUnit = kSize;
  impl_->softDot = sprite;
  return sprite;
}

// ---- registration ----

void Graphics::AddCamera(Camera* camera) {
  if (camera &&
      std::find(impl_->cameras.begin(), impl_->cameras.end(), camera) == impl_->cameras.end())
    impl_->cameras.push_back(camera);
}
void Graphics::RemoveCamera(Camera* camera) {
  impl_->Remove(impl_->cameras, camera);
}
void Graphics::AddRenderable(WorldRenderable* renderable) {
  if (renderable && std::find(impl_->renderables.begin(), impl_->renderables.end(), renderable) ==
                        impl_->renderables.end())
    impl_->renderables.push_back(renderable);
}
void Graphics::RemoveRenderable(WorldRenderable* renderable) {
  impl_->Remove(impl_->renderables, renderable);
}
void Graphics::AddOverlay(OverlayRenderable* overlay) {
  if (overlay &&
      std::find(impl_->overlays.begin(), impl_->overlays.end(), overlay) == impl_->overlays.end())
    impl_->overlays.push_back(overlay);
}
void Graphics::RemoveOverlay(OverlayRenderable* overlay) {
  impl_->Remove(impl_->overlays, overlay);
}

std::vector<Camera*> Graphics::Cameras() const {
  return StableSorted(impl_->cameras, [](const Camera* c) { return c->depth; });
}

Camera* Graphics::FindCamera(const std::string& objectName) const {
  for (Camera* camera : impl_->cameras)
    if (camera && camera->GetGameObject().Name() == objectName) return camera;
  return nullptr;
}

// ---- frame ----

void Graphics::Render() {
  if (!impl_->renderer) return;
  // Pages the frame just gone did not need are not held on to.
  for (auto& [path, atlas] : impl_->atlases) atlas->ReleaseUnused();
  // Cheap, and it keeps the size right even if a resize event was missed.
  if (impl_->window) OnResized();
  if (impl_->scaledCopies) {
    impl_->scaledCopies->SetLimits(PieceCopyPixels(impl_->size, impl_->keepsFrame && retainFrame),
                                   PictureCopyPixels(impl_->size));
    impl_->scaledCopies->DropPicturesDrawnBefore(world_.GetTime().FrameCount() -
                                                 kPictureCopyFrames);
  }
  Painter painter(impl_->renderer, impl_->size, impl_->scaledCopies, world_.GetTime().FrameCount());
  // Frames are recorded, so the next is drawn only if, and where the target allows only where,
  // it differs; with retainFrame off this one is drawn whole (and recorded all the same).
  painter.BeginRecording(impl_->lastFrame ? impl_->lastFrame->commands.size() : 0);
  painter.SetViewport(std::nullopt);
  impl_->rendering = true;

  const std::vector<Camera*> cameras = Cameras();
  // A first camera that clears the whole screen itself makes a clear of our own a second one.
  auto coversScreen = [this](const Camera* c) {
    const RectF r = c->PixelRect();
    return c->clearFlags == CameraClear::SolidColor && r.x <= 0.5f && r.y <= 0.5f &&
           r.Right() >= static_cast<float>(impl_->size.w) - 0.5f &&
           r.Bottom() >= static_cast<float>(impl_->size.h) - 0.5f;
  };
  if (cameras.empty() || !coversScreen(cameras.front())) painter.Clear(clearColor);
  const std::vector<WorldRenderable*> renderables =
      StableSorted(impl_->renderables, [](const WorldRenderable* r) { return r->SortingOrder(); });
  // Entries removed while drawing turn null in the live list; check it before each call.
  auto live = [this](const WorldRenderable* r) {
    return impl_->holes == 0 || std::find(impl_->renderables.begin(), impl_->renderables.end(),
                                          r) != impl_->renderables.end();
  };
  for (Camera* camera : cameras) {
    if (impl_->holes &&
        std::find(impl_->cameras.begin(), impl_->cameras.end(), camera) == impl_->cameras.end())
      continue;
    const RectF rect = camera->PixelRect();
    const RectI viewport{
        static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
        static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
    if (viewport.w <= 0 || viewport.h <= 0) continue;
    painter.SetViewport(viewport);
    if (camera->clearFlags == CameraClear::SolidColor) painter.Clear(camera->backgroundColor);
    for (WorldRenderable* r : renderables) {
      if (!camera->SeesLayer(r->RenderLayer()) || !live(r)) continue;
      r->DrawWorld(painter, *camera);
      painter.ResetClips();
    }
  }
  painter.SetViewport(std::nullopt);

  const std::vector<OverlayRenderable*> overlays = StableSorted(
      impl_->overlays, [](const OverlayRenderable* o) { return o->OverlaySortingOrder(); });
  for (OverlayRenderable* overlay : overlays) {
    if (impl_->holes &&
        std::find(impl_->overlays.begin(), impl_->overlays.end(), overlay) == impl_->overlays.end())
      continue;
    overlay->DrawOverlay(painter);
    painter.ResetClips();
  }

  const bool compare = retainFrame && impl_->lastFrame && !impl_->redrawWhole;
  impl_->lastFrame =
      painter.FinishRecording(compare ? &*impl_->lastFrame : nullptr, &impl_->toPresent,
                              impl_->keepsFrame, retainFrame ? impl_->backdrop.get() : nullptr);
  impl_->redrawWhole = false;
  impl_->rendering = false;
  impl_->holes = 0;
  std::erase(impl_->cameras, nullptr);
  std::erase(impl_->renderables, nullptr);
  std::erase(impl_->overlays, nullptr);
  // The software renderer queues commands; the surface holds the frame only once they ran.
  if (impl_->headless) SDL_RenderFlush(impl_->renderer);
}

void Graphics::Present() {
  if (!impl_->renderer || !impl_->window) return;
  if (impl_->presentWhole && impl_->toPresent.empty())
    impl_->toPresent.push_back({0, 0, impl_->size.w, impl_->size.h});
  impl_->presentWhole = false;
  if (impl_->toPresent.empty()) return;  // the window already shows this frame
  if (impl_->windowSurface) {
    SDL_RenderFlush(impl_->renderer);
    std::vector<SDL_Rect>& rects = impl_->presentRects;
    rects.clear();
    for (const RectI& r : impl_->toPresent) rects.push_back({r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(impl_->window, rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_RenderPresent(impl_->renderer);
  }
  impl_->toPresent.clear();
  ++impl_->presented;
}

SurfacePtr Graphics::ReadFrame() {
  if (!impl_->renderer) return nullptr;
  // A GPU's back buffer is undefined after a present, so the frame is drawn again from the same
  // state (drawing changes nothing) and read before anything shows it.
  if (!impl_->keepsFrame) impl_->redrawWhole = true;
  if (!impl_->headless) Render();
  SDL_RenderFlush(impl_->renderer);
  SurfacePtr shot(
      SDL_CreateRGBSurfaceWithFormat(0, impl_->size.w, impl_->size.h, 32, SDL_PIXELFORMAT_RGB888));
  if (!shot || SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                    shot->pitch) != 0)
    return nullptr;
  return shot;
}

bool Graphics::Screenshot(const std::filesystem::path& file) {
  if (!impl_->renderer) {
    Log::Error("Cannot take the screenshot '{}': the graphics are not open", file.string());
    return false;
  }
  SurfacePtr readBack;
  SDL_Surface* shot = impl_->frame.get();
  if (!impl_->headless) {
    readBack = ReadFrame();
    if (!readBack) {
      Log::Error("Cannot read the frame for the screenshot '{}': {}", file.string(),
                 SDL_GetError());
      return false;
    }
    shot = readBack.get();
  } else {
    SDL_RenderFlush(impl_->renderer);
  }
  if (IMG_SavePNG(shot, file.string().c_str()) != 0) {
    Log::Error("Cannot write the screenshot '{}': {}", file.string(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace Engine
