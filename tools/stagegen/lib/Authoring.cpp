/*
 * Brings stages from designer folders into a package and checks them there. ReadDesignerStages
 * pairs each parsed plan with its folder, and WithoutDesignerPlaces drops the entries of a plan
 * whose places are taken. AddDesignerStages runs InstallDesignerStage for one stage after another,
 * which copies page images and picture data and fills a StageResult, then inserts plan and result
 * at one shared index. CheckDesignerStage reads from the package, so the story atlas has to be on
 * disk before it runs; it redraws both copies of the picture and compares them pixel by pixel.
 */
#include "Authoring.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DesignerStagesFile.h"
#include "Png.h"

namespace StageGen {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Prefix for messages about one stage, ending in a colon and a space so that callers can append
// the error text directly.
std::string Where(const DesignerStage& s) {
  return "designer stage " + std::to_string(s.plan.storyId) + "_" + std::to_string(s.plan.order) +
         " (" + s.plan.pictureName + ") in " + s.folder.string() + ": ";
}

bool ReadJson(const fs::path& file, json& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  // The parser throws on malformed text; catching it here turns that into the same
  // false-plus-message result as an unreadable file. A failed parse leaves out as it was.
  try {
    out = json::parse(in);
  } catch (const std::exception& e) {
    error = file.string() + " is not JSON: " + e.what();
    return false;
  }
  return true;
}

bool Copy(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  // With overwrite_existing a second build into the same folder replaces the earlier file instead
  // of failing, and the error_code overload reports trouble without throwing.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) error = "cannot copy " + from.string() + ": " + ec.message();
  return !ec;
}

// Turns a difference's centre and size, given in units from the middle of the picture with y
// pointing up, into pixels from the top left with y pointing down. So x = 0, y = 0 is centred on
// (width / 2, height / 2), and a larger y gives a smaller pixel row. The size is passed in because
// designer pictures have no fixed one.
RectI TapRect(const json& h, int width, int height) {
  const double cx = h["x"].get<double>() * kPixelsPerUnit + width / 2.0;
  const double cy = height / 2.0 - h["y"].get<double>() * kPixelsPerUnit;
  const double w = h["scale_x"].get<double>() * kPixelsPerUnit,
               hh = h["scale_y"].get<double>() * kPixelsPerUnit;
  return {static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(cy - hh / 2)),
          static_cast<int>(std::lround(w)), static_cast<int>(std::lround(hh))};
}

}  // namespace

bool ReadDesignerStages(const fs::path& folder, std::vector<DesignerStage>& out,
                        std::string& error) {
  out.clear();
  const fs::path file = folder / "stages.json";
  std::error_code ec;
  // A missing file counts as success with an empty list; only a file that exists but cannot be
  // read or parsed gives false.
  if (!fs::exists(file, ec)) return true;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<StagePlan> plans;
  // The plans are parsed into a local list first, so a bad entry leaves out empty rather than
  // partly filled.
  if (!ParseDesignerStages(text.str(), file.string(), plans, error)) return false;
  for (StagePlan& plan : plans) out.push_back({std::move(plan), folder});
  return true;
}

std::vector<StagePlan> WithoutDesignerPlaces(const std::vector<StagePlan>& plan,
                                             const std::vector<DesignerStage>& designer) {
  std::vector<StagePlan> kept;
  for (const StagePlan& p : plan)
    if (std::none_of(designer.begin(), designer.end(), [&](const DesignerStage& d) {
          // Story and order must both match: a designer stage at 1_3 removes the plan entry 1_3
          // but leaves 2_3 alone.
          return d.plan.storyId == p.storyId && d.plan.order == p.order;
        }))
      kept.push_back(p);
  return kept;
}

