// Saving a designer's stage: what lands in the content folder and in the package, and the names
// that are refused.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "content/AuthoringStore.h"
#include "content/PictureFiles.h"
#include "content/StageMakerRules.h"

namespace {

namespace fs = std::filesystem;
using namespace QuarvFindDifference::Common;
using nlohmann::json;

// A missing or malformed file makes the parser throw, which fails the test that asked for it.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Runs SQL on the database file and returns the first column of the last row as an integer. The
// callback runs once per row; with no row, as after CREATE or INSERT, the result stays -1, and a
// NULL gives 0.
int Exec(const fs::path& db, const std::string& sql) {
  sqlite3* raw = nullptr;
  sqlite3_open(db.string().c_str(), &raw);
  int count = -1;
  sqlite3_exec(
      raw, sql.c_str(),
      [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
        // Zero tells SQLite to go on; another value would abort the statement.
        return 0;
      },
      &count, nullptr);
  sqlite3_close(raw);
  return count;
}

// A designer's picture as a JPEG file (the stage maker reads JPEG as well as PNG).
bool WriteJpegFile(const fs::path& file, const PicturePixels& picture) {
  // The pixel format has 32 bits with red, green and blue in the low three bytes, the same places
  // as in the picture's 0xffRRGGBB values, so rows can be copied without conversion.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  if (!surface) return false;
  // Rows are copied one at a time because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch,
                &picture.px[static_cast<std::size_t>(y) * picture.width],
                static_cast<std::size_t>(picture.width) * 4);
  return IMG_SaveJPG(surface.get(), file.string().c_str(), 95) == 0;
}

// Whether every colour channel of two pixels is within `tolerance` (JPEG is lossy).
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  // Shifts 0, 8 and 16 cover blue, green and red; the top byte is left out. For example,
  // 0xff6090c0 and 0xff6492bd differ by 4, 2 and 3, which is near at a tolerance of 8.
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
        tolerance)
      return false;
  return true;
}

// Builds a temporary tree with a designer's folder beside a package that already holds one stage,
// and prepares a row, its picture data and a picture pair that can be saved as they are. Tests
// alter row or data before calling Save to get other cases.
class AuthoringStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes that run at once; the removal clears what an earlier
    // process with the same id may have left.
    root = fs::temp_directory_path() / ("dt_authoring_" + std::to_string(::getpid()));
    fs::remove_all(root);
    folder = root / "authoring";
    resources = root / "package" / "Resources";
    database = root / "package" / "assets" / "database.db";
    fs::create_directories(folder / "Pictures");
    fs::create_directories(resources / "StageImages");
    fs::create_directories(database.parent_path());
    // A package that already holds a generated stage of story 1.
    std::ofstream(resources / "StageImages" / "AtlasStory_1.atlas")
        << R"({"format":"doubletake-atlas","version":1,"pages":["AtlasStory_1_meadow_001_a.png"],
              "sprites":{"meadow_001_P1":{"page":0,"rect":[0,0,10,10]},
                         "1_1_cup":{"page":0,"rect":[0,0,4,4]}}})";
    Exec(database,
         "CREATE TABLE \"StageData\" (\"id\" integer PRIMARY KEY AUTOINCREMENT NOT NULL, "
         "\"picture_name\" text, \"story_id\" integer, \"order_in_story\" integer, "
         "\"time_play_sec\" real, \"star_require_to_unlock\" integer)");
    Exec(database,
         "INSERT INTO StageData (picture_name, story_id, order_in_story, time_play_sec, "
         "star_require_to_unlock) VALUES ('meadow_001', 1, 1, 90, 0)");

    // The changed picture is the original with two repainted blocks: 50 by 40 pixels at (100, 50)
    // and 20 by 30 at (400, 300). The patch positions and sizes expected by the tests come from
    // these figures.
    pictures.original = PicturePixels(600, 400, 0xff6090c0u);
    pictures.changed = pictures.original;
    for (int y = 50; y < 90; ++y)
      for (int x = 100; x < 150; ++x) pictures.changed.At(x, y) = 0xffe04030u;
    for (int y = 300; y < 330; ++y)
      for (int x = 400; x < 420; ++x) pictures.changed.At(x, y) = 0xff20c040u;
    std::string error;
    // A failed assertion here ends SetUp and skips the test body, while TearDown still removes the
    // tree.
    ASSERT_TRUE(WritePngFile(folder / "Pictures" / "Beach Day.png", pictures.original, error));
    ASSERT_TRUE(
        WritePngFile(folder / "Pictures" / "Beach Day changed.png", pictures.changed, error));

    row.story_id = 1;
    row.order_in_story = 61;
    row.picture_name = "beach_day";
    row.star_require_to_unlock = 174;
    data.picture_name = "beach_day";
    // Each area is wider than the block it marks: the first spans x 80 to 180 and y 30 to 110
    // around a block at 100 to 150 and 50 to 90. A saved patch of 50 by 40 therefore shows that
    // patches follow the changed pixels and not these areas.
    for (const auto& [name, area] : std::vector<std::pair<std::string, PixelRect>>{
             {"1_61_diff", {80, 30, 100, 80}}, {"1_61_diff_2", {370, 270, 80, 90}}}) {
      const UnitRect u = ToUnits(area, 600, 400);
      HiddenObjectData h;
      h.x = u.x;
      h.y = u.y;
      h.scale_x = u.w;
      h.scale_y = u.h;
      h.sprite_name = name;
      data.hiddenObjects.push_back(h);
    }
  }
  void TearDown() override { fs::remove_all(root); }

  // Makes a new store on each call, so a load after a save goes through a different object and has
  // to find the stage in the files.
  AuthoringStore Store() const { return AuthoringStore(folder, resources, database); }

  // The designer's side is folder; resources and database belong to the package. Save is expected
  // to write to both sides.
  fs::path root, folder, resources, database;
  DesignerPictures pictures;
  StageData row;
  PictureData data;
};

