#include "StageBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "Checks.h"
#include "Fairness.h"
#include "Png.h"
#include "Quantize.h"
#include "Themes.h"

namespace StageGen {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kBaseColours = 216;  // the rest of the 256 entries is kept for what the edits add

// Three decimals of a world unit are a tenth of a pixel at 100 pixels per unit.
double Round3(double v) {
  return std::round(v * 1000) / 1000;
}

bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  // A failed open leaves the stream in a failed state and the insertion does nothing, so one check
  // covers opening and writing.
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::string SpriteName(const StagePlan& plan, const std::string& object,
                       std::map<std::string, int>& seen) {
  std::string name = std::to_string(plan.storyId) + "_" + std::to_string(plan.order) + "_" + object;
  // Story 1, order 3 gives 1_3_tree for the first tree and 1_3_tree_2 for the second; the names
  // become keys of the sprite map, where equal ones would overwrite each other.
  const int n = ++seen[name];
  if (n > 1) name += "_" + std::to_string(n);
  return name;
}

// Layouts tried for one stage before it is given up.
constexpr uint64_t kLayoutTries = 8;

struct Attempt {
  StagePictures pics;
  std::vector<uint8_t> idx1, idx2;
  std::vector<uint32_t> basePalette, combined;
  std::vector<DifferenceFigures> figures;
  Image thumbnail;
  int width = 0, height = 0;
  double ease = 0;
};

// The palette can, rarely, merge an edited colour back into the original; such a set of
// differences is drawn again with another seed. So is a set whose ease strays from the story's
// curve; when no attempt lands inside the band, the fair one closest to the curve is kept. None
// when the scene yields no fair set at all (`error` says why).
std::optional<Attempt> FairestAttempt(const Scene& scene, const StagePlan& plan,
                                      std::string& error) {
  error.clear();
  std::optional<Attempt> best;
  const double target = TargetEase(plan.difficulty);
  auto distance = [&](double ease) { return std::fabs(std::log(std::max(ease, 1e-3) / target)); };
  for (uint64_t attempt = 0; attempt < 12; ++attempt) {
    Attempt a;
    StagePictures& pics = a.pics;
    if (!MakeDifferences(scene, plan.differences, plan.difficulty,
                         plan.seed ^ (0x5eedULL + attempt * 104729), pics, error))
      break;
    PaletteMapper base(BuildPalette(CountColours(pics.p1), kBaseColours));
    a.basePalette = base.Palette();
    a.idx1.assign(pics.p1.px.size(), 0);
    for (size_t i = 0; i < a.idx1.size(); ++i) a.idx1[i] = base.Index(pics.p1.px[i]);
    std::vector<uint8_t> changed(pics.p1.px.size());
    for (size_t i = 0; i < changed.size(); ++i) changed[i] = pics.p1.px[i] != pics.p2.px[i];
    a.combined = a.basePalette;
    for (uint32_t c :
         BuildPalette(CountColours(pics.p2, &changed), 256 - static_cast<int>(a.combined.size())))
      if (std::find(a.combined.begin(), a.combined.end(), c) == a.combined.end())
        a.combined.push_back(c);
    PaletteMapper second(a.combined);
    a.idx2 = a.idx1;
    for (size_t i = 0; i < a.idx2.size(); ++i)
      if (changed[i]) a.idx2[i] = second.Index(pics.p2.px[i]);
    // Once indexed, the full-colour copies serve only the thumbnail: they go before the decoded
    // copies are made, so making a stage on the device holds one pair of pictures at a time.
    a.thumbnail = pics.p1.Downscale(kThumbWidth, kThumbHeight);
    a.width = pics.p1.width;
    a.height = pics.p1.height;
    pics.p1 = Image();
    pics.p2 = Image();
    std::vector<uint8_t>().swap(changed);
    // Decoded copies, as the game will see them.
    Image q1(a.width, a.height), q2(a.width, a.height);
    for (size_t i = 0; i < a.idx1.size(); ++i) {
      q1.px[i] = 0xff000000u | a.combined[a.idx1[i]];
      q2.px[i] = 0xff000000u | a.combined[a.idx2[i]];
    }
    const Visibility vis = VisibilityFor(plan.difficulty);
    bool fair = true;
    for (Difference& df : pics.diffs) {
      MeasureChange(q1, q2, df.region, df.changed, df.visiblePixels, df.meanDeltaE);
      if (df.changed.Empty() || df.visiblePixels < vis.minPixels || df.meanDeltaE < vis.minDeltaE)
        fair = false;
      a.figures.push_back(MeasureDifference(q1, q2, df.region));
      if (!UnfairReason(a.figures.back(), plan.difficulty).empty()) fair = false;
    }
    if (!fair) continue;
    a.ease = StageEase(a.figures);
    const bool inBand = a.ease <= target * kEaseBand && a.ease >= target / kEaseBand;
    if (!best || distance(a.ease) < distance(best->ease)) best = std::move(a);
    if (inBand) break;
  }
  // An attempt that stands clears what a later failed one said: its stage is made, and the
  // package must not read that message as a failure.
  if (best) error.clear();
  if (!best && error.empty()) error = "the differences keep fading in the palette";
  return best;
}

}  // namespace

