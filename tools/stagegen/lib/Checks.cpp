/*
 * Checks a written package against its catalogue and gathers figures on its stages. CheckPackage
 * reads the catalogue, compares names, orders, atlases, thumbnails and files with it, and then
 * runs CheckOwnIndex and CheckStage for the rows on worker threads. The workers report into one
 * Problems object whose mutex guards its lists. After the threads are joined, the sorted figures
 * feed the ease curve and variety checks, which can add further problems, so the problem list is
 * taken last. CheckSingleStage runs the same CheckStage for one stage without a catalogue.
 */
#include "Checks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Catalogue.h"
#include "Differences.h"
#include "Png.h"
#include "StagePlan.h"
#include "Themes.h"

namespace StageGen {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Lower-case letters, digits and underscores only.
bool IsPictureName(const std::string& s) {
  // The empty test is needed because all_of is true for an empty string. Plain character ranges
  // keep the answer independent of the locale.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// True only for an object with exactly these keys; one missing or one extra key gives false.
// Callers use it before they look up keys by name.
bool SameKeys(const json& j, std::set<std::string> want) {
  if (!j.is_object()) return false;
  std::set<std::string> got;
  for (const auto& [k, v] : j.items()) got.insert(k);
  return got == want;
}

// Same conversion as for designer stages, but for the fixed picture size: the origin is the
// picture's middle, and a positive y moves the area up, to smaller pixel rows.
RectI TapRect(const json& h) {
  const double cx = h["x"].get<double>() * kPixelsPerUnit + kPictureWidth / 2.0;
  const double cy = kPictureHeight / 2.0 - h["y"].get<double>() * kPixelsPerUnit;
  const double w = h["scale_x"].get<double>() * kPixelsPerUnit,
               hh = h["scale_y"].get<double>() * kPixelsPerUnit;
  // Position and size are rounded separately. A centre of 100 with width 80.4 gives a left edge of
  // 59.8, rounded to 60, and a width of 80.
  const int x0 = static_cast<int>(std::lround(cx - w / 2)),
            y0 = static_cast<int>(std::lround(cy - hh / 2));
  return {x0, y0, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(hh))};
}

// Collects messages and figures from the worker threads. The two adding methods take the lock; the
// two taking methods do not, so they may run only when no other thread is adding.
class Problems {
 public:
  void Add(const std::string& p) {
    std::lock_guard<std::mutex> lock(m_);
    list_.push_back(p);
  }
  void AddFigures(StageFigures f) {
    std::lock_guard<std::mutex> lock(m_);
    figures_.push_back(std::move(f));
  }
  // Threads finish in varying order, so sorting makes the result repeatable. It compares numbers
  // and not labels, which puts 1_2 before 1_10. The list is moved out, so a second call finds it
  // empty.
  std::vector<StageFigures> TakeFigures() {
    std::sort(figures_.begin(), figures_.end(), [](const StageFigures& a, const StageFigures& b) {
      return a.row.storyId != b.row.storyId ? a.row.storyId < b.row.storyId
                                            : a.row.order < b.row.order;
    });
    return std::move(figures_);
  }
  // Sorts by text so that the same problems come out in the same order whichever thread found them
  // first, then moves the list out.
  std::vector<std::string> Take() {
    std::sort(list_.begin(), list_.end());
    return std::move(list_);
  }

