#pragma once
// Shared by the generator checks: a scratch folder per test, readers for the atlas index,
// PNG pages and Ogg Vorbis clips.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <nlohmann/json.hpp>

namespace StageGenAssetsTest {

// A fresh folder under the system's temp folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

nlohmann::json ReadJson(const std::filesystem::path& file);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
// Null when the file is missing or not a PNG.
Surface LoadPng(const std::filesystem::path& file);

struct Rect {
  int x, y, w, h;
};
struct SpriteEntry {
  int page;
  Rect rect;
  std::vector<int> border;  // empty when not sliced
  double pivotX, pivotY;
};
// An atlas as written: its index and its decoded pages.
struct LoadedAtlas {
  nlohmann::json index;
  std::vector<Surface> pages;
  std::map<std::string, SpriteEntry> sprites;
};
LoadedAtlas LoadAtlas(const std::filesystem::path& atlasPathWithoutExtension);

// ARGB of a pixel, colour premultiplied as cairo keeps it.
std::uint32_t PixelAt(cairo_surface_t* page, int x, int y);

struct DecodedSound {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<std::vector<float>> samples;  // per channel
  std::size_t Frames() const { return samples.empty() ? 0 : samples[0].size(); }
  double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0.0; }
};
DecodedSound DecodeOgg(const std::filesystem::path& file);

// Every regular file below `root`, relative to it, sorted.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& root);

}  // namespace StageGenAssetsTest
