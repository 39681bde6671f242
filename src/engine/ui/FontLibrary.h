#pragma once
// The TrueType faces texts are drawn with, opened on demand and set to each pixel size asked for.
// The regular and bold faces come from the packaged resources' Fonts/ folder (the first regular and
// the first bold face there, by name); without one, from DejaVu Sans as installed by Debian's
// fonts-dejavu-core; without a bold face, the regular one is emboldened.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/World.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class FontLibrary final : public WorldService {
 public:
  explicit FontLibrary(World& world);
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static FontLibrary& Of(World& world) { return world.Service<FontLibrary>(); }

  // Uses these files instead of the ones found on first use. False, with an error logged, when
  // the regular file cannot be read; an unreadable bold file falls back to emboldening.
  bool SetFontFiles(const std::string& regularPath, const std::string& boldPath = {});
  // Whether any face could be found (looked up on first use).
  bool HasFont();
  const std::string& RegularPath();
  const std::string& BoldPath();

  // The face at that pixel size, or null when there is no font at all.
  TTF_Font* Font(int pixelSize, bool bold);

  float Width(std::string_view utf8, int pixelSize, bool bold);
  float Ascent(int pixelSize, bool bold);
  float Descent(int pixelSize, bool bold);
  float LineHeight(int pixelSize, bool bold);
  // White glyphs on transparent, to be tinted when drawn; null on failure. The caller frees it.
  SDL_Surface* Render(std::string_view utf8, int pixelSize, bool bold);

  // The sprite atlas (resource path) of <sprite> tags in texts that name none.
  std::string defaultSpriteAtlas;

  // Where Debian's fonts-dejavu-core puts its faces.
  static constexpr const char* kDejaVuRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

 private:
  struct Face {
    std::string path;
    std::string bytes;  // TTF_OpenFontRW reads glyphs from memory lazily, so it must stay
  };
  void Discover();
  static std::unique_ptr<Face> Read(const std::string& path);
  static TTF_Font* Open(const Face& face, int pixelSize);
  // The regular face cannot be opened: takes the next face that reads (the bold one, then the
  // system's), with a warning. False when none is left.
  bool FallBackFromRegular();
  void CloseAll();

  World& world_;
  bool discovered_ = false;
  bool warned_ = false;
  std::unique_ptr<Face> regular_;
  std::unique_ptr<Face> bold_;
  std::set<std::string> triedFallbacks_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    bool tried = false;  // a face that cannot be opened is not tried again
  };
  // One open font per face (regular, bold), set to each size as it is asked for.
  std::map<bool, OpenFont> fonts_;
};

}  // namespace Engine