 private:
  std::mutex m_;
  std::vector<std::string> list_;
  std::vector<StageFigures> figures_;
};

// The stage's own atlas must say what its story's atlas says of the stage: the game opens it in
// place of the story's, so a sprite missing from it or placed elsewhere shows the wrong picture.
void CheckOwnIndex(const StageRow& row, const fs::path& res, const AtlasIndex& story,
                   Problems& out) {
  const std::string where = "stage " + std::to_string(row.storyId) + "_" +
                            std::to_string(row.order) + " (" + row.pictureName + "): ";
  AtlasIndex own;
  std::string err;
  if (!ReadAtlas(res / "StageImages" / (StageAtlasName(row.storyId, row.pictureName) + ".atlas"),
                 own, err))
    return out.Add(where + err);
  // Gives the file name of a page, or an empty string for a number outside the list. The two
  // indexes number their pages separately, so a page can be compared only by name.
  const auto pageOf = [](const AtlasIndex& a, int page) {
    return page >= 0 && page < static_cast<int>(a.pages.size()) ? a.pages[static_cast<size_t>(page)]
                                                                : std::string();
  };
  // The first argument must come from the stage's own index and the second from the story's,
  // because each side looks up its page names in a fixed index. Patches have to match in number
  // and in order.
  const auto same = [&](const AtlasSprite& a, const AtlasSprite& b) {
    if (pageOf(own, a.page) != pageOf(story, b.page) || a.rect != b.rect || a.pivotX != b.pivotX ||
        a.pivotY != b.pivotY || a.ppu != b.ppu || a.patches.size() != b.patches.size())
      return false;
    for (size_t i = 0; i < a.patches.size(); ++i) {
      const AtlasPatch &pa = a.patches[i], &pb = b.patches[i];
      if (pageOf(own, pa.page) != pageOf(story, pb.page) || pa.rect != pb.rect ||
          pa.atX != pb.atX || pa.atY != pb.atY)
        return false;
    }
    return true;
  };
  for (const auto& [name, sprite] : own.sprites) {
    const auto found = story.sprites.find(name);
    if (pageOf(own, sprite.page).empty())
      out.Add(where + "its own atlas puts " + name + " on a page it does not list");
    else if (found == story.sprites.end() || !same(sprite, found->second))
      out.Add(where + "its own atlas differs from the story's on " + name);
  }
  // The other direction: sprites the story has but the own index lacks. Only sprites on pages that
  // the own index lists are considered, since the rest of the story's sprites belong to other
  // stages.
  const std::set<std::string> pages(own.pages.begin(), own.pages.end());
  for (const auto& [name, sprite] : story.sprites)
    if (pages.count(pageOf(story, sprite.page)) && !own.sprites.count(name))
      out.Add(where + "its own atlas lacks " + name);
}

// Checks one stage's data file, then redraws both copies and measures each difference inside its
// tap area. A problem that leaves later steps without usable input returns at once; others are
// noted and the check goes on. pageOwners needs an entry for each page the pictures use, as at()
// throws on a missing one.
void CheckStage(const StageRow& row, int storyLength, const fs::path& res, const AtlasIndex& atlas,
                const std::map<int, std::set<std::string>>& pageOwners, Problems& out) {
  const std::string& name = row.pictureName;
  const std::string where = "stage " + std::to_string(row.storyId) + "_" +
                            std::to_string(row.order) + " (" + name + "): ";
  std::ifstream in(res / "StageData" / (name + "_Data.json"), std::ios::binary);
  if (!in) return out.Add(where + "missing picture data");
  json pd;
  try {
    pd = json::parse(in);
  } catch (const std::exception& e) {
    return out.Add(where + "picture data is not JSON: " + e.what());
  }
  if (!SameKeys(pd, {"story_id", "order_in_story", "picture_name", "max_zoom", "hiddenObjects",
                     "score_for_stars"}))
    return out.Add(where + "picture data keys differ from the format");
  // The integer tests are there because the JSON library treats 3.0 and 3 as equal, so the
  // comparison alone would accept a fractional type.
  if (!pd["story_id"].is_number_integer() || pd["story_id"] != row.storyId ||
      !pd["order_in_story"].is_number_integer() || pd["order_in_story"] != row.order ||
      pd["picture_name"] != name || !pd["max_zoom"].is_number())
    out.Add(where + "picture data does not match its catalogue row");
  const json& hidden = pd["hiddenObjects"];
  // The expected number follows from the stage's place in its story, so the data file cannot
  // choose its own.
  if (!hidden.is_array() ||
      static_cast<int>(hidden.size()) != DifferencesFor(row.storyId, row.order))
    return out.Add(where + "wrong number of differences");
  const json& stars = pd["score_for_stars"];
  if (!stars.is_array() || stars.size() != 3 ||
      !std::all_of(stars.begin(), stars.end(), [](const json& v) { return v.is_number_integer(); }))
    out.Add(where + "score_for_stars must be three integers");
  auto p1 = atlas.sprites.find(name + "_P1"), p2 = atlas.sprites.find(name + "_P2");
  if (p1 == atlas.sprites.end() || p2 == atlas.sprites.end())
    return out.Add(where + "pictures missing from the story atlas");
  // Pages must belong to this stage alone, so showing it decodes nothing else.
  std::set<int> pages{p1->second.page, p2->second.page};
  for (const AtlasPatch& p : p2->second.patches) pages.insert(p.page);
  // CheckPackage has already reduced these sets to stage names where a page has any, so the
  // stage's own difference images do not count as a second owner.
  for (int pg : pages)
    if (pageOwners.at(pg).size() != 1) out.Add(where + "shares an atlas page with another stage");
  // Indexed by atlas page number; pages the stage does not use stay as empty images and cost no
  // decoding.
  std::vector<Image> decoded(atlas.pages.size());
  for (int pg : pages) {
    std::string err;
    if (!ReadPng(res / "StageImages" / atlas.pages[static_cast<size_t>(pg)],
                 decoded[static_cast<size_t>(pg)], err))
      return out.Add(where + err);
  }
  const Image a = ComposeSprite(p1->second, decoded), b = ComposeSprite(p2->second, decoded);
  if (a.width != kPictureWidth || a.height != kPictureHeight || b.width != a.width ||
      b.height != a.height)
    return out.Add(where + "pictures have the wrong size");
  // The difficulty depends on the place and the story's length, and it sets both the visibility
  // limits here and the fairness test in the loop.
  const double difficulty = DifficultyFor(row.storyId, row.order, storyLength);
  const Visibility vis = VisibilityFor(difficulty);
  StageFigures figures;
  // The last value, the ease, starts at 0 and is filled in after the loop, when all differences
  // have been measured.
  figures.row = {std::to_string(row.storyId) + "_" + std::to_string(row.order) + " (" + name + ")",
                 row.storyId, row.order, difficulty, 0};
  std::vector<RectI> taps;
  std::vector<uint8_t> covered(a.px.size(), 0);
  for (const json& h : hidden) {
    if (!SameKeys(h, {"x", "y", "scale_x", "scale_y", "sprite_name"}) ||
        !h["sprite_name"].is_string())
      return out.Add(where + "difference keys differ from the format");
    const std::string sprite = h["sprite_name"].get<std::string>();
    if (!atlas.sprites.count(sprite)) out.Add(where + "no atlas image for difference " + sprite);
    if (h["scale_x"].get<double>() < 0.8 - 1e-6 || h["scale_y"].get<double>() < 0.8 - 1e-6)
      out.Add(where + sprite + " tap area smaller than 0.8 x 0.8");
    const RectI t = TapRect(h);
    // Compared before the area is added, so it is tested only against earlier ones.
    for (const RectI& o : taps)
      if (o.Intersects(t)) out.Add(where + sprite + " overlaps another tap area");
    taps.push_back(t);
    // Clipping keeps the writes into covered inside the picture.
    const RectI c = t.Intersect({0, 0, a.width, a.height});
    for (int y = c.y; y < c.Bottom(); ++y)
      for (int x = c.x; x < c.Right(); ++x) covered[static_cast<size_t>(y) * a.width + x] = 1;
    RectI changed;
    int visible = 0;
    double de = 0;
    MeasureChange(a, b, c, changed, visible, de);
    // A difference needs both enough changed pixels and a large enough mean change; missing either
    // limit makes it too faint.
    if (changed.Empty())
      out.Add(where + sprite + ": the copies do not differ inside its tap area");
    else if (visible < vis.minPixels || de < vis.minDeltaE)
      out.Add(where + sprite + ": too faint (" + std::to_string(visible) + " px, mean dE " +
              std::to_string(de) + ")");
    // Measured even when nothing changed, so that sprites and diffs keep the same length. The
    // fairness test is skipped in that case, as the missing change is already reported.
    const DifferenceFigures f = MeasureDifference(a, b, c);
    if (!changed.Empty()) {
      const std::string unfair = UnfairReason(f, difficulty);
      if (!unfair.empty()) out.Add(where + sprite + ": hard to see, " + unfair);
    }
    figures.sprites.push_back(sprite);
    figures.diffs.push_back(f);
  }
  figures.row.ease = StageEase(figures.diffs);
  // The theme is the name up to its last underscore: "old_town_7" gives "old_town". A name without
  // an underscore is its own theme.
  figures.theme = name.substr(0, name.rfind('_'));
  figures.signature = Signature(a);
  figures.picture = SignatureOf(a);
  // Reached only by stages that got through the early returns; the others are missing from the
  // ease curve and the variety figures.
  out.AddFigures(std::move(figures));
  // Has to follow the loop, since covered must hold all tap areas before a pixel can be called
  // outside.
  int outside = 0;
  for (size_t i = 0; i < a.px.size(); ++i)
    if (!covered[i] && a.px[i] != b.px[i]) ++outside;
  if (outside) out.Add(where + std::to_string(outside) + " pixels differ outside every tap area");
}

}  // namespace