int LayoutFor(const std::string& pictureName) {
  // The stages of a theme take its layouts in turn, so a theme's first stages already show them
  // all; the number after the last underscore counts a theme's stages from 1.
  const size_t u = pictureName.rfind('_');
  if (u == std::string::npos || u + 1 >= pictureName.size()) return -1;
  int n = 0;
  for (size_t i = u + 1; i < pictureName.size(); ++i) {
    if (pictureName[i] < '0' || pictureName[i] > '9') return -1;
    n = std::min(n * 10 + (pictureName[i] - '0'), 1000000);
  }
  return std::max(0, n - 1);
}

double ToWorldX(double px) {
  return (px - kPictureWidth / 2.0) / kPixelsPerUnit;
}
// The y axis turns over here: row 0 becomes 3.6 and row 720 becomes -3.6.
double ToWorldY(double py) {
  return (kPictureHeight / 2.0 - py) / kPixelsPerUnit;
}

json PictureDataJson(const StageResult& r) {
  // Starting from an explicit array makes an empty list come out as [] rather than null.
  json hidden = json::array();
  for (size_t i = 0; i < r.diffs.size(); ++i) {
    const RectI& t = r.diffs[i].tap;
    hidden.push_back({{"x", Round3(ToWorldX(t.x + t.w / 2.0))},
                      {"y", Round3(ToWorldY(t.y + t.h / 2.0))},
                      {"scale_x", Round3(t.w / static_cast<double>(kPixelsPerUnit))},
                      {"scale_y", Round3(t.h / static_cast<double>(kPixelsPerUnit))},
                      {"sprite_name", r.spriteNames[i]}});
  }
  const int n = static_cast<int>(r.diffs.size());
  // Five differences give star scores of 3, 4 and 5; the max keeps the lower ones from going
  // negative when there are fewer than two.
  return {{"story_id", r.plan.storyId},
          {"order_in_story", r.plan.order},
          {"picture_name", r.plan.pictureName},
          {"max_zoom", 2.0},
          {"hiddenObjects", hidden},
          {"score_for_stars", {std::max(0, n - 2), std::max(0, n - 1), n}}};
}

