#pragma once
// Our atlas format (docs/atlas-format.md): a JSON index naming sprites on image pages. Pages are
// decoded only when a sprite on them is first asked for, so one stage's pictures load alone.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class Graphics;

class SpriteAtlas {
 public:
  // Parses the index; null (with an error naming the fault) when it is missing or malformed.
  static std::unique_ptr<SpriteAtlas> Load(Graphics& graphics, const std::string& path);
  ~SpriteAtlas();

  // Null (with a warning) when the atlas has no sprite of that name or its page is damaged.
  SpritePtr GetSprite(const std::string& name);
  bool HasSprite(const std::string& name) const;
  // For an atlas every screen draws with (the UI art), its pages packed by the screens that
  // show them: a page stays up until a frame is drawn without a sprite made from it, so a
  // screen built as the one before it closes finds it up, and a screen holds only the pages
  // it draws from.
  void ShareBetweenScreens();
  // Starts decoding the pages of `set` ("" for the pages of no set: every page of an atlas
  // without sets) beside the main thread now, where the platform allows (else each decodes when
  // first used), for the first screen; they wait until first used.
  void DecodeEarly(const std::string& set);
  // Lets go now, not at the end of the frame, of the shared pages no sprite uses but those of
  // the sets in `keep`: for a screen that is about to decode large pictures and will draw from
  // `keep`, so what only the screen before it showed is not held beside them.
  void ReleaseUnusedOutside(const std::vector<std::string>& keep);
  // For an atlas whose screens show a few sprites of each page (stage thumbnails): each sprite
  // becomes a texture of its own, cut from its page, and the page's pixels are let go when the
  // frame is drawn, so a page is never held whole for the one sprite a screen shows.
  void CutSpritesOut();
  // Starts decoding the pages sprite `name` is made from, for a sprite that will be asked for
  // soon (nothing for an unknown name or a sprite already made).
  void DecodeInBackground(const std::string& name);
  // Once a frame: lets go of early decodes that have finished without being taken (a page
  // nothing on the screen used), of a cut-out atlas's pages, and of a shared atlas's pages no
  // sprite uses; a page asked for later decodes again.
  void ReleaseUnused();
  std::vector<std::string> SpriteNames() const;
  const std::string& Path() const { return path_; }
  // How many pages have been decoded so far.
  int LoadedPageCount() const;
  // The sets with a page up now, by name ("" for pages of no set).
  std::vector<std::string> SetsUp() const;
  // Page decodes so far, repeats included (a page shared by a picture and its patched copy is
  // decoded once for both).
  int DecodeCount() const;

 private:
  struct Impl;
  SpriteAtlas(Graphics& graphics, std::string path, std::unique_ptr<Impl> impl);
  Graphics& graphics_;
  std::string path_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