bool InstallDesignerStage(const DesignerStage& stage, const fs::path& res, StageResult& out,
                          std::string& error) {
  const std::string& name = stage.plan.pictureName;
  const fs::path images = stage.folder / "StageImages";
  out = StageResult{};
  out.plan = stage.plan;
  const std::string stageAtlas = StageAtlasName(stage.plan.storyId, name);
  out.pageBase = stageAtlas + "_a.png";
  out.pagePatches = stageAtlas + "_b.png";
  AtlasIndex fragment;
  if (!ReadAtlas(images / (name + ".atlas"), fragment, error)) {
    error = Where(stage) + error;
    return false;
  }
  for (const auto& [key, sprite] : fragment.sprites) {
    // The stage brings two page images, so a sprite's page number can only be 0 or 1.
    if (sprite.page < 0 || sprite.page > 1) {
      error = Where(stage) + "sprite " + key + " is on a page the stage does not have";
      return false;
    }
    out.sprites[key] = sprite;
  }
  json pd;
  if (!ReadJson(stage.folder / "StageData" / (name + "_Data.json"), pd, error)) {
    error = Where(stage) + error;
    return false;
  }
  out.pictureData = pd;
  // The pages are copied unchanged, so the sprite rectangles read above still fit them. They take
  // the name built from story id and picture name, while the data file keeps its own name, under
  // which CheckDesignerStage opens it.
  if (!Copy(images / (name + "_a.png"), res / "StageImages" / out.pageBase, error) ||
      !Copy(images / (name + "_b.png"), res / "StageImages" / out.pagePatches, error) ||
      !Copy(stage.folder / "StageData" / (name + "_Data.json"),
            res / "StageData" / (name + "_Data.json"), error)) {
    error = Where(stage) + error;
    return false;
  }
  // Read even when the folder has its own thumbnail, so a first page that cannot be decoded fails
  // the install.
  Image first;
  if (!ReadPng(images / (name + "_a.png"), first, error)) {
    error = Where(stage) + error;
    return false;
  }
  Image thumb;
  std::string ignored;
  const fs::path thumbFile = stage.folder / "Thumbnails" / ("Thumbnail_" + name + ".png");
  // A thumbnail that is missing, unreadable or of another size is no error: the first page is
  // scaled down in its place, and the message in ignored is dropped.
  if (ReadPng(thumbFile, thumb, ignored) && thumb.width == kThumbWidth &&
      thumb.height == kThumbHeight)
    out.thumbnail = thumb;
  else
    out.thumbnail = first.Downscale(kThumbWidth, kThumbHeight);
  std::error_code ec;
  for (const fs::path& f :
       {res / "StageImages" / out.pageBase, res / "StageImages" / out.pagePatches,
        res / "StageData" / (name + "_Data.json")})
    out.bytes += fs::file_size(f, ec);
  // The difference count comes from the picture data, not from the plan entry. AddDesignerStages
  // therefore inserts this result's plan and not the stage's own.
  if (pd.contains("hiddenObjects") && pd["hiddenObjects"].is_array())
    out.plan.differences = static_cast<int>(pd["hiddenObjects"].size());
  return true;
}

