/*
 * Loads picture pairs for the stage designer and saves finished stages twice: as files in the
 * designer's own folder, and merged into the game package's resources and catalogue. Save turns
 * the changed picture into small patches on one page, WriteFolder stores pages, atlas, data and
 * thumbnail, and WritePackage then copies those stored files into the package. LoadSavedStage goes
 * the other way and rebuilds the changed picture from the original and the patches. Methods report
 * failure by returning false with a message in `error`. Files written before a failing step are
 * not rolled back.
 */
#include "content/AuthoringStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/DesignerStagesList.h"
#include "content/PictureDataJson.h"
#include "content/PictureFiles.h"
#include "content/SqliteStatement.h"
#include "content/StageMakerRules.h"
#include "engine/render/AtlasIndex.h"
#include "engine/storage/FileSystem.h"

namespace QuarvFindDifference::Common {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Pixels left between neighbouring patches on a shelf, and between one shelf and the next.
constexpr int kPatchGap = 2;

json Rect(const PixelRect& r) {
  return json::array({r.x, r.y, r.w, r.h});
}

// The page with the whole original picture; it is page 0 in the stage's atlas.
std::string PageA(const std::string& picture) {
  return picture + "_a.png";
}
// The page with only the patches; it is page 1 in the stage's atlas.
std::string PageB(const std::string& picture) {
  return picture + "_b.png";
}
// The story number keeps page names apart in the package: story 3 and "forest_a.png" give
// "AtlasStory_3_forest_a.png".
std::string PackagePage(const StageData& row, const std::string& page) {
  return fmt::format("AtlasStory_{}_{}", row.story_id, page);
}

// On success `out` is always an object, so callers can index it by key at once. A file that exists
// but holds no text fails to parse and counts as damaged, not as missing.
bool ReadJsonFile(const fs::path& file, json& out, std::string& error) {
  auto bytes = Engine::FileSystem::ReadAllBytes(file);
  if (!bytes) {
    out = json::object();
    return true;  // a missing file starts empty
  }
  try {
    out = json::parse(*bytes);
  } catch (const std::exception& e) {
    error = fmt::format("'{}' is damaged ({})", file.filename().string(), e.what());
    return false;
  }
  if (!out.is_object()) {
    error = fmt::format("'{}' is not a JSON object", file.filename().string());
    return false;
  }
  return true;
}

// Creates the parent folder first, so callers can name a file in a folder that does not exist yet.
bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
  if (!Engine::FileSystem::CreateDirectories(file.parent_path()) ||
      !Engine::FileSystem::WriteAllBytes(file, text)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool CopyInto(const fs::path& from, const fs::path& to, std::string& error) {
  auto bytes = Engine::FileSystem::ReadAllBytes(from);
  if (!bytes) {
    error = "cannot read " + from.string();
    return false;
  }
  return WriteText(to, *bytes, error);
}

// Lets a unique_ptr close the connection on every return path.
struct SqliteClose {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

}  // namespace

AuthoringStore::AuthoringStore(fs::path folder, fs::path packageResources, fs::path packageDatabase)
    : folder_(std::move(folder)),
      resources_(std::move(packageResources)),
      database_(std::move(packageDatabase)) {}

// Both names are checked before they are joined to the folder path. The pair is read into a local
// and moved to `out` only after the size check, so a failed load leaves the caller's pictures as
// they were.
bool AuthoringStore::LoadPicturePair(const std::string& originalFile,
                                     const std::string& changedFile, DesignerPictures& out,
                                     std::string& error) const {
  for (const std::string* name : {&originalFile, &changedFile})
    if (std::string problem = FileNameProblem(*name); !problem.empty()) {
      error = problem;
      return false;
    }
  if (originalFile == changedFile) {
    error = "the original and the changed picture are the same file";
    return false;
  }
  DesignerPictures loaded;
  if (!ReadPictureFile(PicturesFolder() / originalFile, loaded.original, error) ||
      !ReadPictureFile(PicturesFolder() / changedFile, loaded.changed, error))
    return false;
  // The pictures are compared and copied pixel by pixel at the same coordinates, and Save takes
  // its dimensions from the original alone, so the sizes must be equal.
  if (loaded.original.width != loaded.changed.width ||
      loaded.original.height != loaded.changed.height) {
    error = fmt::format("the two pictures differ in size ({} x {} and {} x {} pixels)",
                        loaded.original.width, loaded.original.height, loaded.changed.width,
                        loaded.changed.height);
    return false;
  }
  out = std::move(loaded);
  return true;
}

// Tests for the atlas alone. WriteFolder writes it after both pages, so on a first save its
// presence means the pages were written too.
bool AuthoringStore::HasSavedStage(const std::string& pictureName) const {
  return IsPackagePictureName(pictureName) &&
         Engine::FileSystem::FileExists(folder_ / "StageImages" / (pictureName + ".atlas"));
}

// The changed picture is not stored whole: it is the original with each patch of the "_P2" sprite
// copied over it. A pixel outside every patch therefore comes back as in the original. `out` is
// assigned only when every patch has been applied.
bool AuthoringStore::LoadSavedStage(const std::string& pictureName, DesignerPictures& out,
                                    std::string& error) const {
  if (!IsPackagePictureName(pictureName)) {
    error = fmt::format("'{}' is not a package picture name", pictureName);
    return false;
  }
  const fs::path images = folder_ / "StageImages";
  PicturePixels page;
  DesignerPictures loaded;
  if (!ReadPictureFile(images / PageA(pictureName), loaded.original, error) ||
      !ReadPictureFile(images / PageB(pictureName), page, error))
    return false;
  const auto damaged = [&](const std::string& why) {
    error = fmt::format("the atlas of {} is damaged ({})", pictureName, why);
    return false;
  };
  std::string why;
  const std::optional<Engine::AtlasIndex> fragment = Engine::AtlasIndex::Parse(
      Engine::FileSystem::ReadAllBytes(images / (pictureName + ".atlas")).value_or(""), why);
  if (!fragment) return damaged(why);
  const auto copy = fragment->sprites.find(pictureName + "_P2");
  if (copy == fragment->sprites.end()) return damaged("it has no " + pictureName + "_P2");
  loaded.changed = loaded.original;
  // `rect` is the patch's place on the page and dx, dy its place in the picture. A 40 x 30 patch
  // with dx 500 and dy 200 fills columns 500 to 539 and rows 200 to 229. Both ends are checked
  // before any of its pixels are copied.
  for (const Engine::AtlasPatch& patch : copy->second.patches) {
    // The index's numbers are bounded, so these sums cannot overflow.
    if (patch.rect.x + patch.rect.w > page.width || patch.rect.y + patch.rect.h > page.height ||
        patch.dx + patch.rect.w > loaded.changed.width ||
        patch.dy + patch.rect.h > loaded.changed.height)
      return damaged("a patch lies outside its page or the picture");
    for (int y = 0; y < patch.rect.h; ++y)
      for (int x = 0; x < patch.rect.w; ++x)
        loaded.changed.At(patch.dx + x, patch.dy + y) = page.At(patch.rect.x + x, patch.rect.y + y);
  }
  out = std::move(loaded);
  return true;
}

// Finds a box for each difference, packs the boxes onto one page, describes them in an atlas and
// hands everything to WriteFolder and WritePackage. Both pictures must have the same size, because
// boxes clipped to the original are used to read the changed one.
bool AuthoringStore::Save(const StageData& row, const PictureData& data,
                          const DesignerPictures& pictures, std::string& error) const {
  const std::string& name = row.picture_name;
  if (!IsPackagePictureName(name)) {
    error =
        fmt::format("the picture name '{}' may hold only lower-case letters, digits and '_'", name);
    return false;
  }
  if (!pictures.Loaded()) {
    error = "no pictures are loaded for " + name;
    return false;
  }
  const PicturePixels& a = pictures.original;
  const PicturePixels& b = pictures.changed;
  const PixelRect whole{0, 0, a.width, a.height};
  const DifferenceFinder finder;

  // One patch per difference: the box around the changed pixels inside its tap area (its whole
  // tap area when nothing changed there, so every difference keeps its image).
  std::vector<PixelRect> boxes;
  std::vector<std::string> names;
  for (const HiddenObjectData& h : data.hiddenObjects) {
    // Clipped to the picture, so an area hanging over the edge cannot lead to reads outside the
    // pixels.
    const PixelRect tap =
        ToPixels({h.x, h.y, h.scale_x, h.scale_y}, a.width, a.height).Intersect(whole);
    PixelRect box = finder.ChangedBox(a, b, tap);
    // A tap area wholly outside the picture is empty after clipping; a single pixel at the corner
    // then stands in, so the patch still has a size.
    if (box.Empty()) box = tap.Empty() ? PixelRect{0, 0, 1, 1} : tap;
    boxes.push_back(box);
    names.push_back(h.sprite_name);
  }
  // At least as wide as the widest box, so any box fits on a shelf of its own.
  int pageW = 256;
  for (const PixelRect& r : boxes) pageW = std::max(pageW, r.w);
  std::vector<PixelRect> placed;
  int x = 0, y = 0, shelf = 0;
  for (const PixelRect& r : boxes) {
    // Boxes fill a shelf from left to right, and one that would cross the right edge starts a new
    // shelf below the tallest box so far. With a width of 256, boxes of 200 x 50, 100 x 80 and 60
    // x 40 land at (0, 0), (0, 52) and (102, 52), and the page becomes 132 high.
    if (x > 0 && x + r.w > pageW) {
      x = 0;
      y += shelf + kPatchGap;
      shelf = 0;
    }
    placed.push_back({x, y, r.w, r.h});
    x += r.w + kPatchGap;
    shelf = std::max(shelf, r.h);
  }
  // The height is at least 1, so a stage without differences still gets a valid page of 256 x 1.
  PicturePixels page(pageW, std::max(1, y + shelf), a.px.empty() ? 0xff000000u : a.px[0]);
  for (std::size_t k = 0; k < boxes.size(); ++k)
    for (int yy = 0; yy < boxes[k].h; ++yy)
      for (int xx = 0; xx < boxes[k].w; ++xx)
        page.At(placed[k].x + xx, placed[k].y + yy) = b.At(boxes[k].x + xx, boxes[k].y + yy);

  json sprites = json::object();
  json patches = json::array();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    // "rect" is where the patch lies on the page, "at" is where its box starts in the picture.
    patches.push_back({{"page", 1}, {"rect", Rect(placed[k])}, {"at", {boxes[k].x, boxes[k].y}}});
    // Keyed by sprite name, so names must differ within a stage: a repeated one would replace the
    // earlier sprite, though both patches stay in the list.
    sprites[names[k]] = {
        {"page", 1}, {"rect", Rect(placed[k])}, {"pivot", {0.5, 0.5}}, {"ppu", 100}};
  }
  sprites[name + "_P1"] = {{"page", 0}, {"rect", Rect(whole)}, {"pivot", {0.5, 0.5}}, {"ppu", 100}};
  // Covers the same full page as "_P1"; the patches alone make it the changed picture.
  sprites[name + "_P2"] = {{"page", 0},
                           {"rect", Rect(whole)},
                           {"pivot", {0.5, 0.5}},
                           {"ppu", 100},
                           {"patches", patches}};
  const json fragment = {{"format", "doubletake-atlas"},
                         {"version", 1},
                         {"pages", {PageA(name), PageB(name)}},
                         {"sprites", sprites}};

  // The name, story and order come from the row, so the data file agrees with the catalogue even
  // if `data` carried other values.
  PictureData saved = data;
  saved.picture_name = name;
  saved.story_id = row.story_id;
  saved.order_in_story = row.order_in_story;
  const auto n = static_cast<std::int32_t>(saved.hiddenObjects.size());
  // Five differences give 3, 4 and 5; with one or none, all three stay at 1.
  saved.score_for_stars = {std::max(1, n - 2), std::max(1, n - 1), std::max(1, n)};
  // Only fills in a missing zoom; a positive value from the designer is kept.
  if (saved.max_zoom <= 0) saved.max_zoom = a.width > 4000 ? 3.f : 2.f;
  const std::string pictureData = PictureDataToJson(saved);

  // The order matters: WritePackage copies and parses the files that WriteFolder has just written.
  // If the package step fails, the designer's folder still holds the new stage.
  return WriteFolder(row, pictureData, page, fragment.dump(2) + "\n",
                     Thumbnail(a, kThumbnailWidth, kThumbnailHeight), pictures, error) &&
         WritePackage(row, pictureData, error);
}

// The stage list is written last, after every file its entry relies on.
bool AuthoringStore::WriteFolder(const StageData& row, const std::string& pictureData,
                                 const PicturePixels& page, const std::string& fragment,
                                 const PicturePixels& thumbnail, const DesignerPictures& pictures,
                                 std::string& error) const {
  const std::string& name = row.picture_name;
  const fs::path images = folder_ / "StageImages";
  if (!Engine::FileSystem::CreateDirectories(images) ||
      !Engine::FileSystem::CreateDirectories(folder_ / "Thumbnails")) {
    error = "cannot create folders in " + folder_.string();
    return false;
  }
  if (!WritePngFile(images / PageA(name), pictures.original, error) ||
      !WritePngFile(images / PageB(name), page, error) ||
      !WriteText(images / (name + ".atlas"), fragment, error) ||
      !WriteText(folder_ / "StageData" / (name + "_Data.json"), pictureData, error) ||
      !WritePngFile(folder_ / "Thumbnails" / ("Thumbnail_" + name + ".png"), thumbnail, error))
    return false;

  const std::string text = Engine::FileSystem::ReadAllBytes(folder_ / "stages.json").value_or("");
  const DesignerStageRow entry{row.story_id, row.order_in_story, name, row.GetTimeToPlay(),
                               row.star_require_to_unlock};
  std::string why;
  const std::optional<std::string> stages = WithDesignerStage(text, entry, why);
  // A list that cannot be extended is reported and left on disk unchanged.
  if (!stages) {
    error = "'stages.json' " + why;
    return false;
  }
  return WriteText(folder_ / "stages.json", *stages, error);
}

// Copies the pages and data first, then merges the sprites into the story's shared atlas, writes
// the stage's own atlas, adds the thumbnail and ends with the catalogue row. The row thus changes
// only after the files have been written.
bool AuthoringStore::WritePackage(const StageData& row, const std::string& pictureData,
                                  std::string& error) const {
  const std::string& name = row.picture_name;
  const fs::path images = resources_ / "StageImages";
  const fs::path mine = folder_ / "StageImages";
  const std::string pageA = PackagePage(row, PageA(name)), pageB = PackagePage(row, PageB(name));
  if (!CopyInto(mine / PageA(name), images / pageA, error) ||
      !CopyInto(mine / PageB(name), images / pageB, error) ||
      !WriteText(resources_ / "StageData" / (name + "_Data.json"), pictureData, error))
    return false;

  // The story atlas: this stage's pages (reused when saved before) and sprites replace its old
  // ones; a difference sprite belongs to the stage by its "{story}_{order}_" prefix.
  const fs::path atlasFile = images / fmt::format("AtlasStory_{}.atlas", row.story_id);
  json atlas;
  json fragment;
  if (!ReadJsonFile(atlasFile, atlas, error) ||
      !ReadJsonFile(mine / (name + ".atlas"), fragment, error))
    return false;
  atlas["format"] = "doubletake-atlas";
  atlas["version"] = 1;
  // A missing key is created as null here and turned into an array below. The reference stays
  // valid when "sprites" is added, because nlohmann::json keeps objects in a std::map; an
  // ordered_json could move its elements.
  json& pages = atlas["pages"];
  if (!pages.is_array()) pages = json::array();
  json& sprites = atlas["sprites"];
  if (!sprites.is_object()) sprites = json::object();
  // Returns the position of a page, appending it if it is new. Pages are never removed or
  // reordered, since other stages' sprites refer to them by index.
  auto pageIndex = [&pages](const std::string& file) {
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (pages[i] == file) return static_cast<int>(i);
    pages.push_back(file);
    return static_cast<int>(pages.size() - 1);
  };
  const int indexA = pageIndex(pageA), indexB = pageIndex(pageB);
  // The closing underscore keeps stages apart: "1_2_" matches "1_2_cup" but not "1_20_cup".
  const std::string prefix = fmt::format("{}_{}_", row.story_id, row.order_in_story);
  for (auto it = sprites.begin(); it != sprites.end();) {
    const std::string& key = it.key();
    // Old sprites go before the new ones are added, so a difference deleted since the last save
    // does not linger. erase returns the next element, which keeps the loop valid.
    if (key == name + "_P1" || key == name + "_P2" || key.rfind(prefix, 0) == 0)
      it = sprites.erase(it);
    else
      ++it;
  }
  // The stage's own atlas, which the game opens in place of the story's: the same sprites on
  // the stage's two pages alone.
  json own = {{"format", "doubletake-atlas"},
              {"version", 1},
              {"pages", json::array({pageA, pageB})},
              {"sprites", json::object()}};
  try {
    // Each sprite is stored twice with different page numbers. If the story atlas has this stage's
    // pages at 4 and 5, a difference sprite gets page 1 in `own` and 5 in the story's. Patches
    // always lie on the second page. A fragment without "sprites" throws here, before either atlas
    // is written.
    for (auto& [key, sprite] : fragment.at("sprites").items()) {
      json s = sprite;
      const bool onBase = s.value("page", 0) == 0;
      s["page"] = onBase ? 0 : 1;
      if (s.contains("patches"))
        for (json& p : s["patches"]) p["page"] = 1;
      own["sprites"][key] = s;
      s["page"] = onBase ? indexA : indexB;
      if (s.contains("patches"))
        for (json& p : s["patches"]) p["page"] = indexB;
      sprites[key] = s;
    }
  } catch (const std::exception& e) {
    error = fmt::format("the atlas of {} is damaged ({})", name, e.what());
    return false;
  }
  if (!WriteText(atlasFile, atlas.dump(1) + "\n", error)) return false;
  // One that cannot be written is removed, so the story's is read instead of a stale one.
  const fs::path ownFile = images / (PackagePage(row, name) + ".atlas");
  if (!WriteText(ownFile, own.dump() + "\n", error)) {
    Engine::FileSystem::RemoveFile(ownFile);
    return false;
  }

  // The thumbnail on a page of its own; the next build packs it with the others.
  const std::string thumbPage = "StageThumbnailAtlas_" + name + ".png";
  if (!CopyInto(folder_ / "Thumbnails" / ("Thumbnail_" + name + ".png"), resources_ / thumbPage,
                error))
    return false;
  const fs::path thumbsFile = resources_ / "StageThumbnailAtlas.atlas";
  json thumbs;
  if (!ReadJsonFile(thumbsFile, thumbs, error)) return false;
  thumbs["format"] = "doubletake-atlas";
  thumbs["version"] = 1;
  json& thumbPages = thumbs["pages"];
  if (!thumbPages.is_array()) thumbPages = json::array();
  // As with the story's pages, a known page keeps its index, so saving again does not list it
  // twice.
  int thumbIndex = -1;
  for (std::size_t i = 0; i < thumbPages.size(); ++i)
    if (thumbPages[i] == thumbPage) thumbIndex = static_cast<int>(i);
  if (thumbIndex < 0) {
    thumbPages.push_back(thumbPage);
    thumbIndex = static_cast<int>(thumbPages.size() - 1);
  }
  // Replaces any earlier entry. The rectangle covers the whole page, because Save makes the
  // thumbnail at exactly this size.
  thumbs["sprites"]["Thumbnail_" + name] = {{"page", thumbIndex},
                                            {"rect", {0, 0, kThumbnailWidth, kThumbnailHeight}}};
  if (!WriteText(thumbsFile, thumbs.dump(1) + "\n", error)) return false;
  return UpsertPackageRow(row, error);
}

// A stage is identified by its story and its order in it, so saving under a new picture name
// changes the existing row instead of adding one.
bool AuthoringStore::UpsertPackageRow(const StageData& row, std::string& error) const {
  sqlite3* raw = nullptr;
  // Opened without the create flag, so a missing catalogue is an error and not a new empty
  // database. SQLite may hand back a connection even when opening fails, so it is closed here too.
  if (sqlite3_open_v2(database_.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) !=
      SQLITE_OK) {
    error = "cannot open the package catalogue " + database_.string();
    sqlite3_close(raw);
    return false;
  }
  // Declared before the statements and so destroyed after them; sqlite3_close refuses a connection
  // that still has unfinalized statements.
  std::unique_ptr<sqlite3, SqliteClose> db(raw);
  SqliteStatement update(raw,
                         R"(UPDATE "StageData" SET "picture_name" = ?1, "time_play_sec" = ?2, )"
                         R"("star_require_to_unlock" = ?3 WHERE "story_id" = ?4 AND )"
                         R"("order_in_story" = ?5)");
  update.Bind(1, row.picture_name);
  update.Bind(2, static_cast<double>(row.GetTimeToPlay()));
  update.Bind(3, row.star_require_to_unlock);
  update.Bind(4, row.story_id);
  update.Bind(5, row.order_in_story);
  if (!update.Execute()) {
    error = "cannot update the package catalogue";
    return false;
  }
  // SQLite counts the rows an UPDATE matched even if their values stay the same, so zero means
  // that the stage has no row yet.
  if (sqlite3_changes(raw) > 0) return true;
  // The parameters are numbered differently from the update: the story is ?2 here and ?4 there.
  SqliteStatement insert(raw, R"(INSERT INTO "StageData" ("picture_name", "story_id", )"
                              R"("order_in_story", "time_play_sec", "star_require_to_unlock") )"
                              R"(VALUES (?1, ?2, ?3, ?4, ?5))");
  insert.Bind(1, row.picture_name);
  insert.Bind(2, row.story_id);
  insert.Bind(3, row.order_in_story);
  insert.Bind(4, static_cast<double>(row.GetTimeToPlay()));
  insert.Bind(5, row.star_require_to_unlock);
  if (!insert.Execute()) {
    error = "cannot add the stage to the package catalogue";
    return false;
  }
  return true;
}

}  // namespace QuarvFindDifference::Common