// Mean colour difference per pixel, so a total of 8640 over 864 pixels gives 10. Both images must
// have the same size, because a's index is used for b. An empty image gives 0 instead of a
// division by zero.
double SignatureDistance(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.px.size(); ++i) sum += DeltaE(PixelLab(a.px[i]), PixelLab(b.px[i]));
  return a.px.empty() ? 0 : sum / static_cast<double>(a.px.size());
}

// The fixed 36 x 24 size gives all signatures 864 pixels, which SignatureDistance needs to compare
// them index by index.
Image Signature(const Image& firstCopy) {
  return firstCopy.Downscale(36, 24);
}

// Finds the closest pair of stages in each theme by comparing all pairs, so the work grows with
// the square of the theme's size: 4 stages make 6 pairs. The groups hold pointers into stages,
// which must not change meanwhile.
std::vector<ThemeVariety> VarietyByTheme(const std::vector<StageFigures>& stages) {
  std::map<std::string, std::vector<const StageFigures*>> byTheme;
  for (const StageFigures& f : stages)
    if (!f.signature.px.empty()) byTheme[f.theme].push_back(&f);
  std::vector<ThemeVariety> out;
  for (const auto& [theme, list] : byTheme) {
    ThemeVariety v;
    v.theme = theme;
    // A start value far above a real colour distance, so the first pair replaces it.
    v.closest = 1e9;
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        const double d = SignatureDistance(list[i]->signature, list[j]->signature);
        if (d < v.closest) {
          v.closest = d;
          v.closestA = list[i]->row.label;
          v.closestB = list[j]->row.label;
        }
      }
    // A theme with one stage has no pair and would report the start value as its distance, so it
    // is left out.
    if (list.size() > 1) out.push_back(v);
  }
  return out;
}

