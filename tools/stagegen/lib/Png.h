#pragma once
// PNG files through libpng: palette pictures (what the package ships) and plain RGB ones, plus a
// reader that expands anything to opaque RGB for the checks.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace StageGen {

// indices: width*height palette indices; palette: 0xRRGGBB entries (at most 256).
bool WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                     const std::vector<uint8_t>& indices, const std::vector<uint32_t>& palette,
                     std::string& error);
bool WriteRgbPng(const std::filesystem::path& file, const Image& image, std::string& error);
bool ReadPng(const std::filesystem::path& file, Image& out, std::string& error);

}  // namespace StageGen
