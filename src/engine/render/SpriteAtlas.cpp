#include "engine/render/SpriteAtlas.h"

#include <SDL_render.h>
#include <SDL_surface.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/log/Log.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageDecodeTask.h"
#include "engine/render/SurfacePtr.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {

using Patch = AtlasPatch;

struct SpriteEntry : AtlasSprite {
  // Only the page until the rest is first needed, unless the index read it all (patches).
  explicit SpriteEntry(LazyAtlasIndex::Entry scanned) : index(std::move(scanned)) {
    page = index.page;
    if (index.read) {
      static_cast<AtlasSprite&>(*this) = std::move(*index.read);
      index.read.reset();
      complete = true;
    }
  }
  LazyAtlasIndex::Entry index;
  bool complete = false;
  // Held weakly: a picture nobody shows any more gives its memory back and is decoded again
  // when asked for later.
  std::weak_ptr<const Sprite> made;
  bool failed = false;  // reported once, not on every request
  bool toldAbsent = false;  // its page is still to arrive, and that was reported
};

struct Page {
  std::string file;      // as written in the index
  std::string resource;  // resource path without extension
  std::weak_ptr<Texture> texture;
  std::string set;  // the screens that draw from it ("" for none named)
  TexturePtr held;  // a shared atlas keeps its pages' textures until a frame goes without them
  // Pixels decoded for one sprite and kept for another that will need them soon (a picture
  // and its patched copy share a page): each page is then decoded once per visit.
  SurfacePtr kept;
  // A decode started early, beside the main thread, for a sprite that will be asked for soon.
  ImageDecodeTask pending;
  bool waitForUse = false;  // the early decode is for the first screen, however long it takes
  bool decoded = false;     // at least once
  bool failed = false;
  bool toldAbsent = false;  // its file is still to arrive, and that was reported
};

bool Inside(RectI r, const SDL_Surface& s) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= s.w && r.y + r.h <= s.h;
}

// A texture of `rect` of `page` alone: the page's own pixels seen through a surface of that size
// (palette, colour key and blending as the page's), uploaded as any surface is.
TexturePtr CutOutOf(Graphics& graphics, SDL_Surface& page, RectI rect) {
  const int bpp = page.format->BytesPerPixel;
  auto* start = static_cast<Uint8*>(page.pixels) +
                static_cast<std::ptrdiff_t>(rect.y) * page.pitch +
                static_cast<std::ptrdiff_t>(rect.x) * bpp;
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
      start, rect.w, rect.h, page.format->BitsPerPixel, page.pitch, page.format->format));
  if (!view) return nullptr;
  if (page.format->palette) SDL_SetSurfacePalette(view.get(), page.format->palette);
  Uint32 key = 0;
  if (SDL_GetColorKey(&page, &key) == 0) SDL_SetColorKey(view.get(), SDL_TRUE, key);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(&page, &blend);
  SDL_SetSurfaceBlendMode(view.get(), blend);
  return graphics.CreateTexture(view.get());
}

}  // namespace

struct SpriteAtlas::Impl {
  LazyAtlasIndex text;  // for the sprites not read yet
  std::vector<Page> pages;
  std::map<std::string, SpriteEntry> sprites;
  int decodes = 0;
  int startedDecodes = 0;  // pages whose early decode may not have been taken yet
  bool shared = false;     // every screen draws with it (see ShareBetweenScreens)
  bool cutOut = false;     // each sprite its own texture (see CutSpritesOut)

  const Graphics* graphics = nullptr;

  // A patched copy is drawn as its page's texture with its patch pages' over it (see
  // SpritePatches), instead of being composed into a texture of its own.
  bool DrawsPatchesOver() const { return graphics && graphics->ScalesOnCpu(); }

