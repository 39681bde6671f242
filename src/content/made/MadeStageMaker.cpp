/*
 * Builds one stage in a scratch folder, checks it there and returns its files as bytes in memory.
 * Make runs MakeAttempt with one seed after another until an attempt passes. Each attempt plans
 * the stage, has the generator write pictures and data, runs the checks on them, then reads the
 * files back under their final names and adds two atlas texts and a thumbnail. Nothing in the
 * result depends on the scratch folder, which is deleted when the attempt ends.
 */
#include "content/made/MadeStageMaker.h"

#include <system_error>

#include <fmt/format.h>

#include "Atlas.h"
#include "Checks.h"
#include "Package.h"
#include "Png.h"
#include "Quantize.h"
#include "Rng.h"
#include "StageBuilder.h"
#include "StagePlan.h"
#include "engine/storage/FileSystem.h"

namespace QuarvFindDifference::Common {

namespace fs = std::filesystem;

namespace {

// The plan of a stage past the package: the theme the build's rotation gives its order, and the
// curve's values at the story's end (the hardest difficulty, the most differences, the longest
// time), with the stars it needs growing on at the rate the package's last stages set.
StageGen::StagePlan PlanFor(int order) {
  // Plans a story of this length and keeps its last stage, so order must be at least 1 for back()
  // to have an element.
  StageGen::StagePlan plan = StageGen::PlanStages(StageGen::kDefaultSeed, order, 0).back();
  plan.pictureName = MadeStageMaker::PictureNameFor(order);
  return plan;
}

// The key is given apart from the path, which lets a page be stored under another name than it has
// on disk.
bool ReadInto(const fs::path& file, const std::string& name, MadeStageFiles& out,
              std::vector<std::string>& problems) {
  auto bytes = Engine::FileSystem::ReadAllBytes(file);
  if (!bytes) {
    problems.push_back("cannot read back " + file.filename().string());
    return false;
  }
  out.files[name] = std::move(*bytes);
  return true;
}

// The map's tile picture, in a palette as the package's thumbnails are.
bool WriteThumbnail(const StageGen::Image& thumb, const fs::path& file, std::string& error) {
  // 256 colours is the most that the one-byte indices below can address.
  StageGen::PaletteMapper mapper(StageGen::BuildPalette(StageGen::CountColours(thumb), 256));
  std::vector<uint8_t> indices(thumb.px.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = mapper.Index(thumb.px[i]);
  return StageGen::WriteIndexedPng(file, thumb.width, thumb.height, indices, mapper.Palette(),
                                   error);
}

}  // namespace

// Counts file contents only, not their names.
std::size_t MadeStageFiles::Bytes() const {
  std::size_t n = 0;
  for (const auto& [name, bytes] : files) n += bytes.size();
  return n;
}

// Each later seed is mixed from the first one and not from its predecessor, so MakeAttempt can
// repeat attempt 3 without running 1 and 2.
std::uint64_t MadeStageMaker::SeedFor(int order, int attempt) {
  const std::uint64_t first = PlanFor(order).seed;
  return attempt == 0 ? first : StageGen::Rng::Mix(first, static_cast<std::uint64_t>(attempt));
}

// Plans for itself because PlanFor calls this method. The order is padded to at least three
// digits: theme "forest" gives "forest_m057" for 57 and "forest_m1234" for 1234.
std::string MadeStageMaker::PictureNameFor(int order) {
  const StageGen::StagePlan plan = StageGen::PlanStages(StageGen::kDefaultSeed, order, 0).back();
  return fmt::format("{}_m{:03}", plan.theme, order);
}

std::optional<MadeStageFiles> MadeStageMaker::Make(int order, const fs::path& scratch,
                                                   std::vector<std::string>& problems,
                                                   const Tamper& tamper) {
  // Problems of failed attempts stay in the list even when a later one succeeds, so a filled list
  // does not mean failure; the empty result does.
  for (int attempt = 0; attempt < kAttempts; ++attempt)
    if (auto made = MakeAttempt(order, attempt, scratch, problems, tamper)) return made;
  return std::nullopt;
}

std::optional<MadeStageFiles> MadeStageMaker::MakeAttempt(int order, int attempt,
                                                          const fs::path& scratch,
                                                          std::vector<std::string>& problems,
                                                          const Tamper& tamper) {
  StageGen::StagePlan plan = PlanFor(order);
  plan.seed = SeedFor(order, attempt);
  const std::string& name = plan.pictureName;
  const std::string label = fmt::format("stage 1_{} ({}) seed {:#x}", order, name, plan.seed);
  std::error_code ec;
  // Clears what an interrupted run may have left before anything new is built.
  fs::remove_all(scratch, ec);
  const fs::path resources = scratch / "Resources";
  fs::create_directories(resources / "StageImages", ec);
  fs::create_directories(resources / "StageData", ec);
  if (ec) {
    problems.push_back(fmt::format("{}: cannot make the scratch folder ({})", label, ec.message()));
    return std::nullopt;
  }
  // Removes the folder on every return below. Errors are swallowed, since an exception leaving a
  // destructor would end the program.
  struct Cleanup {
    const fs::path& folder;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } cleanup{scratch};

  StageGen::StageResult result;
  std::string error;
  if (!StageGen::BuildStage(plan, resources, result, error)) {
    problems.push_back(label + ": " + error);
    return std::nullopt;
  }
  // The stage's own atlas, with its pages named after it alone.
  StageGen::AtlasIndex atlas;
  atlas.pages = {result.pageBase, result.pagePatches};
  atlas.sprites = result.sprites;
  if (tamper) tamper(resources, name, attempt);
  // Uses the page names found on disk, so the renaming further down has to wait until the checks
  // are done.
  std::vector<std::string> found =
      StageGen::CheckSingleStage(resources, atlas, StageGen::kMainStory, order, name, order);
  if (!found.empty()) {
    for (const std::string& p : found) problems.push_back(label + ": " + p);
    return std::nullopt;
  }

  MadeStageFiles out;
  out.order = order;
  out.attempt = attempt;
  out.seed = plan.seed;
  out.pictureName = name;
  out.timePlaySec = plan.timePlaySec;
  out.starRequire = plan.starRequire;
  const fs::path images = resources / "StageImages";
  const std::string pageA = name + "_a.png", pageB = name + "_b.png";
  // For "forest_m057" the keys are forest_m057_a.png, forest_m057_b.png and forest_m057_Data.json.
  if (!ReadInto(images / result.pageBase, pageA, out, problems) ||
      !ReadInto(images / result.pagePatches, pageB, out, problems) ||
      !ReadInto(resources / "StageData" / (name + "_Data.json"), name + "_Data.json", out,
                problems))
    return std::nullopt;
  // The index now names the pages by the keys their bytes were stored under, in the same order as
  // before: base first, patches second.
  atlas.pages = {pageA, pageB};
  out.files[AtlasName(name) + ".atlas"] = StageGen::AtlasToJson(atlas).dump(1) + "\n";

  // An atlas with a single sprite that covers its whole page. The atlas file has the same name for
  // every stage, so each stage needs a folder of its own; the sprite and page names carry the
  // picture name.
  StageGen::AtlasIndex thumbAtlas;
  const std::string thumbPage = "Thumbnail_" + name + ".png";
  thumbAtlas.pages = {thumbPage};
  StageGen::AtlasSprite thumbSprite;
  thumbSprite.rect = {0, 0, result.thumbnail.width, result.thumbnail.height};
  thumbAtlas.sprites["Thumbnail_" + name] = thumbSprite;
  // Goes through the disk because the PNG writer takes a path; the bytes are read back just below.
  if (!WriteThumbnail(result.thumbnail, scratch / thumbPage, error)) {
    problems.push_back(label + ": " + error);
    return std::nullopt;
  }
  if (!ReadInto(scratch / thumbPage, thumbPage, out, problems)) return std::nullopt;
  out.files[ThumbnailAtlasName() + ".atlas"] = StageGen::AtlasToJson(thumbAtlas).dump(1) + "\n";
  return out;
}

}  // namespace QuarvFindDifference::Common