// File names are looked up in the Pictures folder, and a pair is refused for a path, a repeated
// name, a missing or unreadable file, or unequal sizes.
TEST_F(AuthoringStoreTest, APairComesInByFileName) {
  DesignerPictures loaded;
  std::string error;
  ASSERT_TRUE(Store().LoadPicturePair("Beach Day.png", "Beach Day changed.png", loaded, error))
      << error;
  EXPECT_EQ(loaded.original.width, 600);
  // The point (120, 60) lies inside the first repainted block, so its colour also proves that the
  // two pictures were not swapped.
  EXPECT_EQ(loaded.changed.At(120, 60), 0xffe04030u);

  const struct {
    const char* original;
    const char* changed;
    const char* says;
  } refused[] = {{"../Beach Day.png", "Beach Day changed.png", "is a path"},
                 {"..", "Beach Day changed.png", "is not a plain file name"},
                 {"Beach Day.png", "Pictures/x.png", "is a path"},
                 {"Beach Day.png", "Beach Day.png", "the same file"},
                 {"Beach Day.png", "missing.png", "was not found"}};
  for (const auto& c : refused) {
    // Without this, a message left by the case before could satisfy the search below.
    error.clear();
    EXPECT_FALSE(Store().LoadPicturePair(c.original, c.changed, loaded, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // The file exists under a plain name but holds no image, so the refusal has to come from
  // decoding, and the message must name the file at fault.
  std::ofstream(folder / "Pictures" / "broken.png") << "not a picture";
  EXPECT_FALSE(Store().LoadPicturePair("Beach Day.png", "broken.png", loaded, error));
  EXPECT_NE(error.find("broken.png"), std::string::npos);
  // A valid picture of 300 by 200 against one of 600 by 400: only the size check can turn this
  // pair down.
  PicturePixels small(300, 200);
  ASSERT_TRUE(WritePngFile(folder / "Pictures" / "small.png", small, error));
  EXPECT_FALSE(Store().LoadPicturePair("Beach Day.png", "small.png", loaded, error));
  EXPECT_NE(error.find("differ in size"), std::string::npos);
}

// Covers both spellings of the extension, .jpg and .jpeg, and then runs the finder on the decoded
// pair, because compression alters pixels that the designer left alone.
TEST_F(AuthoringStoreTest, AJpegPairComesInAndItsDifferencesAreFound) {
  ASSERT_TRUE(WriteJpegFile(folder / "Pictures" / "Beach Day.jpg", pictures.original))
      << IMG_GetError();
  ASSERT_TRUE(WriteJpegFile(folder / "Pictures" / "Beach Day changed.jpeg", pictures.changed))
      << IMG_GetError();
  DesignerPictures loaded;
  std::string error;
  ASSERT_TRUE(Store().LoadPicturePair("Beach Day.jpg", "Beach Day changed.jpeg", loaded, error))
      << error;
  ASSERT_EQ(loaded.original.width, 600);
  ASSERT_EQ(loaded.changed.height, 400);
  // The sample points lie well inside the blocks, where compression shifts a colour least; at an
  // edge the two colours would bleed into each other.
  EXPECT_TRUE(Near(loaded.original.At(120, 60), 0xff6090c0u, 8))
      << std::hex << loaded.original.At(120, 60);
  EXPECT_TRUE(Near(loaded.changed.At(120, 60), 0xffe04030u, 8))
      << std::hex << loaded.changed.At(120, 60);
  EXPECT_TRUE(Near(loaded.changed.At(410, 315), 0xff20c040u, 8))
      << std::hex << loaded.changed.At(410, 315);
  const DifferenceFinderResult found = DifferenceFinder().Find(loaded.original, loaded.changed);
  ASSERT_TRUE(found.Ok()) << found.error;
  // Exactly two differences must remain, so compression noise may not be counted as further ones.
  ASSERT_EQ(found.differences.size(), 2u);
  // Overlap is enough here: blurred edges can make the found box a little larger or smaller than
  // the painted block.
  EXPECT_TRUE(found.differences[0].changed.Intersects({100, 50, 50, 40}));
  EXPECT_TRUE(found.differences[1].changed.Intersects({400, 300, 20, 30}));
}

// Follows one stage through both places that Save writes, then saves it again with one difference
// fewer to show that the second save replaces the first.
TEST_F(AuthoringStoreTest, SavingWritesTheFolderAndThePackage) {
  std::string error;
  ASSERT_TRUE(Store().Save(row, data, pictures, error)) << error;

  // The folder: pages, atlas part, picture data, thumbnail, catalogue row.
  for (const char* f :
       {"StageImages/beach_day_a.png", "StageImages/beach_day_b.png", "StageImages/beach_day.atlas",
        "StageData/beach_day_Data.json", "Thumbnails/Thumbnail_beach_day.png"})
    EXPECT_TRUE(fs::exists(folder / f)) << f;
  const json stages = ReadJson(folder / "stages.json");
  ASSERT_EQ(stages["stages"].size(), 1u);
  EXPECT_EQ(stages["stages"][0]["order_in_story"], 61);
  EXPECT_EQ(stages["stages"][0]["star_require_to_unlock"], 174);
  const json fragment = ReadJson(folder / "StageImages" / "beach_day.atlas");
  // The changed copy, P2, is described by patches, one for each difference, in the order of the
  // hidden objects.
  const json& patches = fragment["sprites"]["beach_day_P2"]["patches"];
  ASSERT_EQ(patches.size(), 2u);
  // Each patch is the box around its changed pixels, placed where they are.
  EXPECT_EQ(patches[0]["at"], json::array({100, 50}));
  // Items 2 and 3 of a rect are its width and height, here those of the first repainted block.
  EXPECT_EQ(patches[0]["rect"][2], 50);
  EXPECT_EQ(patches[0]["rect"][3], 40);
  EXPECT_EQ(patches[1]["at"], json::array({400, 300}));
  EXPECT_TRUE(fragment["sprites"].contains("1_61_diff_2"));
  const json pd = ReadJson(folder / "StageData" / "beach_day_Data.json");
  EXPECT_EQ(pd["story_id"], 1);
  EXPECT_EQ(pd["order_in_story"], 61);
  EXPECT_EQ(pd["score_for_stars"], json::array({1, 1, 2}));

  // The package: the story atlas keeps the generated stage and gains this one.
  const json atlas = ReadJson(resources / "StageImages" / "AtlasStory_1.atlas");
  EXPECT_TRUE(atlas["sprites"].contains("meadow_001_P1"));
  EXPECT_TRUE(atlas["sprites"].contains("1_1_cup"));
  // The story atlas starts with one page and gains the stage's two. The new pages get indices 1
  // and 2, so a patch that names page 1 in the designer's part names page 2 here.
  EXPECT_EQ(atlas["pages"].size(), 3u);
  EXPECT_EQ(atlas["sprites"]["beach_day_P2"]["patches"][0]["page"], 2);
  EXPECT_TRUE(fs::exists(resources / "StageImages" / "AtlasStory_1_beach_day_b.png"));
  // The stage's own atlas: the same sprites on its two pages alone.
  const json own = ReadJson(resources / "StageImages" / "AtlasStory_1_beach_day.atlas");
  EXPECT_EQ(own["pages"],
            json::array({"AtlasStory_1_beach_day_a.png", "AtlasStory_1_beach_day_b.png"}));
  EXPECT_EQ(own["sprites"]["beach_day_P1"]["page"], 0);
  // The changed copy shares page 0 with the original; what differs lies in the patches, which are
  // cut from page 1.
  EXPECT_EQ(own["sprites"]["beach_day_P2"]["page"], 0);
  // Both atlases hold just this stage's two pages, so the page numbers agree and the patches can
  // be compared whole.
  EXPECT_EQ(own["sprites"]["beach_day_P2"]["patches"],
            fragment["sprites"]["beach_day_P2"]["patches"]);
  EXPECT_EQ(own["sprites"]["1_61_diff_2"]["page"], 1);
  EXPECT_FALSE(own["sprites"].contains("meadow_001_P1"));
  EXPECT_TRUE(fs::exists(resources / "StageData" / "beach_day_Data.json"));
  const json thumbs = ReadJson(resources / "StageThumbnailAtlas.atlas");
  EXPECT_TRUE(thumbs["sprites"].contains("Thumbnail_beach_day"));
  EXPECT_EQ(Exec(database,
                 "SELECT count(*) FROM StageData WHERE picture_name = 'beach_day' AND "
                 "story_id = 1 AND order_in_story = 61"),
            1);

  // Saved again after an edit: replaced in place, nothing doubled.
  data.hiddenObjects.pop_back();
  // The shortened list has lost 1_61_diff_2, so that sprite must disappear from both package
  // atlases, while the page count stays at 3 instead of growing to 5.
  ASSERT_TRUE(Store().Save(row, data, pictures, error)) << error;
  const json again = ReadJson(resources / "StageImages" / "AtlasStory_1.atlas");
  EXPECT_EQ(again["pages"].size(), 3u);
  EXPECT_FALSE(again["sprites"].contains("1_61_diff_2"));
  EXPECT_FALSE(
      ReadJson(resources / "StageImages" / "AtlasStory_1_beach_day.atlas")["sprites"].contains(
          "1_61_diff_2"));
  // The two rows are meadow_001 from SetUp and the saved stage; a second insert would make three.
  EXPECT_EQ(Exec(database, "SELECT count(*) FROM StageData"), 2);
  EXPECT_EQ(ReadJson(folder / "stages.json")["stages"].size(), 1u);
}

// The pages are PNG files, which lose nothing, so every pixel is compared exactly. A changed pixel
// that no patch covered would show up as a mismatch in the second picture.
TEST_F(AuthoringStoreTest, ASavedStageReadsBackAsTheOriginalWithItsPatches) {
  std::string error;
  ASSERT_TRUE(Store().Save(row, data, pictures, error)) << error;
  ASSERT_TRUE(Store().HasSavedStage("beach_day"));
  DesignerPictures back;
  ASSERT_TRUE(Store().LoadSavedStage("beach_day", back, error)) << error;
  EXPECT_EQ(back.original.px, pictures.original.px);
  EXPECT_EQ(back.changed.px, pictures.changed.px);
}

TEST_F(AuthoringStoreTest, ASavedStageWhoseAtlasIsDamagedIsReportedAndNotRead) {
  std::string error;
  ASSERT_TRUE(Store().Save(row, data, pictures, error)) << error;
  const fs::path atlas = folder / "StageImages" / "beach_day.atlas";
  // The intact atlas is kept in memory, so each case damages a fresh copy and carries nothing over
  // from the one before.
  json good = ReadJson(atlas);
  const struct {
    const char* label;
    json patch;  // the first patch of the changed copy
    const char* says;
  } cases[] = {
      // Read before the page's pixels; a patch past the page's left was read out of bounds.
      {"left of the page", {{"page", 1}, {"rect", {-5, 0, 10, 10}}, {"at", {0, 0}}}, "corner"},
      // Skipped pixel by pixel before, over the whole rect.
      {"past the page",
       {{"page", 1}, {"rect", {500, 0, 10, 10}}, {"at", {0, 0}}},
       "outside its page"},
      {"past the picture", {{"page", 1}, {"rect", {0, 0, 10, 10}}, {"at", {595, 0}}}, "fit inside"},
      {"no int", {{"page", 1}, {"rect", {0, 0, 10, 10}}, {"at", {1e30, 0}}}, "whole number"},
  };
  // Each case breaks a single rule. In "past the picture", for instance, a patch 10 wide placed at
  // x 595 would end at 605 in a picture 600 wide; in "no int", 1e30 is beyond the range of an int.
  for (const auto& c : cases) {
    json damaged = good;
    damaged["sprites"]["beach_day_P2"]["patches"][0] = c.patch;
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the load.
    std::ofstream(atlas) << damaged.dump();
    DesignerPictures back;
    EXPECT_FALSE(Store().LoadSavedStage("beach_day", back, error)) << c.label;
    // The message has to name the stage as well as the reason, since the designer needs to know
    // which atlas to mend.
    EXPECT_NE(error.find("the atlas of beach_day is damaged"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.label << ": " << error;
  }
}

TEST_F(AuthoringStoreTest, AHandEditedListTakesTheSaveAndKeepsWhatItCannotRead) {
  // Rows whose fields are of the wrong kind once ended the game at the save.
  std::ofstream(folder / "stages.json") << R"({"stages": [
      {"story_id": "1", "order_in_story": 61, "picture_name": "other"},
      {"story_id": 1, "order_in_story": 61.5, "picture_name": 7},
      {"story_id": 1, "order_in_story": 5, "picture_name": "beach_day"},
      {"story_id": 1, "order_in_story": 61, "picture_name": "old_name"},
      {"story_id": 1, "order_in_story": 61, "picture_name": "older_name"},
      [1, 2]]})";
  std::string error;
  // Of the six entries, three give way: beach_day at its earlier place 5, and the two rows that
  // hold place 61 of story 1. The three unreadable ones stay and the saved row joins them, which
  // makes four.
  ASSERT_TRUE(Store().Save(row, data, pictures, error)) << error;
  const json list = ReadJson(folder / "stages.json")["stages"];
  // The unreadable rows stay for the designer to mend (in place order, an unreadable place
  // counting as 0); the rows at the saved place and the picture's earlier place give way to the
  // one saved.
  ASSERT_EQ(list.size(), 4u) << list.dump();
  // The order follows story and then place, with 0 for what cannot be read: the array sorts as (0,
  // 0), the row with story "1" as (0, 61), the one with place 61.5 as (1, 0) and the saved stage
  // as (1, 61).
  EXPECT_EQ(list[0], json::array({1, 2}));
  EXPECT_EQ(list[1]["story_id"], "1");
  EXPECT_EQ(list[2]["picture_name"], 7);
  EXPECT_EQ(list[3]["picture_name"], "beach_day");
  EXPECT_EQ(list[3]["order_in_story"], 61);

  std::ofstream(folder / "stages.json") << "[]";
  // With an array at the top level there is no place for a stages list, so the save is refused
  // with a message that names the file.
  EXPECT_FALSE(Store().Save(row, data, pictures, error));
  EXPECT_EQ(error, "'stages.json' is not a JSON object");
}

TEST_F(AuthoringStoreTest, ANameThatIsNotAPackageNameSavesNothing) {
  std::string error;
  // The names cover a way out of the folder, a capital letter, a separator and an empty name. Only
  // the row's name changes; the picture data keeps its valid one, so the row's name alone must be
  // enough to refuse the save.
  for (const char* name : {"../escape", "Beach", "a/b", ""}) {
    row.picture_name = name;
    EXPECT_FALSE(Store().Save(row, data, pictures, error)) << name;
    EXPECT_NE(error.find("may hold only"), std::string::npos) << error;
  }
  // SetUp does not make the stage list, so its absence shows that the refusal came before the list
  // was written.
  EXPECT_FALSE(fs::exists(folder / "stages.json"));
  EXPECT_FALSE(fs::exists(root / "escape_Data.json"));
}

}  // namespace