bool BuildStage(const StagePlan& plan, const fs::path& resourcesDir, StageResult& out,
                std::string& error, uint64_t firstLayout) {
  const ThemeInfo* theme = FindTheme(plan.theme);
  if (!theme) {
    error = "unknown theme " + plan.theme;
    return false;
  }
  std::optional<Attempt> best;
  // A layout too sparse for thirty objects is redrawn with the next seed, and so is one on which
  // no fair set of differences can be found (a long story asks for many layouts of each theme,
  // and now and then one has too few objects of a size the stage's difficulty wants).
  Scene scene;
  bool laidOut = false;
  for (uint64_t tweak = firstLayout; tweak < firstLayout + kLayoutTries && !best; ++tweak) {
    scene = BuildScene(*theme, plan.seed + tweak * 7919, kPictureWidth, kPictureHeight,
                       LayoutFor(plan.pictureName));
    if (CountVisibleObjects(scene) < 30) continue;
    laidOut = true;
    best = FairestAttempt(scene, plan, error);
    out.layout = tweak;
  }
  out.plan = plan;
  out.objects = CountVisibleObjects(scene);
  if (!laidOut) {
    error = plan.pictureName + ": only " + std::to_string(out.objects) + " objects";
    return false;
  }
  if (!best) {
    error = plan.pictureName + ": " + error;
    return false;
  }
  StagePictures& pics = best->pics;
  const std::vector<uint8_t>& idx1 = best->idx1;
  const std::vector<uint8_t>& idx2 = best->idx2;
  const std::vector<uint32_t>& basePalette = best->basePalette;
  const std::vector<uint32_t>& combined = best->combined;
  std::vector<std::pair<int, int>> sizes;
  for (const Difference& df : pics.diffs) sizes.push_back({df.changed.w, df.changed.h});
  out.ease = best->ease;
  out.figures = best->figures;
  Image decoded(kPictureWidth, kPictureHeight);
  for (size_t i = 0; i < idx1.size(); ++i) decoded.px[i] = 0xff000000u | basePalette[idx1[i]];
  out.signature = Signature(decoded);
  int patchH = 0;
  const int patchW = std::max(256, std::max_element(sizes.begin(), sizes.end())->first);
  const auto at = PackShelves(sizes, patchW, 2, patchH);
  std::vector<uint8_t> patchIdx(static_cast<size_t>(patchW) * patchH, idx1[0]);
  for (size_t k = 0; k < pics.diffs.size(); ++k) {
    const RectI& r = pics.diffs[k].changed;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x)
        patchIdx[static_cast<size_t>(at[k].second + y) * patchW + at[k].first + x] =
            idx2[static_cast<size_t>(r.y + y) * best->width + r.x + x];
  }

  out.diffs = pics.diffs;
  std::map<std::string, int> seen;
  for (const Difference& df : out.diffs)
    out.spriteNames.push_back(SpriteName(plan, df.objectName, seen));
  const std::string stageAtlas = StageAtlasName(plan.storyId, plan.pictureName);
  out.pageBase = stageAtlas + "_a.png";
  out.pagePatches = stageAtlas + "_b.png";
  AtlasSprite p1;
  p1.page = 0;
  p1.rect = {0, 0, kPictureWidth, kPictureHeight};
  AtlasSprite p2 = p1;
  for (size_t k = 0; k < out.diffs.size(); ++k) {
    const RectI& r = out.diffs[k].changed;
    p2.patches.push_back({1, {at[k].first, at[k].second, r.w, r.h}, r.x, r.y});
    AtlasSprite d;
    d.page = 1;
    d.rect = {at[k].first, at[k].second, r.w, r.h};
    out.sprites[out.spriteNames[k]] = d;
  }
  out.sprites[plan.pictureName + "_P1"] = p1;
  out.sprites[plan.pictureName + "_P2"] = p2;

  const fs::path images = resourcesDir / "StageImages";
  const fs::path data = resourcesDir / "StageData";
  if (!WriteIndexedPng(images / out.pageBase, kPictureWidth, kPictureHeight, idx1, basePalette,
                       error) ||
      !WriteIndexedPng(images / out.pagePatches, patchW, patchH, patchIdx, combined, error))
    return false;
  out.pictureData = PictureDataJson(out);
  const fs::path jsonFile = data / (plan.pictureName + "_Data.json");
  if (!WriteText(jsonFile, out.pictureData.dump(2) + "\n", error)) return false;
  out.bytes = fs::file_size(images / out.pageBase) + fs::file_size(images / out.pagePatches) +
              fs::file_size(jsonFile);
  out.thumbnail = std::move(best->thumbnail);
  return true;
}

}  // namespace StageGen