  // Whether making `sprite` would read the pixels of page `index`.
  bool ReadsPixels(const SpriteEntry& sprite, int index) const {
    const bool noTexture = pages[static_cast<std::size_t>(index)].texture.expired();
    bool drawnFrom = sprite.page == index;
    for (const Patch& p : sprite.patches) drawnFrom = drawnFrom || p.page == index;
    if (!drawnFrom) return false;
    return sprite.patches.empty() || DrawsPatchesOver() ? noTexture : true;
  }

  void StartDecode(const Resources* resources, int index) {
    Page& page = pages[static_cast<std::size_t>(index)];
    if (page.kept || page.failed || page.pending.Started()) return;
    page.pending = ImageDecodeTask::Start(resources, page.resource);
    ++startedDecodes;
  }

  // Before `made` decodes page `now` on this thread: the other pages read together with it (a
  // picture's patches, the copy made from the same page) start decoding beside it.
  void StartCompanions(const Resources* resources, const SpriteEntry& made, int now) {
    std::vector<int> wanted;
    auto want = [&](const SpriteEntry& sprite) {
      for (int index = 0; index < static_cast<int>(pages.size()); ++index)
        if (index != now && ReadsPixels(sprite, index)) wanted.push_back(index);
    };
    want(made);
    for (const auto& [name, other] : sprites) {
      if (&other == &made || other.failed || !other.made.expired()) continue;
      if (ReadsPixels(other, now)) want(other);
    }
    for (int index : wanted) StartDecode(resources, index);
  }
};

SpriteAtlas::SpriteAtlas(Graphics& graphics, std::string path, std::unique_ptr<Impl> impl)
    : graphics_(graphics), path_(std::move(path)), impl_(std::move(impl)) {
  impl_->graphics = &graphics_;
}

SpriteAtlas::~SpriteAtlas() = default;

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(Graphics& graphics, const std::string& path) {
  const Resources* resources = graphics.GetResources();
  if (!resources) {
    Log::Error("Atlas '{}' cannot be loaded: no packaged resources are set", path);
    return nullptr;
  }
  const std::optional<std::string> text = resources->LoadBytes(path, ResourceKind::Atlas);
  if (!text) {
    Log::Error("Atlas '{}' could not be read", path);
    return nullptr;
  }
  std::string error;
  std::optional<LazyAtlasIndex> index = LazyAtlasIndex::Open(std::move(*text), error);
  if (!index) {
    Log::Error("Atlas '{}' is {}", path, error);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // Pages sit beside the index; resources are addressed without their extension.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  for (AtlasPage& read : index->pages) {
    Page p;
    p.resource = (folder / std::filesystem::path(read.file).replace_extension()).generic_string();
    p.file = std::move(read.file);
    p.set = std::move(read.set);
    impl->pages.push_back(std::move(p));
  }
  while (!index->sprites.empty()) {
    auto node = index->sprites.extract(index->sprites.begin());
    impl->sprites.emplace_hint(impl->sprites.end(), std::move(node.key()),
                               SpriteEntry(std::move(node.mapped())));
  }
  impl->text = std::move(*index);
  return std::unique_ptr<SpriteAtlas>(new SpriteAtlas(graphics, path, std::move(impl)));
}

bool SpriteAtlas::HasSprite(const std::string& name) const {
  return impl_->sprites.contains(name);
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : impl_->sprites) names.push_back(name);
  return names;
}

void SpriteAtlas::ShareBetweenScreens() {
  impl_->shared = true;
}

void SpriteAtlas::DecodeEarly(const std::string& set) {
  bool any = false;
  for (int index = 0; index < static_cast<int>(impl_->pages.size()); ++index) {
    Page& page = impl_->pages[static_cast<std::size_t>(index)];
    if (page.set != set) continue;
    any = true;
    if (!page.texture.expired()) continue;
    // A page still to arrive (the browser fetches parts of the package later) decodes when
    // asked for, instead of failing now.
    const Resources* resources = graphics_.GetResources();
    if (!resources || !resources->Exists(page.resource, ResourceKind::Image)) continue;
    impl_->StartDecode(resources, index);
    page.waitForUse = page.pending.Started();
  }
  if (!any) Log::Warning("Atlas '{}' has no pages of set '{}'", path_, set);
}

