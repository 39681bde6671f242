/*
 * Helpers that read generated assets back with general-purpose libraries, so tests can inspect
 * them as plain data. LoadAtlas combines the JSON and PNG readers into an index, decoded pages and
 * a sprite table. Input that cannot be opened or decoded mostly shows up in the result, as a null
 * surface, a discarded JSON value or ok left false, and callers have to look for it.
 */
#include "AssetTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <vorbis/vorbisfile.h>

namespace StageGenAssetsTest {

ScratchDir::ScratchDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "stagegen_assets_XXXXXX").string();
  // mkdtemp overwrites the six X characters in place and creates the folder, so it needs a
  // writable buffer. On failure path_ stays empty and the destructor has nothing to delete.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions turned off, bad or missing input gives a discarded value, for which
  // is_object() is false.
  return nlohmann::json::parse(in, nullptr, false);
}

Surface LoadPng(const std::filesystem::path& file) {
  Surface s(cairo_image_surface_create_from_png(file.string().c_str()));
  // Cairo returns an error surface rather than null, so the status has to be checked. The smart
  // pointer releases that surface on this return.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(s.get());
  return s;
}

LoadedAtlas LoadAtlas(const std::filesystem::path& atlasPath) {
  LoadedAtlas atlas;
  // The suffix is appended to the path, so callers pass it without an extension.
  atlas.index = ReadJson(atlasPath.string() + ".atlas");
  if (!atlas.index.is_object()) return atlas;
  const nlohmann::json pages = atlas.index.value("pages", nlohmann::json::array());
  for (const auto& page : pages) {
    // Page names are relative to the index's folder. An unreadable page is stored as null, which
    // keeps the sprites' page numbers in step with this list.
    atlas.pages.push_back(LoadPng(atlasPath.parent_path() / page.get<std::string>()));
  }
  // Kept in a named variable because items() refers to the object it iterates, and value() returns
  // a temporary.
  const nlohmann::json sprites = atlas.index.value("sprites", nlohmann::json::object());
  for (const auto& [name, s] : sprites.items()) {
    SpriteEntry e{};
    e.page = s.at("page").get<int>();
    const auto& r = s.at("rect");
    e.rect = {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
    if (s.contains("border")) e.border = s.at("border").get<std::vector<int>>();
    // A sprite without a pivot gets its centre.
    const auto pivot = s.value("pivot", std::vector<double>{0.5, 0.5});
    e.pivotX = pivot.at(0);
    e.pivotY = pivot.at(1);
    atlas.sprites[name] = e;
  }
  return atlas;
}

std::uint32_t PixelAt(cairo_surface_t* page, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  // Each pixel takes four bytes, and x and y must lie inside the page because nothing checks them.
  std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  // The top byte of RGB24 is undefined, so it is set to full alpha to compare like ARGB.
  if (cairo_image_surface_get_format(page) == CAIRO_FORMAT_RGB24) v |= 0xff000000u;
  return v;
}

DecodedSound DecodeOgg(const std::filesystem::path& file) {
  DecodedSound sound;
  OggVorbis_File vf;
  if (ov_fopen(file.string().c_str(), &vf) != 0) return sound;
  const vorbis_info* info = ov_info(&vf, -1);
  sound.channels = info->channels;
  sound.rate = info->rate;
  sound.samples.resize(static_cast<std::size_t>(info->channels));
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // Returns the number of frames decoded, at most 4096, then 0 at the end or a negative value on
    // error. The buffers behind pcm belong to the decoder, so the samples are copied out before
    // the next call.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // After a decoding error the samples read so far are returned, but ok stays false.
    if (n < 0) {
      ov_clear(&vf);
      return sound;
    }
    if (n == 0) break;
    for (int c = 0; c < sound.channels; ++c) {
      sound.samples[static_cast<std::size_t>(c)].insert(
          sound.samples[static_cast<std::size_t>(c)].end(), pcm[c], pcm[c] + n);
    }
  }
  ov_clear(&vf);
  sound.ok = true;
  return sound;
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root));
  }
  // Directory iteration has no fixed order, so sorting makes two listings comparable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace StageGenAssetsTest
