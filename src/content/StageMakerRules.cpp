/*
 * Rules that work only on their arguments, with no files, screen or shared state. Names are built,
 * cleaned or refused; tap areas are converted between pixels, measured from the top left with y
 * down, and units, measured from the centre with y up. The checks on a whole stage work in pixels
 * and return their findings with a text for the designer, leaving the decision to the caller.
 */
#include "content/StageMakerRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace QuarvFindDifference::Common {

std::string HiddenObjSpriteName(std::int32_t storyId, std::int32_t orderInStory,
                                const std::string& objName) {
  return fmt::format("{0}_{1}_{2}", storyId, orderInStory, objName);
}

// Compares whole names, case included. With "a" and "a_2" taken, base "a" gives "a_3"; a taken
// base "a_2" gives "a_2_2", since the suffix is added to the base as it stands.
std::string UniqueName(const std::string& base, const std::vector<std::string>& taken) {
  auto used = [&](const std::string& n) {
    return std::find(taken.begin(), taken.end(), n) != taken.end();
  };
  if (!used(base)) return base;
  for (int k = 2;; ++k)
    if (std::string candidate = fmt::format("{}_{}", base, k); !used(candidate)) return candidate;
}

// Returns at the first problem found. The blank test must stay first: it also catches the empty
// string, on which name.front() below would be undefined.
std::string FileNameProblem(const std::string& name) {
  if (name.find_first_not_of(" \t") == std::string::npos) return "no file name was given";
  // Both separators are refused on every platform, and the colon rules out Windows drive prefixes
  // such as "C:".
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos)
    return fmt::format("'{}' is a path; give only a file name", name);
  if (name == "." || name == ".." || name.front() == '.')
    return fmt::format("'{}' is not a plain file name", name);
  // Read as unsigned, because bytes of UTF-8 letters can be negative as plain char and would then
  // pass for control characters.
  for (unsigned char c : name)
    if (c < 0x20) return "the name holds a control character";
  return {};
}