void SpriteAtlas::CutSpritesOut() {
  impl_->cutOut = true;
}

void SpriteAtlas::ReleaseUnusedOutside(const std::vector<std::string>& keep) {
  if (!impl_->shared) return;
  for (Page& page : impl_->pages)
    if (page.held && page.held.use_count() == 1 &&
        std::find(keep.begin(), keep.end(), page.set) == keep.end())
      page.held.reset();
}

void SpriteAtlas::ReleaseUnused() {
  // The sprites a screen shows are all asked for while it is built, in one frame.
  if (impl_->cutOut)
    for (Page& page : impl_->pages) page.kept.reset();
  // A screen is built in the frame the one before it closes, so what it draws from is held.
  ReleaseUnusedOutside({});
  if (impl_->startedDecodes == 0) return;
  impl_->startedDecodes = 0;
  for (Page& page : impl_->pages) {
    if (page.pending.Finished() && !page.waitForUse)
      page.pending.Take();
    else if (page.pending.Started())
      ++impl_->startedDecodes;
  }
}

void SpriteAtlas::DecodeInBackground(const std::string& name) {
  const auto it = impl_->sprites.find(name);
  if (it == impl_->sprites.end() || it->second.failed || !it->second.made.expired()) return;
  for (int index = 0; index < static_cast<int>(impl_->pages.size()); ++index)
    if (impl_->ReadsPixels(it->second, index)) impl_->StartDecode(graphics_.GetResources(), index);
}

int SpriteAtlas::DecodeCount() const {
  return impl_->decodes;
}

std::vector<std::string> SpriteAtlas::SetsUp() const {
  std::set<std::string> up;
  for (const Page& page : impl_->pages)
    if (!page.texture.expired()) up.insert(page.set);
  return {up.begin(), up.end()};
}

int SpriteAtlas::LoadedPageCount() const {
  int count = 0;
  for (const Page& page : impl_->pages) count += page.decoded ? 1 : 0;
  return count;
}