std::vector<std::string> CheckDesignerStage(const fs::path& res, const DesignerStage& stage) {
  std::vector<std::string> problems;
  const std::string where = Where(stage);
  const std::string& name = stage.plan.pictureName;
  json pd;
  std::string err;
  if (!ReadJson(res / "StageData" / (name + "_Data.json"), pd, err)) return {where + err};
  const std::set<std::string> keys = {"story_id", "order_in_story", "picture_name",
                                      "max_zoom", "hiddenObjects",  "score_for_stars"};
  std::set<std::string> got;
  if (pd.is_object())
    for (const auto& [k, v] : pd.items()) got.insert(k);
  // Compares whole sets, so an extra key fails as well as a missing one, and JSON that is not an
  // object fails with an empty set. The pd[...] lookups below rely on this check having passed.
  if (got != keys) return {where + "picture data keys differ from the format"};
  if (pd["story_id"] != stage.plan.storyId || pd["order_in_story"] != stage.plan.order ||
      pd["picture_name"] != name || !pd["max_zoom"].is_number())
    problems.push_back(where + "picture data does not match its catalogue row");
  const json& hidden = pd["hiddenObjects"];
  if (!hidden.is_array() || hidden.empty()) return {where + "the stage has no differences"};
  const json& stars = pd["score_for_stars"];
  if (!stars.is_array() || stars.size() != 3 ||
      !std::all_of(stars.begin(), stars.end(), [](const json& v) { return v.is_number_integer(); }))
    problems.push_back(where + "score_for_stars must be three integers");
  AtlasIndex atlas;
  if (!ReadAtlas(
          res / "StageImages" / ("AtlasStory_" + std::to_string(stage.plan.storyId) + ".atlas"),
          atlas, err))
    return {where + err};
  auto p1 = atlas.sprites.find(name + "_P1"), p2 = atlas.sprites.find(name + "_P2");
  if (p1 == atlas.sprites.end() || p2 == atlas.sprites.end())
    return {where + "pictures missing from the story atlas"};
  // One slot per atlas page keeps page numbers usable as indexes, but only the pages these two
  // pictures use are decoded. The set makes a page shared by several patches load once.
  std::vector<Image> decoded(atlas.pages.size());
  std::set<int> pages{p1->second.page, p2->second.page};
  for (const AtlasPatch& p : p2->second.patches) pages.insert(p.page);
  for (int pg : pages) {
    if (pg < 0 || pg >= static_cast<int>(atlas.pages.size()))
      return {where + "a picture is on a page the atlas does not list"};
    if (!ReadPng(res / "StageImages" / atlas.pages[static_cast<size_t>(pg)],
                 decoded[static_cast<size_t>(pg)], err))
      return {where + err};
  }
  const Image a = ComposeSprite(p1->second, decoded), b = ComposeSprite(p2->second, decoded);
  // The sizes must agree because the pixel loop at the end reads both pictures with the same
  // index.
  if (a.width <= 0 || b.width != a.width || b.height != a.height)
    return {where + "the two pictures differ in size"};
  std::vector<std::pair<std::string, RectI>> taps;
  std::vector<uint8_t> covered(a.px.size(), 0);
  for (const json& h : hidden) {
    if (!h.is_object() || !h.contains("sprite_name") || !h["sprite_name"].is_string() ||
        !h.contains("x") || !h.contains("y") || !h.contains("scale_x") || !h.contains("scale_y"))
      return {where + "difference keys differ from the format"};
    const std::string sprite = h["sprite_name"].get<std::string>();
    if (!atlas.sprites.count(sprite))
      problems.push_back(where + "no atlas image for difference " + sprite);
    // The small slack lets rounded values through: 0.7999995 passes, 0.79 does not.
    if (h["scale_x"].get<double>() < 0.8 - 1e-6 || h["scale_y"].get<double>() < 0.8 - 1e-6)
      problems.push_back(where + sprite + " tap area smaller than 0.8 x 0.8");
    const RectI t = TapRect(h, a.width, a.height);
    // Clipping to the picture changes the width or height only if the area sticks out: x = -5 with
    // width 100 is cut to 95, which is reported.
    if (t.Intersect({0, 0, a.width, a.height}).w != t.w ||
        t.Intersect({0, 0, a.width, a.height}).h != t.h)
      problems.push_back(where + sprite + " tap area reaches outside the picture");
    // The new area is compared with the earlier ones before it joins the list, so it never meets
    // itself and each overlapping pair is reported once.
    for (const auto& [other, o] : taps)
      if (o.Intersects(t)) problems.push_back(where + sprite + " overlaps " + other);
    taps.push_back({sprite, t});
    // The clipped area keeps the indexes into covered within the picture even when the tap area
    // reaches outside it.
    const RectI c = t.Intersect({0, 0, a.width, a.height});
    for (int y = c.y; y < c.Bottom(); ++y)
      for (int x = c.x; x < c.Right(); ++x) covered[static_cast<size_t>(y) * a.width + x] = 1;
    RectI changed;
    int visible = 0;
    double de = 0;
    MeasureChange(a, b, c, changed, visible, de);
    if (changed.Empty())
      problems.push_back(where + sprite + ": the copies do not differ inside its tap area");
    else if (visible < kDesignerMinVisiblePixels)
      problems.push_back(where + sprite + ": too faint (" + std::to_string(visible) +
                         " visibly changed pixels, at least " +
                         std::to_string(kDesignerMinVisiblePixels) + " needed)");
  }
  // Runs after the loop because covered is complete only then. Exact pixel values are compared, so
  // even an invisible change outside the tap areas counts.
  int outside = 0;
  for (size_t i = 0; i < a.px.size(); ++i)
    if (!covered[i] && a.px[i] != b.px[i]) ++outside;
  if (outside)
    problems.push_back(where + std::to_string(outside) + " pixels differ outside every tap area");
  return problems;
}

}  // namespace StageGen

namespace StageGen {

// Requires plan and results to run in step, since one index serves both. On failure the stages
// inserted before the failing one stay in both lists.
bool AddDesignerStages(const std::vector<DesignerStage>& designer, const fs::path& res,
                       std::vector<StagePlan>& plan, std::vector<StageResult>& results,
                       std::string& error) {
  for (const DesignerStage& stage : designer) {
    StageResult r;
    if (!InstallDesignerStage(stage, res, r, error)) return false;
    // Finds the index that keeps the story in order. With orders 1, 2, 4 at indexes 0 to 2, a
    // stage of order 3 first gets index 2 from order 2, then stops at order 4 with index 2. A
    // story without entries goes to the end.
    size_t at = plan.size();
    for (size_t i = 0; i < plan.size(); ++i)
      if (plan[i].storyId == stage.plan.storyId && plan[i].order > stage.plan.order) {
        at = i;
        break;
      } else if (plan[i].storyId == stage.plan.storyId) {
        at = i + 1;
      }
    // The plan is copied out of r before the next line moves r away, so these two inserts cannot
    // swap places.
    plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(at), r.plan);
    results.insert(results.begin() + static_cast<std::ptrdiff_t>(at), std::move(r));
  }
  return true;
}

}  // namespace StageGen