std::vector<std::string> CheckSingleStage(const fs::path& resourcesDir, const AtlasIndex& atlas,
                                          int storyId, int order, const std::string& pictureName,
                                          int storyLength) {
  StageRow row;
  row.pictureName = pictureName;
  row.storyId = storyId;
  row.order = order;
  std::map<int, std::set<std::string>> owners;
  // Names this stage as the only owner of each page, so the shared-page check in CheckStage
  // passes; the other stages are not known here.
  for (size_t i = 0; i < atlas.pages.size(); ++i) owners[static_cast<int>(i)] = {pictureName};
  Problems problems;
  CheckStage(row, storyLength, resourcesDir, atlas, owners, problems);
  return problems.Take();
}

VarietyFigures PackageVariety(const std::vector<StageFigures>& stages) {
  std::vector<VarietyStage> list;
  for (const StageFigures& f : stages) {
    // Stages without a grey signature cannot be compared and are passed over.
    if (f.picture.grey.empty()) continue;
    VarietyStage v{f.row.label, f.theme, f.picture, {}};
    for (const std::string& sprite : f.sprites) v.objects.push_back(ObjectOfSprite(sprite));
    list.push_back(std::move(v));
  }
  return MeasureVariety(list);
}

// A jobs value of 0 or less means one thread per hardware thread. Pictures named in
// checkedElsewhere skip CheckStage, but their catalogue row, files and own atlas are still
// checked. An unreadable catalogue ends the check at once, since the rest is compared with it.
CheckReport CheckPackage(const fs::path& res, const fs::path& dbFile, int jobs,
                         const std::set<std::string>& checkedElsewhere) {
  CheckReport report;
  Problems problems;
  std::vector<StoryRow> stories;
  std::vector<StageRow> rows;
  std::string err;
  if (!ReadCatalogue(dbFile, stories, rows, err)) {
    report.problems.push_back(err);
    return report;
  }
  std::map<int, int> storyCount;
  for (const StoryRow& s : stories) ++storyCount[s.id];
  for (int id : {kMainStory, kDailyStory})
    if (storyCount[id] != 1)
      problems.Add("catalogue: story " + std::to_string(id) + " needs exactly one row");
  std::map<int, std::vector<int>> orders;
  std::set<std::string> names;
  for (const StageRow& r : rows) {
    orders[r.storyId].push_back(r.order);
    // insert reports false in second when the name is already there, which finds duplicates while
    // the set is being built for the lookups below.
    if (!names.insert(r.pictureName).second)
      problems.Add("catalogue: picture name used twice: " + r.pictureName);
    if (!IsPictureName(r.pictureName)) problems.Add("catalogue: bad picture name " + r.pictureName);
    if (r.timePlaySec < 90 || r.timePlaySec > 150)
      problems.Add("catalogue: time out of range for " + r.pictureName);
    if (r.storyId == kDailyStory && r.starRequire != 0)
      problems.Add("catalogue: a daily stage needs stars");
    if (!storyCount.count(r.storyId))
      problems.Add("catalogue: stage of unknown story " + std::to_string(r.storyId));
  }
  // After sorting, index i must hold i + 1. Orders 1, 2, 4 fail at index 2, where 3 is expected,
  // and 1, 1, 2 fail at index 1. The break limits this to one message per story.
  for (auto& [story, list] : orders) {
    std::sort(list.begin(), list.end());
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] != static_cast<int>(i) + 1) {
        problems.Add("catalogue: story " + std::to_string(story) +
                     " orders are not 1, 2, 3, ... without gaps");
        break;
      }
  }
  std::map<int, AtlasIndex> atlases;
  for (const auto& [story, list] : orders) {
    if (!ReadAtlas(res / "StageImages" / ("AtlasStory_" + std::to_string(story) + ".atlas"),
                   atlases[story], err))
      problems.Add(err);
  }
  AtlasIndex thumbs, storyThumbs;
  if (!ReadAtlas(res / "StageThumbnailAtlas.atlas", thumbs, err)) problems.Add(err);
  if (!ReadAtlas(res / "StoryThumbnailAtlas.atlas", storyThumbs, err)) problems.Add(err);
  for (int id : {kMainStory, kDailyStory})
    if (!storyThumbs.sprites.count("THUMBNAIL_STORY_" + std::to_string(id)))
      problems.Add("story thumbnail missing for story " + std::to_string(id));
  for (const AtlasIndex* a : {&thumbs, &storyThumbs})
    for (const std::string& page : a->pages)
      if (!fs::exists(res / page)) problems.Add("missing thumbnail page " + page);
  for (const StageRow& r : rows)
    if (!thumbs.sprites.count("Thumbnail_" + r.pictureName))
      problems.Add("no thumbnail for " + r.pictureName);
  // Every file and atlas entry has its row.
  std::set<std::string> referencedPages;
  // For each story and page number, the names of the stages that draw from that page; CheckStage
  // uses it to find shared pages.
  std::map<int, std::map<int, std::set<std::string>>> owners;
  for (const auto& [story, atlas] : atlases) {
    for (const std::string& p : atlas.pages) referencedPages.insert(p);
    // The bare lookup has an effect: it creates an empty set, so a listed page has an entry even
    // if no sprite uses it.
    for (size_t i = 0; i < atlas.pages.size(); ++i) owners[story][static_cast<int>(i)];
    for (const auto& [name, s] : atlas.sprites) {
      std::string stage = name;
      if (name.size() > 3 && (name.ends_with("_P1") || name.ends_with("_P2"))) {
        stage = name.substr(0, name.size() - 3);
        if (!names.count(stage)) problems.Add("atlas picture without a catalogue row: " + name);
      } else {
        // Keeps the name up to its second underscore, so "a_b_c" becomes "difference:a_b". The
        // prefix marks the entry as a difference image, which the next loop filters out.
        stage = "difference:" + name.substr(0, name.find('_', name.find('_') + 1));
      }
      owners[story][s.page].insert(stage);
      for (const AtlasPatch& p : s.patches) owners[story][p.page].insert(stage);
    }
  }
  // A difference image lives on its stage's patch page: count it with the stage of that page.
  for (auto& [story, pages] : owners)
    for (auto& [page, set] : pages) {
      std::set<std::string> stages;
      for (const std::string& s : set)
        if (s.rfind("difference:", 0) != 0) stages.insert(s);
      // A page holding only difference images keeps its marked names, so its set does not become
      // empty. A page with "forest_1" and "difference:a_b" ends up with "forest_1" alone.
      if (stages.empty()) stages = set;
      set = stages;
    }
  std::error_code ec;
  // With the error_code form, a folder that cannot be opened gives no entries instead of an
  // exception.
  for (const auto& e : fs::directory_iterator(res / "StageImages", ec)) {
    const std::string f = e.path().filename().string();
    if (e.path().extension() == ".png" && !referencedPages.count(f))
      problems.Add("page without an atlas entry: " + f);
  }
  for (const auto& e : fs::directory_iterator(res / "StageData", ec)) {
    std::string f = e.path().filename().string();
    const std::string suffix = "_Data.json";
    // The length test comes first: it refuses a file named just "_Data.json" and keeps the
    // subtraction from wrapping below zero.
    if (f.size() <= suffix.size() || !f.ends_with(suffix) ||
        !names.count(f.substr(0, f.size() - suffix.size())))
      problems.Add("picture data without a catalogue row: " + f);
  }
  // "Thumbnail_" has 10 characters, so substr(10) is the picture name. It is evaluated only after
  // the prefix has matched, when the name is long enough.
  for (const auto& [name, s] : thumbs.sprites)
    if (name.rfind("Thumbnail_", 0) != 0 || !names.count(name.substr(10)))
      problems.Add("thumbnail without a row: " + name);

  // Shared counter that hands each row index to exactly one worker, so long and short checks
  // spread out by themselves.
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0 when the number is unknown; max then still leaves one
  // thread.
  const int n =
      std::max(1, jobs > 0 ? jobs : static_cast<int>(std::thread::hardware_concurrency()));
  // Workers share the maps without a lock, which holds only because they use find, at and count.
  // An operator[] here could insert an entry while another thread reads.
  auto worker = [&] {
    for (size_t i = next++; i < rows.size(); i = next++) {
      const StageRow& r = rows[i];
      auto a = atlases.find(r.storyId);
      if (a == atlases.end()) continue;
      CheckOwnIndex(r, res, a->second, problems);
      if (checkedElsewhere.count(r.pictureName)) continue;
      CheckStage(r, static_cast<int>(orders.at(r.storyId).size()), res, a->second,
                 owners.at(r.storyId), problems);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < n; ++t) threads.emplace_back(worker);
  // Everything below reads what the workers wrote, so all of them must have ended first.
  for (auto& t : threads) t.join();
  report.stagesChecked = static_cast<int>(rows.size());
  // The figures arrive sorted by story and order, and the curve passes them on in that sequence.
  report.stages = problems.TakeFigures();
  std::vector<StageEaseRow> curve;
  for (const StageFigures& f : report.stages) curve.push_back(f.row);
  for (const std::string& p : CheckEaseCurve(curve)) problems.Add(p);
  for (const ThemeVariety& v : VarietyByTheme(report.stages))
    if (v.closest < kMinThemeVariety)
      problems.Add(
          fmt::format("theme {}: stages {} and {} look like one picture (mean dE {:.1f}, "
                      "at least {:.1f} wanted)",
                      v.theme, v.closestA, v.closestB, v.closest, kMinThemeVariety));
  report.variety = PackageVariety(report.stages);
  for (const VarietyMiss& m : VarietyMisses(report.variety, VarietyTargets{})) {
    const ThemeInfo* theme = FindTheme(m.theme);
    // A miss is a problem only when the theme is known and its bit mask includes the target: with
    // checkedTargets 5, target 4 is a problem and target 2 becomes a note.
    if (theme && (theme->checkedTargets & m.target))
      problems.Add(m.text);
    else
      report.varietyNotes.push_back(m.text);
  }
  report.problems = problems.Take();
  return report;
}

}  // namespace StageGen