SpritePtr SpriteAtlas::GetSprite(const std::string& name) {
  auto it = impl_->sprites.find(name);
  if (it == impl_->sprites.end()) {
    Log::Warning("Atlas '{}' has no sprite '{}'", path_, name);
    return nullptr;
  }
  SpriteEntry& entry = it->second;
  if (entry.failed) return nullptr;
  if (SpritePtr made = entry.made.lock()) return made;

  // A page still to arrive (the browser fetches parts of the package later) fails this request
  // only: the sprite can be asked for again once it is there.
  bool pageAbsent = false;
  auto fail = [&](const std::string& why) {
    if (!pageAbsent || !entry.toldAbsent)
      Log::Warning("Sprite '{}' of atlas '{}' is unavailable: {}", name, path_, why);
    if (pageAbsent)
      entry.toldAbsent = true;
    else
      entry.failed = true;
    return nullptr;
  };
  if (!entry.complete) {
    std::string why;
    std::optional<AtlasSprite> read = impl_->text.ReadSprite(name, entry.index, why);
    if (!read) return fail(why);
    static_cast<AtlasSprite&>(entry) = std::move(*read);
    entry.complete = true;
  }
  auto decode = [&](int index) -> SurfacePtr {
    Page& page = impl_->pages[static_cast<std::size_t>(index)];
    if (page.kept) return std::move(page.kept);
    if (page.failed) return nullptr;
    const Resources* resources = graphics_.GetResources();
    if (!page.pending.Started() &&
        !(resources && resources->Exists(page.resource, ResourceKind::Image))) {
      pageAbsent = true;
      if (!page.toldAbsent)
        Log::Warning("Resource '{}' (image) not found in '{}'", page.resource,
                     resources ? resources->Root().string() : std::string());
      page.toldAbsent = true;
      return nullptr;
    }
    SurfacePtr surface;
    if (page.pending.Started()) {
      surface = page.pending.Take();
      page.waitForUse = false;
    } else {
      impl_->StartCompanions(graphics_.GetResources(), entry, index);
      surface = DecodeImageAsIs(graphics_.GetResources(), page.resource);
    }
    page.decoded = true;
    ++impl_->decodes;
    if (!surface) page.failed = true;
    return surface;
  };
  // After use: the pixels stay only while another sprite still to be made will read them.
  auto keepIfWanted = [&](int index, SurfacePtr surface) {
    if (!surface) return;
    Page& page = impl_->pages[static_cast<std::size_t>(index)];
    for (const auto& [otherName, other] : impl_->sprites) {
      if (&other == &entry || other.failed || !other.made.expired()) continue;
      if (impl_->ReadsPixels(other, index)) {
        page.kept = std::move(surface);
        return;
      }
    }
  };
  // The page as one texture, shared by every sprite drawn from it.
  auto pageTexture = [&](int index, std::string& why) -> TexturePtr {
    Page& page = impl_->pages[static_cast<std::size_t>(index)];
    if (TexturePtr texture = page.texture.lock()) return texture;
    SurfacePtr surface = decode(index);
    if (!surface) {
      why = "page '" + page.file + "' could not be loaded";
      return nullptr;
    }
    TexturePtr texture = graphics_.CreateTexture(surface.get());
    if (!texture) {
      page.failed = true;
      why = "page '" + page.file + "' could not become a texture";
      return nullptr;
    }
    page.texture = texture;
    if (impl_->shared) page.held = texture;
    keepIfWanted(index, std::move(surface));
    return texture;
  };
  auto fits = [](RectI r, const Texture& t) {
    return r.x + r.w <= t.Width() && r.y + r.h <= t.Height();
  };
  // The patched copy drawn over its page's texture; null where the pieces cannot be laid over
  // it exactly (not opaque, another pixel layout), and the copy is then composed.
  auto patchedOver = [&](TexturePtr& drawnOver, std::string& why) -> SpritePatchesPtr {
    TexturePtr page = pageTexture(entry.page, why);
    if (!page || !page->ScalesByOwnCode() || !fits(entry.rect, *page)) return nullptr;
    Uint32 format = 0;
    SDL_QueryTexture(page->Native(), &format, nullptr, nullptr, nullptr);
    std::vector<SpritePatch> pieces;
    for (const Patch& patch : entry.patches) {
      TexturePtr from = pageTexture(patch.page, why);
      Uint32 theirs = 0;
      if (!from || !from->ScalesByOwnCode() || !fits(patch.rect, *from) ||
          SDL_QueryTexture(from->Native(), &theirs, nullptr, nullptr, nullptr) != 0 ||
          theirs != format)
        return nullptr;
      pieces.push_back({std::move(from), patch.rect, patch.dx, patch.dy});
    }
    drawnOver = std::move(page);
    return std::make_shared<const SpritePatches>(std::move(pieces));
  };

  Page& base = impl_->pages[static_cast<std::size_t>(entry.page)];
  TexturePtr texture;
  SpritePatchesPtr patches;
  RectI rect = entry.rect;
  if (entry.patches.empty() && impl_->cutOut) {
    SurfacePtr page = decode(entry.page);
    if (!page) return fail("page '" + base.file + "' could not be loaded");
    if (!Inside(rect, *page)) return fail("its rect lies outside page '" + base.file + "'");
    texture = CutOutOf(graphics_, *page, rect);
    if (!texture) return fail("its piece of page '" + base.file + "' could not become a texture");
    base.kept = std::move(page);  // for the other sprites this frame asks for
    rect = {0, 0, entry.rect.w, entry.rect.h};
  } else if (entry.patches.empty()) {
    std::string why;
    texture = pageTexture(entry.page, why);
    if (!texture) return fail(why);
    if (!fits(rect, *texture)) return fail("its rect lies outside page '" + base.file + "'");
  } else if (std::string why; impl_->DrawsPatchesOver() && (patches = patchedOver(texture, why))) {
    // Drawn as the page's texture with the patches over it: nothing more to make.
  } else {
    // A copy with patches is its own picture: compose it once, on the CPU, then upload it.
    SurfacePtr page = decode(entry.page);
    if (!page) return fail("page '" + base.file + "' could not be loaded");
    if (!Inside(rect, *page)) return fail("its rect lies outside page '" + base.file + "'");
    std::map<int, SurfacePtr> patchPages;
    auto patchSource = [&](const Patch& patch) -> SDL_Surface* {
      if (patch.page == entry.page) return page.get();
      auto found = patchPages.find(patch.page);
      if (found == patchPages.end())
        found = patchPages.emplace(patch.page, decode(patch.page)).first;
      return found->second.get();
    };
    // A whole opaque page with opaque patches: upload the page as it is and write the patches
    // into the texture, instead of composing a full-colour copy first.
    bool direct = rect.x == 0 && rect.y == 0 && rect.w == page->w && rect.h == page->h &&
                  FullyOpaqueFormat(*page);
    for (const Patch& patch : entry.patches) {
      SDL_Surface* source = patchSource(patch);
      direct = direct && source && FullyOpaqueFormat(*source) && Inside(patch.rect, *source);
    }
    if (direct && (texture = graphics_.CreateTexture(page.get()))) {
      Uint32 format = 0;
      SDL_QueryTexture(texture->Native(), &format, nullptr, nullptr, nullptr);
      for (const Patch& patch : entry.patches) {
        SDL_Surface* source = patchSource(patch);
        SurfacePtr piece(SDL_CreateRGBSurfaceWithFormat(0, patch.rect.w, patch.rect.h,
                                                        SDL_BITSPERPIXEL(format), format));
        if (!piece) return fail(SDL_GetError());
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_Rect patchFrom{patch.rect.x, patch.rect.y, patch.rect.w, patch.rect.h};
        SDL_BlitSurface(source, &patchFrom, piece.get(), nullptr);
        SDL_Rect patchTo{patch.dx, patch.dy, patch.rect.w, patch.rect.h};
        if (SDL_UpdateTexture(texture->Native(), &patchTo, piece->pixels, piece->pitch) != 0)
          return fail(SDL_GetError());
      }
    } else {
      SurfacePtr composed(
          SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
      if (!composed) return fail(SDL_GetError());
      SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
      SDL_Rect from{rect.x, rect.y, rect.w, rect.h};
      SDL_BlitSurface(page.get(), &from, composed.get(), nullptr);
      for (const Patch& patch : entry.patches) {
        SDL_Surface* source = patchSource(patch);
        const std::string& file = impl_->pages[static_cast<std::size_t>(patch.page)].file;
        if (!source) return fail("patch page '" + file + "' could not be loaded");
        if (!Inside(patch.rect, *source))
          return fail("a patch rect lies outside page '" + file + "'");
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_Rect patchFrom{patch.rect.x, patch.rect.y, patch.rect.w, patch.rect.h};
        SDL_Rect patchTo{patch.dx, patch.dy, patch.rect.w, patch.rect.h};
        SDL_BlitSurface(source, &patchFrom, composed.get(), &patchTo);
      }
      texture = graphics_.CreateTexture(composed.get());
      if (!texture) return fail("the composed picture could not become a texture");
    }
    for (auto& [index, surface] : patchPages) keepIfWanted(index, std::move(surface));
    keepIfWanted(entry.page, std::move(page));
    rect = {0, 0, entry.rect.w, entry.rect.h};
  }

  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = entry.pivot;
  sprite->pixelsPerUnit = entry.ppu;
  sprite->border = entry.border;
  sprite->patches = std::move(patches);
  entry.made = sprite;
  return sprite;
}

}  // namespace Engine
