/*
 * Loads font files whole into memory, opens at most one SDL_ttf font for regular and one for bold
 * text, and measures and rasterises UTF-8 strings with them. Measuring and drawing go through
 * Font, which triggers the one-time search for files and then resizes, opens or replaces a font as
 * needed. An open font reads from the bytes of its face, so fonts must be closed before the face
 * behind them is dropped. A font pointer handed out is good only until the next call, which may
 * resize or close it.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {

// The path getters return references, so the no-face case needs a string that outlives the call.
const std::string kNoPath;

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Case is ignored. "Foo-ExtraBold" counts as bold; "Foo-SemiBold" does not, so it competes for the
// regular face instead.
bool IsBoldName(const std::string& stem) {
  const std::string l = Lower(stem);
  return l.find("bold") != std::string::npos && l.find("semibold") == std::string::npos;
}

// The regular and bold faces of a packaged Fonts/ folder, by file name.
std::pair<std::string, std::string> PickFaces(const std::filesystem::path& folder) {
  // With an error code, a missing folder gives an empty loop rather than an exception, and both
  // names come back empty.
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string ext = Lower(entry.path().extension().string());
    if (entry.is_regular_file(ec) && (ext == ".ttf" || ext == ".otf"))
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the choice the same on every run.
  std::sort(files.begin(), files.end());
  std::string regular, bold;
  for (const auto& f : files) {
    const std::string stem = f.stem().string();
    const std::string l = Lower(stem);
    if (IsBoldName(stem)) {
      if (bold.empty()) bold = f.string();
    } else if (l.find("light") == std::string::npos && l.find("italic") == std::string::npos &&
               l.find("oblique") == std::string::npos) {
      // A face named Regular beats one that merely sorts first.
      if (regular.empty() || l.find("regular") != std::string::npos) regular = f.string();
    }
  }
  // When only light, slanted or bold files exist, the first one still serves as regular, so any
  // font in the folder is enough to draw text.
  if (regular.empty() && !files.empty()) regular = files.front().string();
  return {regular, bold};
}

}  // namespace

FontLibrary::FontLibrary(World& world) : world_(world) {
  if (TTF_Init() != 0) Log::Error("The font library could not start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  CloseAll();
  TTF_Quit();
}

// Also forgets remembered failures, so the next Font call for either weight opens again from the
// current faces.
void FontLibrary::CloseAll() {
  for (auto& [bold, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  fonts_.clear();
}

// Null when the file cannot be opened, is empty, has no known size (SDL reports a negative one) or
// reads short, so a Face that exists holds its complete file.
std::unique_ptr<FontLibrary::Face> FontLibrary::Read(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  const Sint64 size = SDL_RWsize(rw);
  auto face = std::make_unique<Face>();
  face->path = path;
  if (size > 0) {
    face->bytes.resize(static_cast<std::size_t>(size));
    if (SDL_RWread(rw, face->bytes.data(), 1, face->bytes.size()) != face->bytes.size())
      face.reset();
  } else {
    face.reset();
  }
  SDL_RWclose(rw);
  return face;
}

// The stream points into face.bytes without copying, so the face must outlive the font. The
// argument 1 hands the stream to SDL_ttf, which closes it even when opening fails.
TTF_Font* FontLibrary::Open(const Face& face, int pixelSize) {
  SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  // Drawn unhinted, as phones draw text: the font's hinting programs ran for every size opened
  // and took a tenth of the first frame, for no difference a player sees at these sizes.
  if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

bool FontLibrary::FallBackFromRegular() {
  std::unique_ptr<Face> next;
  if (bold_) {
    // Moving leaves bold_ null, so later bold requests embolden whatever face is now regular.
    next = std::move(bold_);
  } else {
    for (const char* system : {kDejaVuRegular, kDejaVuBold}) {
      // Skipping the current path and those already tried guarantees that the retry loop in Font
      // runs out of candidates and ends.
      if (system == regular_->path || triedFallbacks_.contains(system)) continue;
      triedFallbacks_.insert(system);
      if ((next = Read(system))) break;
    }
  }
  if (!next) return false;
  Log::Warning("The font '{}' cannot be opened ({}); using '{}' instead", regular_->path,
               TTF_GetError(), next->path);
  // Fonts opened from the old face so far (none, or failures) are dropped with it.
  CloseAll();
  regular_ = std::move(next);
  return true;
}

bool FontLibrary::SetFontFiles(const std::string& regularPath, const std::string& boldPath) {
  // Both files are read before any member changes, so a bad regular file leaves the current fonts
  // in use.
  auto regular = Read(regularPath);
  if (!regular) {
    Log::Error("The font file '{}' could not be read", regularPath);
    return false;
  }
  std::unique_ptr<Face> bold;
  if (!boldPath.empty()) {
    bold = Read(boldPath);
    if (!bold)
      Log::Warning("The bold font file '{}' could not be read; emboldening instead", boldPath);
  }
  CloseAll();
  regular_ = std::move(regular);
  bold_ = std::move(bold);
  // New files start with a clean slate: system fallbacks may be tried again and a failure is
  // logged again. Setting discovered_ below keeps Discover from replacing these faces.
  triedFallbacks_.clear();
  warned_ = false;
  discovered_ = true;
  return true;
}

void FontLibrary::Discover() {
  if (discovered_) return;
  // Set before searching, so a failed search is not repeated for every text; afterwards only
  // SetFontFiles can supply a face.
  discovered_ = true;
  std::string regular, bold;
  if (const Graphics* g = world_.FindService<Graphics>(); g && g->GetResources()) {
    std::tie(regular, bold) = PickFaces(g->GetResources()->Root() / "Fonts");
  }
  if (regular.empty()) {
    regular = kDejaVuRegular;
    bold = kDejaVuBold;
  }
  regular_ = Read(regular);
  // An unreadable bold file just leaves bold_ null, and Font then emboldens the regular face.
  if (!bold.empty()) bold_ = Read(bold);
  if (!regular_)
    Log::Error(
        "No font could be read (tried '{}'): texts will not be drawn. Put a TrueType font in "
        "the resources' Fonts folder or install fonts-dejavu-core",
        regular);
}

bool FontLibrary::HasFont() {
  Discover();
  return regular_ != nullptr;
}

const std::string& FontLibrary::RegularPath() {
  Discover();
  return regular_ ? regular_->path : kNoPath;
}

const std::string& FontLibrary::BoldPath() {
  Discover();
  return bold_ ? bold_->path : kNoPath;
}

// Looks for an already open font of this weight first, and only opens one when there is none or
// when resizing it fails. The result, even a null one, is stored under the weight.
TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
  Discover();
  if (!regular_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 2048);
  // Callers use the font within the one call that asked for it, so one font per face can be
  // set to each size in turn: a font opened per size kept a face and a glyph cache of its own
  // for every size a screen's texts use (a megabyte for the game screen).
  if (auto it = fonts_.find(bold); it != fonts_.end() && it->second.tried) {
    OpenFont& open = it->second;
    // A null font here is a remembered failure, returned at once without touching the file data
    // again.
    if (!open.font || open.pixelSize == pixelSize) return open.font;
    if (TTF_SetFontSize(open.font, pixelSize) == 0) {
      open.pixelSize = pixelSize;
      return open.font;
    }
    // The font would not take the new size, so it is discarded and a fresh one is opened from the
    // same bytes below.
    TTF_CloseFont(open.font);
    fonts_.erase(it);
  }
  TTF_Font* font = nullptr;
  bool embolden = bold && !bold_;
  if (bold && bold_) {
    font = Open(*bold_, pixelSize);
    if (!font) {
      // A damaged bold face must not blank every bold text: the regular one stands in.
      Log::Warning("The bold font '{}' cannot be opened ({}); bold texts use the regular font",
                   bold_->path, TTF_GetError());
      // Nothing open reads these bytes, since the open just failed and no bold entry exists at
      // this point. Dropping the face also makes BoldPath return an empty string from now on.
      bold_.reset();
      embolden = true;
    }
  }
  if (!font) {
    // Each successful fallback replaces regular_, so the open is repeated with the new face until
    // one works or none is left.
    font = Open(*regular_, pixelSize);
    while (!font && FallBackFromRegular()) font = Open(*regular_, pixelSize);
    if (font && embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  if (!font) {
    if (!warned_)
      Log::Error("The font '{}' could not be opened: {}", regular_->path, TTF_GetError());
    warned_ = true;
  }
  fonts_[bold] = {font, pixelSize, true};
  return font;
}

// Without a usable font the width is estimated at 0.55 of the size per byte: 4 bytes at size 20
// give 44. Bytes are counted, not characters, so a two-byte letter counts twice.
float FontLibrary::Width(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty()) return 0;
  TTF_Font* font = Font(pixelSize, bold);
  // A string_view need not end in a zero byte, which SDL_ttf relies on, so the text is copied.
  const std::string text(utf8);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
    return 0.55f * static_cast<float>(pixelSize) * static_cast<float>(text.size());
  return static_cast<float>(w);
}

// The no-font ratios of the three metrics keep layout going: at size 20 the ascent is 16, the
// descent 4 and the line height 24.
float FontLibrary::Ascent(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font ? static_cast<float>(TTF_FontAscent(font)) : 0.8f * static_cast<float>(pixelSize);
}

float FontLibrary::Descent(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  // SDL_ttf gives the descent as a negative offset below the baseline; callers here get a positive
  // distance.
  return font ? static_cast<float>(-TTF_FontDescent(font)) : 0.2f * static_cast<float>(pixelSize);
}

float FontLibrary::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * static_cast<float>(pixelSize);
}

SDL_Surface* FontLibrary::Render(std::string_view utf8, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  // Empty text returns null just as a failure does, so callers must expect null in normal use.
  if (!font || utf8.empty()) return nullptr;
  const std::string text(utf8);
  return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace Engine
