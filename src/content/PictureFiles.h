#pragma once
// Reading a designer's picture (PNG or JPEG, any size) into memory and writing pictures as PNG,
// through SDL_image. Failures come back as a message naming the file.
#include <filesystem>
#include <string>

#include "content/DifferenceFinder.h"

namespace QuarvFindDifference::Common {

bool ReadPictureFile(const std::filesystem::path& file, PicturePixels& out, std::string& error);
bool WritePngFile(const std::filesystem::path& file, const PicturePixels& picture,
                  std::string& error);
// A copy of `area` of the picture (inside it).
PicturePixels CropPicture(const PicturePixels& picture, const PixelRect& area);
// A thumbnail of exactly w x h: the middle of the picture at that aspect, box-filtered.
PicturePixels Thumbnail(const PicturePixels& picture, int w, int h);

}  // namespace QuarvFindDifference::Common