bool IsPackagePictureName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Works in steps: drop the extension, lower the case, turn each run of other characters into one
// '_', trim, shorten, and prefix a leading digit. "2 Cats!.jpg" becomes "2_cats_", then "2_cats",
// then "picture_2_cats". A name without ASCII letters or digits gives an empty string, which
// IsPackagePictureName refuses.
std::string PictureNameFromFile(const std::string& fileName) {
  std::string stem = fileName;
  // Only the last extension goes, and a dot in first place is not taken for one: ".png" gives
  // "png".
  if (const auto dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0)
    stem.resize(dot);
  std::string out;
  for (unsigned char c : stem) {
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (keep)
      out += static_cast<char>(c);
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  // With the eight characters of "picture_" added afterwards, the result is at most 56 long,
  // within the 64 that IsPackagePictureName allows.
  if (out.size() > 48) out.resize(48);
  if (!out.empty() && out.front() >= '0' && out.front() <= '9') out = "picture_" + out;
  return out;
}

// Turns a centre with y up into a top-left corner with y down. In a 1000 x 800 picture, centre (1,
// 2) with size 1 x 0.8 has its middle at pixel (600, 200), so the result is 550, 160, 100 x 80.
// ToUnits takes that back to the same units.
PixelRect ToPixels(const UnitRect& area, int pictureWidth, int pictureHeight) {
  const double cx = area.x * kPixelsPerUnit + pictureWidth / 2.0;
  const double cy = pictureHeight / 2.0 - area.y * kPixelsPerUnit;
  // A negative size is read as the same area mirrored, so the rectangle never gets a negative
  // side.
  const double w = std::fabs(area.w) * kPixelsPerUnit, h = std::fabs(area.h) * kPixelsPerUnit;
  return {static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(cy - h / 2)),
          static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

UnitRect ToUnits(const PixelRect& area, int pictureWidth, int pictureHeight) {
  // An odd pixel size puts the centre on half a pixel, which is 0.005 units; three decimals keep
  // that, so rounding does not shift the area.
  auto round3 = [](double v) { return static_cast<float>(std::round(v * 1000) / 1000); };
  return {round3((area.x + area.w / 2.0 - pictureWidth / 2.0) / kPixelsPerUnit),
          round3((pictureHeight / 2.0 - area.y - area.h / 2.0) / kPixelsPerUnit),
          round3(area.w / static_cast<double>(kPixelsPerUnit)),
          round3(area.h / static_cast<double>(kPixelsPerUnit))};
}

std::vector<MakerProblem> CheckBeforeSave(const std::vector<MakerDifference>& differences,
                                          int pictureWidth, int pictureHeight,
                                          const std::function<bool(const PixelRect&)>& hasChange,
                                          float largestShare) {
  std::vector<MakerProblem> problems;
  const PixelRect picture{0, 0, pictureWidth, pictureHeight};
  const int smallest = static_cast<int>(std::lround(kSmallestTapAreaUnits * kPixelsPerUnit));
  for (std::size_t i = 0; i < differences.size(); ++i) {
    const MakerDifference& d = differences[i];
    // Looking only at earlier entries reports each overlapping pair once, under the later name.
    for (std::size_t j = 0; j < i; ++j)
      if (d.area.Intersects(differences[j].area))
        problems.push_back(
            {d.name, "overlap", fmt::format("{} overlaps {}", d.name, differences[j].name)});
    // Clipping to the picture changes the rectangle exactly when some of it lies outside.
    if (d.area.Intersect(picture) != d.area)
      problems.push_back(
          {d.name, "outside", fmt::format("{} reaches outside the picture", d.name)});
    if (d.area.w < smallest || d.area.h < smallest)
      problems.push_back({d.name, "too_small",
                          fmt::format("{} is {} x {} px, smaller than the game's {} x {}", d.name,
                                      d.area.w, d.area.h, smallest, smallest)});
    // Computed in double so that large areas cannot overflow an int. A 200 x 100 area in a 1000 x
    // 800 picture has a share of 0.025.
    const double share = static_cast<double>(d.area.w) * d.area.h /
                         (static_cast<double>(pictureWidth) * pictureHeight);
    // A limit of zero or less switches this check off.
    if (largestShare > 0 && share > largestShare)
      problems.push_back({d.name, "too_large",
                          fmt::format("{} covers {:.0f}% of the picture (one difference may cover "
                                      "{:.1f}% at most)",
                                      d.name, share * 100, largestShare * 100)});
    // The callback gets the clipped area, so it is not asked about pixels beyond the picture.
    if (hasChange && !hasChange(d.area.Intersect(picture)))
      problems.push_back({d.name, "no_change", fmt::format("{} covers no visible change", d.name)});
  }
  return problems;
}

PictureNameClash FindPictureNameClash(const std::string& pictureName, const StagePlace& place,
                                      const std::vector<StagePlace>& catalogue,
                                      const std::vector<StagePlace>& designers) {
  if (pictureName.empty()) return {};
  auto sameStage = [](const StagePlace& a, const StagePlace& b) {
    return a.story == b.story && a.order == b.order;
  };
  // A row at the stage's own place does not count, so saving a stage again under its present name
  // is no clash.
  auto other = [&](const StagePlace& row) {
    return row.picture == pictureName && !sameStage(row, place);
  };
  // The designer's own stages first: their message says how to reach them.
  for (const StagePlace& row : designers)
    if (other(row))
      return {PictureNameClash::Kind::Designers, row,
              fmt::format("The picture name {} is taken by your stage {}_{}: open {}_{} to change "
                          "it, or give this stage another picture name (type it under Picture, "
                          "then find the differences again).",
                          pictureName, row.story, row.order, row.story, row.order)};
  for (const StagePlace& row : catalogue)
    if (other(row))
      return {PictureNameClash::Kind::Packaged, row,
              fmt::format("The picture name {} is taken by stage {}_{} of the game: give this "
                          "stage another picture name (type it under Picture, then find the "
                          "differences again).",
                          pictureName, row.story, row.order)};
  return {};
}

}  // namespace QuarvFindDifference::Common
