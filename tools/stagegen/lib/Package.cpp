/*
 * Turns a seed and the package options into a full set of stage files. GeneratePackage clears the
 * earlier output, plans the stages, builds them on several threads, then works on one thread: it
 * replaces stages that look too alike, adds the designer's stages, and writes the atlases, the
 * thumbnails and the catalogue. The later steps all read the same vector of stage results, so they
 * must wait until it is final. Failures travel back as false with a message in error, and sizes
 * are added up in the report.
 */
#include "Package.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "Authoring.h"
#include "Catalogue.h"
#include "Checks.h"
#include "Png.h"
#include "Quantize.h"

namespace StageGen {
namespace fs = std::filesystem;

namespace {

// With the rows below this makes 16 thumbnails to a page.
constexpr int kThumbColumns = 4;
constexpr int kThumbRows = 4;
// Pixels left free to the right of each thumbnail and below it; the sprite rectangles don't
// include them.
constexpr int kThumbGap = 2;

// The palette is made from this page's own colours. Its limit of 256 is what a uint8_t index can
// address, and idx keeps the row order of page.px.
bool WritePalettePage(const fs::path& file, const Image& page, std::string& error) {
  PaletteMapper mapper(BuildPalette(CountColours(page), 256));
  std::vector<uint8_t> idx(page.px.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = mapper.Index(page.px[i]);
  return WriteIndexedPng(file, page.width, page.height, idx, mapper.Palette(), error);
}

// Removes only what the generator writes, so other resources in the folder stay. With the
// error_code overloads a folder that doesn't exist yet is no failure.
void Clean(const fs::path& resources) {
  std::error_code ec;
  fs::remove_all(resources / "StageImages", ec);
  fs::remove_all(resources / "StageData", ec);
  if (fs::exists(resources, ec))
    for (const auto& e : fs::directory_iterator(resources, ec)) {
      const std::string n = e.path().filename().string();
      // rfind with position 0 can only match at the start, so this is a prefix test. It catches
      // the numbered pages as well as the .atlas files.
      if (n.rfind("StageThumbnailAtlas", 0) == 0 || n.rfind("StoryThumbnailAtlas", 0) == 0)
        fs::remove(e.path(), ec);
    }
}

bool WriteStageThumbnails(const fs::path& resources, const std::vector<StageResult>& stages,
                          uintmax_t& bytes, std::string& error) {
  AtlasIndex atlas;
  const int perPage = kThumbColumns * kThumbRows;
  const int pageW = kThumbColumns * (kThumbWidth + kThumbGap),
            pageH = kThumbRows * (kThumbHeight + kThumbGap);
  // Each pass fills one page: 20 stages give a page of 16 and a page of 4, whose unused slots stay
  // white. With no stages no page is written, but the atlas index still is.
  for (size_t first = 0; first < stages.size(); first += perPage) {
    // Read before the file is added to atlas.pages, so the number equals the index the page will
    // get there.
    const int page = static_cast<int>(atlas.pages.size());
    const std::string file = "StageThumbnailAtlas_" + std::to_string(page) + ".png";
    Image img(pageW, pageH, 0xffffffffu);
    for (size_t k = first; k < std::min(stages.size(), first + perPage); ++k) {
      const int slot = static_cast<int>(k - first);
      // Slots fill row by row: slot 6 is column 2, row 1.
      const int x = (slot % kThumbColumns) * (kThumbWidth + kThumbGap);
      const int y = (slot / kThumbColumns) * (kThumbHeight + kThumbGap);
      img.Blit(stages[k].thumbnail, x, y);
      AtlasSprite s;
      s.page = page;
      s.rect = {x, y, kThumbWidth, kThumbHeight};
      atlas.sprites["Thumbnail_" + stages[k].plan.pictureName] = s;
    }
    if (!WritePalettePage(resources / file, img, error)) return false;
    bytes += fs::file_size(resources / file);
    atlas.pages.push_back(file);
  }
  if (!WriteAtlas(resources / "StageThumbnailAtlas.atlas", atlas, error)) return false;
  bytes += fs::file_size(resources / "StageThumbnailAtlas.atlas");
  return true;
}

// A story's cover: its first four pictures in a 2 x 2 mosaic on the story's colour.
bool WriteStoryThumbnails(const fs::path& resources, const std::vector<StageResult>& stages,
                          uintmax_t& bytes, std::string& error) {
  const int tileW = kThumbWidth, tileH = kThumbHeight, gap = 10;
  // Three gaps per direction: one on each outer side and one between the two tiles.
  const int coverW = 2 * tileW + 3 * gap, coverH = 2 * tileH + 3 * gap;
  const std::vector<std::pair<int, uint32_t>> stories = {{kMainStory, Pack(0xff, 0xa9, 0x4d)},
                                                         {kDailyStory, Pack(0x3b, 0xc9, 0xdb)}};
  Image page(coverW * static_cast<int>(stories.size()) + kThumbGap, coverH);
  // Image fills with opaque black by default; this makes the strips outside the covers white.
  page.px.assign(page.px.size(), 0xffffffffu);
  AtlasIndex atlas;
  atlas.pages.push_back("StoryThumbnailAtlas_0.png");
  for (size_t s = 0; s < stories.size(); ++s) {
    const int ox = static_cast<int>(s) * (coverW + kThumbGap);
    Image cover(coverW, coverH, stories[s].second);
    int n = 0;
    for (const StageResult& r : stages) {
      // Takes the first four stages of this story in result order. With fewer, the empty tiles
      // keep the story's colour.
      if (r.plan.storyId != stories[s].first || n >= 4) continue;
      // n % 2 is the column and n / 2 the row, so the fourth picture (n = 3) lands at the bottom
      // right.
      cover.Blit(r.thumbnail, gap + (n % 2) * (tileW + gap), gap + (n / 2) * (tileH + gap));
      ++n;
    }
    page.Blit(cover, ox, 0);
    AtlasSprite sp;
    sp.rect = {ox, 0, coverW, coverH};
    atlas.sprites["THUMBNAIL_STORY_" + std::to_string(stories[s].first)] = sp;
  }
  if (!WritePalettePage(resources / atlas.pages[0], page, error) ||
      !WriteAtlas(resources / "StoryThumbnailAtlas.atlas", atlas, error))
    return false;
  bytes += fs::file_size(resources / atlas.pages[0]) +
           fs::file_size(resources / "StoryThumbnailAtlas.atlas");
  return true;
}

}  // namespace

// Counts regular files at every depth. A folder that doesn't exist gives 0.
uintmax_t FolderBytes(const fs::path& dir) {
  uintmax_t total = 0;
  std::error_code ec;
  if (!fs::exists(dir, ec)) return 0;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  return total;
}

// A long story draws many layouts of each theme, and now and then two of them come out as one
// picture with other details. Going in plan order keeps the package the same for the same seed.
bool KeepThemesVaried(const std::vector<StagePlan>& plan, const fs::path& res,
                      std::vector<StageResult>& results, std::string& error) {
  constexpr int kRelayouts = 6;
  // Positions of the stages already accepted, by theme. plan and results run in parallel, so one
  // index serves both.
  std::map<std::string, std::vector<size_t>> earlier;
  for (size_t i = 0; i < plan.size(); ++i) {
    std::vector<size_t>& seen = earlier[plan[i].theme];
    auto closest = [&] {
      // The large start value means a theme's first stage, with nothing to compare, passes at
      // once.
      double d = 1e9;
      for (size_t j : seen)
        d = std::min(d, SignatureDistance(results[i].signature, results[j].signature));
      return d;
    };
    // The distance is measured again after every rebuild. Six new layouts are tried, and if the
    // seventh measurement is still too close the whole run fails.
    for (int again = 0; closest() < kMinThemeVariety; ++again) {
      if (again == kRelayouts) {
        error = plan[i].pictureName + ": every layout tried looks like an earlier " +
                plan[i].theme + " stage";
        return false;
      }
      // Continues after the layout just rejected, so that one isn't asked for again.
      const uint64_t next = results[i].layout + 1;
      if (!BuildStage(plan[i], res, results[i], error, next)) return false;
    }
    // Added only once accepted, so later stages are compared with the final picture, which isn't
    // rebuilt after this.
    seen.push_back(i);
  }
  return true;
}
// The report is added to, not reset, so pass a fresh one. Old output is removed before anything
// new is made, so a failed run doesn't leave the previous package behind.
bool GeneratePackage(const PackageOptions& options, PackageReport& report, std::string& error) {
  const fs::path& res = options.resourcesDir;
  Clean(res);
  std::error_code ec;
  fs::create_directories(res / "StageImages", ec);
  fs::create_directories(res / "StageData", ec);
  if (!options.databaseFile.empty()) fs::create_directories(options.databaseFile.parent_path(), ec);
  if (ec) {
    error = "cannot create folders under " + res.string();
    return false;
  }
  // Read before planning because the plan is filtered against these stages.
  std::vector<DesignerStage> designer;
  if (!options.authoringDir.empty() && !ReadDesignerStages(options.authoringDir, designer, error))
    return false;
  std::vector<StagePlan> plan = WithoutDesignerPlaces(
      PlanStages(options.seed, options.mainStages, options.dailyStages), designer);
  // Sized in full before the threads start: each worker writes only to the slots of its own index,
  // so neither vector needs a lock or moves in memory.
  std::vector<StageResult> results(plan.size());
  std::vector<std::string> errors(plan.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of one job.
  const int jobs = std::max(
      1, options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()));
  auto worker = [&] {
    // next++ hands each index to exactly one worker. After a failure no new stage is started, but
    // those under way are finished.
    for (size_t i = next++; i < plan.size() && !failed; i = next++)
      if (!BuildStage(plan[i], res, results[i], errors[i])) failed = true;
  };
  std::vector<std::thread> threads;
  // No more threads than stages; an empty plan starts none.
  for (int t = 0; t < std::min<int>(jobs, static_cast<int>(plan.size())); ++t)
    threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  // Searched in plan order, so with several failures the one reported is the earliest in the plan,
  // not the first to happen.
  for (const std::string& e : errors)
    if (!e.empty()) {
      error = e;
      return false;
    }
  // Covers a stage that failed without leaving a message.
  if (failed) {
    error = "stage generation stopped";
    return false;
  }
  // Needs every stage built and the threads joined, as it compares results with each other and may
  // rebuild them.
  if (!KeepThemesVaried(plan, res, results, error)) return false;
  // Comes after the variety pass, which therefore compares planned stages only.
  if (!AddDesignerStages(designer, res, plan, results, error)) return false;

  // One atlas per story; each stage's pictures sit on two pages of their own. Each stage also
  // gets an index of its own naming just those pages, so opening one stage reads a few hundred
  // bytes instead of its whole story's index.
  for (int story : {kMainStory, kDailyStory}) {
    AtlasIndex atlas;
    for (const StageResult& r : results) {
      if (r.plan.storyId != story) continue;
      AtlasIndex own;
      // Sprites refer to pages by position, so the order here, base then patches, must match the
      // order in which the story atlas adds them below.
      own.pages = {r.pageBase, r.pagePatches};
      own.sprites = r.sprites;
      const fs::path ownFile =
          res / "StageImages" / (StageAtlasName(story, r.plan.pictureName) + ".atlas");
      if (!WriteAtlas(ownFile, own, error, true)) return false;
      report.indexBytes += fs::file_size(ownFile);
      // Page numbers in a stage start at 0. For a story's third stage four pages are already
      // listed, so its page 1 becomes page 5.
      const int offset = static_cast<int>(atlas.pages.size());
      atlas.pages.push_back(r.pageBase);
      atlas.pages.push_back(r.pagePatches);
      // Name and sprite are copies, so shifting the pages leaves r.sprites with its own numbering.
      // Patches carry page numbers too and need the same shift.
      for (auto [name, sprite] : r.sprites) {
        sprite.page += offset;
        for (AtlasPatch& p : sprite.patches) p.page += offset;
        atlas.sprites[name] = sprite;
      }
    }
    // A story without stages gets no atlas file.
    if (atlas.pages.empty()) continue;
    const fs::path file = res / "StageImages" / ("AtlasStory_" + std::to_string(story) + ".atlas");
    if (!WriteAtlas(file, atlas, error)) return false;
    report.indexBytes += fs::file_size(file);
  }
  if (!WriteStageThumbnails(res, results, report.thumbnailBytes, error) ||
      !WriteStoryThumbnails(res, results, report.thumbnailBytes, error))
    return false;
  // An empty path skips the catalogue. It is written from plan only now, after AddDesignerStages
  // has been given the chance to change it.
  if (!options.databaseFile.empty()) {
    if (!WriteCatalogue(options.databaseFile, DefaultStories(), plan, error)) return false;
    report.indexBytes += fs::file_size(options.databaseFile);
  }
  for (StageResult& r : results) {
    report.stageBytes += r.bytes;
    report.stages.push_back({r.plan, r.diffs, r.objects, r.bytes});
  }
  return true;
}

}  // namespace StageGen
