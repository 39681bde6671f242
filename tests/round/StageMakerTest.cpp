// The stage maker screen in a headless world over a small package of its own: opening stages by
// story and order, pictures with and without picture data, adding differences, the unsaved-
// changes question before a test round, and the zoom a big picture is saved with.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "RoundTestWorld.h"
#include "content/ContentEnvironment.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/PictureFiles.h"
#include "content/User.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "menus/PolicyAgreementController.h"
#include "menus/PopupController.h"
#include "menus/PopupScenes.h"
#include "round/GameFindDifferenceScene.h"
#include "round/StageMakerFindDifferenceController.h"
#include "round/StageMakerScene.h"
#include "screenstack/Manager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using QuarvFindDifference::Common::PicturePixels;
using QuarvFindDifference::Common::StageMakerFindDifferenceController;

// Runs all the statements in one go; sqlite3_open creates the file if it is not there yet. The
// error text is allocated by SQLite, so it is given back with sqlite3_free, which accepts null
// when nothing failed. ASSERT_EQ returns from its function without a value, which is why this one
// is void.
void Sql(const fs::path& db, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.string().c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(raw);
}

// Searches depth first and returns the first match, the object itself before its children. An
// inactive object is passed over even when the name fits, so a button on a hidden screen is not
// found; null means no active object has the name.
Engine::GameObject* FindNamed(Engine::GameObject& object, const std::string& name) {
  if (object.Name() == name && object.ActiveInHierarchy()) return &object;
  for (const auto& child : object.Children())
    if (Engine::GameObject* found = FindNamed(*child, name)) return found;
  return nullptr;
}

// Gives each test a small package, data folder, database, settings and world of its own. SetUp
// writes the files first and then starts the services that read them; TearDown begins with the
// world and deletes the files last. Tests open a stage with Open, act on the maker or press
// buttons by name, and let Settle run the frames.
class StageMakerScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // what an earlier run left under the same name is deleted first.
    root = fs::temp_directory_path() / fmt::format("dt-maker-screen-{}", ::getpid());
    fs::remove_all(root);
    const fs::path images = root / "package" / "Resources" / "StageImages";
    fs::create_directories(images);
    fs::create_directories(root / "package" / "assets");
    fs::create_directories(root / "data");
    // Story 1: a picture with data ("meadow") and one with images only ("pictures_only"), and a
    // picture wider than 4000 pixels ("panorama"); each on pages of its own.
    std::string error;
    ASSERT_TRUE(QuarvFindDifference::Common::WritePngFile(
        images / "a.png", PicturePixels(600, 400, 0xff5080c0u), error));
    ASSERT_TRUE(QuarvFindDifference::Common::WritePngFile(
        images / "wide.png", PicturePixels(4200, 60, 0xff70a040u), error));
    json sprites = json::object();
    // Both copies of a picture use the same page and rectangle, so they look alike, and the
    // differences exist only in the picture data. This gives meadow_P1, meadow_P2,
    // pictures_only_P1 and pictures_only_P2, all on page 0.
    for (const char* name : {"meadow", "pictures_only"})
      for (const char* copy : {"_P1", "_P2"})
        sprites[std::string(name) + copy] = {{"page", 0}, {"rect", {0, 0, 600, 400}}};
    sprites["panorama_P1"] = sprites["panorama_P2"] = {{"page", 1}, {"rect", {0, 0, 4200, 60}}};
    std::ofstream(images / "AtlasStory_1.atlas") << json{
        {"format", "doubletake-atlas"},
        {"version", 1},
        {"pages", {"a.png", "wide.png"}},
        {"sprites", sprites}}.dump();
    std::ofstream(images / "AtlasStory_2.atlas") << json{
        {"format", "doubletake-atlas"},
        {"version", 1},
        {"pages", {"a.png"}},
        {"sprites",
         {{"cup_day_P1", {{"page", 0}, {"rect", {0, 0, 600, 400}}}},
          {"cup_day_P2",
           {{"page", 0}, {"rect", {0, 0, 600, 400}}}}}}}.dump();
    fs::create_directories(root / "package" / "Resources" / "StageData");
    // The only picture data in the package. Its one difference lies at the origin and is called
    // 1_1_cup, which is story 1, stage 1 and the name cup.
    std::ofstream(root / "package" / "Resources" / "StageData" / "meadow_Data.json")
        << R"({"story_id":1,"order_in_story":1,"picture_name":"meadow","max_zoom":2,
              "hiddenObjects":[{"x":0,"y":0,"scale_x":1,"scale_y":1,"sprite_name":"1_1_cup"}],
              "score_for_stars":[1,1,1]})";
    const fs::path db = root / "package" / "assets" / "database.db";
    // Four stages, whose ids 1 to 4 are what Open takes. Ids 1 to 3 are also places 1 to 3 of
    // story 1, while id 4 is place 14 of story 2, so there an id mixed up with a place shows.
    Sql(db,
        R"(CREATE TABLE "StageData" ("id" integer PRIMARY KEY AUTOINCREMENT NOT NULL, "picture_name" text,
               "story_id" integer, "order_in_story" integer, "time_play_sec" real, "star_require_to_unlock" integer);
               CREATE TABLE "StoryData" ("id" integer, "name" text, "description" text);
               INSERT INTO "StoryData" VALUES (1, 'Main', ''), (2, 'Daily', '');
               INSERT INTO "StageData" VALUES (1, 'meadow', 1, 1, 90, 0), (2, 'pictures_only', 1, 2, 90, 1),
                                              (3, 'panorama', 1, 3, 90, 2), (4, 'cup_day', 2, 14, 90, 0);)");

    settings = std::make_unique<Engine::SettingsStore>();
    settings->MakeCurrent();
    settings->SetInt(PolicyAgreementController::PREF_HAS_ACCEPTED_POLICY, 1);
    User::Unload();
    resources =
        std::make_unique<Engine::Resources>(Engine::Resources::ForPackage(root / "package"));
    environment = std::make_unique<ContentEnvironment>(root / "data", resources.get());
    environment->authoringBuild = true;  // picture data is written (to the data folder)
    environment->MakeCurrent();
    t = std::make_unique<RoundTestWorld>();
    ASSERT_TRUE(Engine::Graphics::Of(t->world).Open({.headless = true, .size = {1920, 1080}},
                                                    resources.get()));
    t->world.RegisterScene(QuarvFindDifference::Common::STAGEMAKERFINDDIFFERENCE_SCENE_NAME,
                           QuarvFindDifference::Common::BuildStageMakerScene);
    t->world.RegisterScene("GameFindDifference",
                           QuarvFindDifference::Gameplay::BuildGameFindDifferenceScene);
    MenuScenes::RegisterPopupScenes(t->world);
  }
  // The world goes first, while the user data, environment and settings its objects may use still
  // exist. ClearCurrent runs while the settings store is alive, since the store is a member and
  // goes only with the fixture.
  void TearDown() override {
    t.reset();
    User::Unload();
    environment.reset();
    Engine::SettingsStore::ClearCurrent();
    fs::remove_all(root);
  }

  // Runs at least 3 frames and then goes on while the shield is up, for 600 frames or 10 s of
  // world time at most. Without the first 3 the loop would stop at once if the shield had not gone
  // up yet; the upper limit keeps a screen that never settles from hanging the test.
  void Settle() {
    for (int i = 0; i < 600 && (i < 3 || Ovix::View::Manager::IsActiveShield()); ++i) t->Frames(1);
  }
  // Opens the maker on the stage with that catalogue id.
  StageMakerFindDifferenceController& Open(int id) {
    Ovix::View::Manager::Load(QuarvFindDifference::Common::STAGEMAKERFINDDIFFERENCE_SCENE_NAME,
                              GameDatabase::Service()->GetStageData(id));
    Settle();
    return Maker();
  }
  // Looks the controller up afresh. A test has to call this again after anything that reopens the
  // screen, because a reference taken earlier belongs to the screen before.
  StageMakerFindDifferenceController& Maker() {
    auto* maker = StageMakerFindDifferenceController::Instance();
    EXPECT_NE(maker, nullptr);
    return *maker;
  }
  std::string Top() {
    const auto names = Ovix::View::Manager::StackSceneNames();
    return names.empty() ? std::string() : names.front();
  }
  // Invokes the click handler directly, without a pointer, so it does not show whether the button
  // can be reached on the screen. It returns right after the first match, because the click can
  // change the scenes and objects being looped over. A missing button fails the test but does not
  // stop it.
  void Press(const std::string& button) {
    for (Engine::Scene* scene : t->world.Scenes())
      for (const auto& object : scene->Roots())
        if (Engine::GameObject* found = FindNamed(*object, button)) {
          found->GetComponent<Engine::Button>()->onClick.Invoke();
          Settle();
          return;
        }
    ADD_FAILURE() << "no button " << button;
  }
  // An authoring run: the content folder with the designer's pictures.
  void UseAuthoring() {
    environment->authoringFolder = root / "auth";
    fs::create_directories(root / "auth" / "Pictures");
  }
  void WritePair(const std::string& original, const PicturePixels& a, const std::string& changed,
                 const PicturePixels& b) {
    std::string error;
    ASSERT_TRUE(
        QuarvFindDifference::Common::WritePngFile(root / "auth" / "Pictures" / original, a, error));
    ASSERT_TRUE(
        QuarvFindDifference::Common::WritePngFile(root / "auth" / "Pictures" / changed, b, error));
  }
  // A plain pair with two objects drawn into the changed copy.
  void WriteObjectsPair(const std::string& original, const std::string& changed) {
    // The blocks are 50 by 40 pixels from (100, 100) and 40 by 50 from (400, 250), far enough
    // apart to be two separate differences.
    PicturePixels a(600, 400, 0xff6090c0u), b = a;
    for (int y = 100; y < 140; ++y)
      for (int x = 100; x < 150; ++x) b.At(x, y) = 0xffd03020u;
    for (int y = 250; y < 300; ++y)
      for (int x = 400; x < 440; ++x) b.At(x, y) = 0xff20a040u;
    WritePair(original, a, changed, b);
  }
  // Empty when the top screen is not a pop-up or has no data. A check that some text is absent
  // would pass on that, so assert that Top() is the pop-up first.
  std::string PopupText() {
    auto* popup = dynamic_cast<PopupController*>(Ovix::View::Manager::TopController());
    return popup && popup->m_PopupData ? popup->m_PopupData->text : std::string();
  }
  int RowsNaming(const std::string& picture) {
    int n = 0;
    for (const StageDataPtr& row : GameDatabase::Service()->GetAllStageData())
      n += row->picture_name == picture;
    return n;
  }
  // A file that is missing or cannot be opened reads as an empty string.
  std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Where a save lands while no authoring folder is set. It is apart from the package, so a file
  // here proves that a save took place.
  fs::path SavedData(const std::string& picture) const {
    return root / "data" / "Resources" / "StageData" / (picture + "_Data.json");
  }

  fs::path root;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::Resources> resources;
  std::unique_ptr<ContentEnvironment> environment;
  std::unique_ptr<RoundTestWorld> t;
  Engine::LogCapture logs;
};

TEST_F(StageMakerScreenTest, OpeningAMissingPlaceInsertsItsRowAndReopensOnIt) {
  StageMakerFindDifferenceController& maker = Open(1);
  maker.storyIdInput->SetText("1");
  maker.stageIdInput->SetText("30");
  maker.OnStageNameInputSubmit("30");
  Settle();
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Info,
                            "Stage data 30 in story 1 not exist, inserting new stage data"));
  StageMakerFindDifferenceController& reopened = Maker();
  ASSERT_TRUE(reopened.stageData);
  EXPECT_EQ(reopened.stageData->story_id, 1);
  EXPECT_EQ(reopened.stageData->order_in_story, 30);
  // 87 is 3 times 29, three stars for each of the 29 places before stage 30.
  EXPECT_EQ(reopened.stageData->star_require_to_unlock, 87);
  EXPECT_EQ(reopened.stageData->picture_name, "");
  EXPECT_FALSE(reopened.pictureData);
  EXPECT_EQ(reopened.stageIdInput->GetText(), "30");
  const StageDataPtr row = GameDatabase::Service()->GetStageData(1, 30);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->star_require_to_unlock, 87);
}

// Each text leaves the screen on stage 1 and the table at its four starting rows, so a bad place
// neither opens nor inserts anything. A fraction and a negative number are refused just like
// letters and an empty field.
TEST_F(StageMakerScreenTest, TextThatIsNotAWholeNumberOpensNothing) {
  for (const char* order : {"abc", "", "3.5", "-2"}) {
    StageMakerFindDifferenceController& maker = Open(1);
    maker.storyIdInput->SetText("1");
    maker.stageIdInput->SetText(order);
    maker.OnStageNameInputSubmit(order);
    Settle();
    EXPECT_EQ(Maker().stageData->order_in_story, 1) << order;
    EXPECT_EQ(GameDatabase::Service()->GetAllStageData().ToVector().size(), 4u) << order;
  }
}

TEST_F(StageMakerScreenTest, PicturesWithAndWithoutPictureData) {
  StageMakerFindDifferenceController& maker = Open(1);
  ASSERT_TRUE(maker.pictureData);
  EXPECT_EQ(maker.pictureSetup->LiveHiddenObjects().size(), 1u);
  // Images but no data file: the picture shows, without differences.
  maker.LoadPicture("pictures_only");
  t->Frames(1);
  // With images but no file the maker still has picture data, with an empty list, so pictureData
  // being set does not mean that a file exists.
  ASSERT_TRUE(maker.pictureData);
  EXPECT_TRUE(maker.pictureData->hiddenObjects.empty());
  EXPECT_TRUE(maker.pictureSetup->LiveHiddenObjects().empty());
  EXPECT_TRUE(maker.pictureSetup->pictureRenderers[0]->sprite);
  EXPECT_TRUE(maker.pictureSetup->pictureRenderers[1]->sprite);
  EXPECT_EQ(maker.stageData->picture_name, "pictures_only");
  // Neither images nor data: nothing to show.
  maker.LoadPicture("nothing_here");
  EXPECT_FALSE(maker.pictureData);
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Picture image not found for nothing_here"));
}

TEST_F(StageMakerScreenTest, DifferencesAreNamedByStoryOrderAndName) {
  StageMakerFindDifferenceController& maker = Open(4);  // story 2, stage 14
  // The typed name gets the story and place in front: 2, 14 and cup make 2_14_cup.
  maker.AddHiddenObj("cup");
  t->Frames(1);
  auto live = maker.pictureSetup->LiveHiddenObjects();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0]->ObjData()->sprite_name, "2_14_cup");
  EXPECT_FLOAT_EQ(live[0]->GetTransform().LocalScale().x, 1);
  EXPECT_FALSE(maker.hasUnsavedChanges);  // adding alone is not a change
  for (const char* empty : {"", "   "}) {
    maker.AddHiddenObj(empty);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Hidden Obj name cannot be empty"));
  }
  t->Frames(1);
  EXPECT_EQ(maker.pictureSetup->LiveHiddenObjects().size(), 1u);
}

TEST_F(StageMakerScreenTest, PlayAsksAboutUnsavedChangesFirst) {
  const struct {
    const char* name;
    bool change;
    const char* answer;  // nullptr: no question expected
    bool saved;
  } cases[] = {{"yes saves, then plays", true, "YesButton", true},
               {"no plays without saving", true, "NoButton", false},
               {"nothing to save: plays at once", false, nullptr, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so a file saved by the case before has to go, or the check for
    // a saved file would prove nothing.
    fs::remove(SavedData("meadow"));
    StageMakerFindDifferenceController& maker = Open(1);
    if (c.change) {
      QuarvFindDifference::Common::HiddenObject& difference =
          *maker.pictureSetup->LiveHiddenObjects()[0];
      difference.GetTransform().SetLocalPosition({1.5f, -0.5f, 0});
      // The maker hears of the move through this call, after which the stage counts as changed;
      // the 1.5 set above then has to turn up as x in the saved file.
      maker.OnStageChange(difference, difference.ObjData());
      ASSERT_TRUE(maker.hasUnsavedChanges);
    }
    maker.OnPlayBtn();
    Settle();
    if (c.answer) {
      ASSERT_EQ(Top(), "Popup");
      Press(c.answer);
    }
    // The round may need several screen changes after the answer, with a save in between, so it
    // gets up to five settles; the loop ends as soon as the game is on top.
    for (int i = 0; i < 5 && Top() != "GameFindDifference"; ++i) Settle();
    EXPECT_EQ(Top(), "GameFindDifference");
    EXPECT_EQ(fs::exists(SavedData("meadow")), c.saved);
    if (c.saved) {
      std::ifstream in(SavedData("meadow"));
      const json data = json::parse(in);
      EXPECT_FLOAT_EQ(data["hiddenObjects"][0]["x"].get<float>(), 1.5f);
    }
  }
}

TEST_F(StageMakerScreenTest, ABigPictureIsSavedWithMoreZoom) {
  StageMakerFindDifferenceController& maker = Open(3);  // 4200 pixels wide, no data file
  ASSERT_TRUE(maker.pictureData);
  // Without a data file the zoom limit is not set yet, which shows as 0 or less. Saving fills it
  // in: this picture, 4200 pixels wide and so past 4000, gets 3.
  EXPECT_LE(maker.pictureData->max_zoom, 0);
  maker.OnSaveBtn();
  Settle();
  EXPECT_EQ(Top(), "Popup");  // "Stage Data saved!"
  std::ifstream in(SavedData("panorama"));
  ASSERT_TRUE(in);
  EXPECT_FLOAT_EQ(json::parse(in)["max_zoom"].get<float>(), 3.f);
  EXPECT_FALSE(maker.hasUnsavedChanges);
}

}  // namespace

namespace {

// Two questions stand between the play button and the round: save the changes, then save despite
// the problems. Answering No to the second must cancel the waiting round too, leaving no file and
// the changes still marked as unsaved.
TEST_F(StageMakerScreenTest, ATestRoundWaitingOnARefusedSaveDoesNotStart) {
  fs::remove(SavedData("meadow"));
  StageMakerFindDifferenceController& maker = Open(1);
  QuarvFindDifference::Common::HiddenObject& difference =
      *maker.pictureSetup->LiveHiddenObjects()[0];
  difference.GetTransform().SetLocalScale({0.3f, 0.3f, 0});  // under the game's minimum
  maker.OnStageChange(difference, difference.ObjData());
  ASSERT_EQ(maker.Problems().size(), 1u);
  EXPECT_EQ(maker.Problems()[0].kind, "too_small");
  maker.OnPlayBtn();
  Settle();
  ASSERT_EQ(Top(), "Popup");  // unsaved changes: save?
  Press("YesButton");
  ASSERT_EQ(Top(), "Popup");  // the problems: save anyway?
  Press("NoButton");
  // Gives a round that was wrongly still waiting the time to start before the checks.
  for (int i = 0; i < 3; ++i) Settle();
  EXPECT_EQ(Top(), QuarvFindDifference::Common::STAGEMAKERFINDDIFFERENCE_SCENE_NAME);
  EXPECT_FALSE(fs::exists(SavedData("meadow")));
  EXPECT_TRUE(Maker().hasUnsavedChanges);
}

}  // namespace

namespace {

// The picture name comes from the original's file name, in lower case with spaces as underscores:
// Pictures Only.png becomes pictures_only. Here that name belongs to a stage other than the open
// one, 1_5, so the save is refused outright instead of asking to replace.
TEST_F(StageMakerScreenTest, APictureNameAnotherStageUsesIsRefused) {
  const struct {
    const char* name;
    const char* designerList;  // the content folder's stages.json, or null
    const char* file;          // the original's file name, which names the picture
    const char* picture;
    const char* owner;  // the stage named in the refusal
    const char* says;
  } cases[] = {
      {"a stage of the game", nullptr, "Meadow.png", "meadow", "1_1", "of the game"},
      {"the designer's own stage elsewhere",
       R"({"stages":[{"story_id":1,"order_in_story":2,"picture_name":"pictures_only"}]})",
       "Pictures Only.png", "pictures_only", "1_2", "your stage 1_2: open 1_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseAuthoring();
    fs::remove(root / "auth" / "stages.json");
    if (c.designerList) std::ofstream(root / "auth" / "stages.json") << c.designerList;
    const fs::path packaged = root / "package" / "Resources" / "StageData" / "meadow_Data.json";
    const std::string packagedBefore = ReadFile(packaged);
    WriteObjectsPair(c.file, "changed.png");
    Open(1).OpenStage(1, 5);  // a new place
    Settle();
    StageMakerFindDifferenceController& maker = Maker();
    ASSERT_EQ(maker.stageData->order_in_story, 5);
    ASSERT_TRUE(maker.LoadPicturePair(c.file, "changed.png"));
    EXPECT_EQ(maker.stageData->picture_name, c.picture);
    // Said as soon as the pair is in, before any save.
    EXPECT_NE(maker.statusText->GetText().find(c.owner), std::string::npos)
        << maker.statusText->GetText();
    maker.AcceptAllProposals();
    maker.OnSaveBtn();
    Settle();
    ASSERT_EQ(Top(), "Popup");
    EXPECT_NE(PopupText().find(c.says), std::string::npos) << PopupText();
    EXPECT_EQ(PopupText().find("saved!"), std::string::npos);
    Press("OkButton");
    // Nothing written: one row names the picture, the package keeps its data, no designer files.
    EXPECT_EQ(RowsNaming(c.picture), 1);
    // The maker's own stage data already carries the new name, but the row in the database must
    // still have none.
    EXPECT_EQ(GameDatabase::Service()->GetStageData(1, 5)->picture_name, "");
    EXPECT_EQ(ReadFile(packaged), packagedBefore);
    EXPECT_FALSE(fs::exists(root / "auth" / "StageImages" / (std::string(c.picture) + ".atlas")));
    EXPECT_TRUE(Maker().hasUnsavedChanges);
  }
}

// A pair whose name is the open stage's own may be loaded, yet saving it would replace that stage,
// so the maker asks first. No writes no atlas; Yes writes it, and saving again then asks nothing
// until another pair is loaded.
TEST_F(StageMakerScreenTest, APairLoadedOverAStageAsksBeforeReplacingIt) {
  for (const char* answer : {"NoButton", "YesButton"}) {
    SCOPED_TRACE(answer);
    UseAuthoring();
    WriteObjectsPair("Pictures Only.png", "changed.png");
    StageMakerFindDifferenceController& maker = Open(2);  // 1_2, pictures_only
    ASSERT_TRUE(maker.LoadPicturePair("Pictures Only.png", "changed.png"));
    maker.AcceptAllProposals();
    maker.OnSaveBtn();
    Settle();
    ASSERT_EQ(Top(), "Popup");
    EXPECT_NE(PopupText().find("Replace stage 1_2 (pictures_only)"), std::string::npos)
        << PopupText();
    Press(answer);
    Settle();
    const bool yes = std::string(answer) == "YesButton";
    EXPECT_EQ(fs::exists(root / "auth" / "StageImages" / "pictures_only.atlas"), yes);
    EXPECT_EQ(RowsNaming("pictures_only"), 1);
    if (yes) {
      EXPECT_EQ(Top(), "Popup");
      EXPECT_EQ(PopupText(), "Stage Data saved!");
      EXPECT_EQ(Maker().statusText->GetText(),
                "Saved pictures_only to the content folder and the package.");
      Press("OkButton");
      // Saved again as it is: nothing more to ask.
      Maker().OnSaveBtn();
      Settle();
      EXPECT_EQ(PopupText(), "Stage Data saved!");
      Press("OkButton");
      // Another pair over the stage just saved asks again.
      ASSERT_TRUE(Maker().LoadPicturePair("Pictures Only.png", "changed.png"));
      Maker().OnSaveBtn();
      Settle();
      EXPECT_NE(PopupText().find("Replace stage 1_2"), std::string::npos) << PopupText();
    }
    fs::remove_all(root / "auth");
  }
}

TEST_F(StageMakerScreenTest, APairThatDiffersEverywhereIsFlaggedAndTheSameOneIsSaidToBe) {
  UseAuthoring();
  PicturePixels a(600, 400);
  // A gradient whose varying channels reach 199 and 194 at most, next to a fixed 150. The 40 added
  // below brings them to 239, 234 and 190, so no channel passes 255 and carries into its
  // neighbour.
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x)
      a.At(x, y) = 0xff000000u | (100u + y / 4) << 16 | (120u + x / 8) << 8 | 150u;
  PicturePixels brighter = a;
  for (auto& p : brighter.px) p += 0x00282828u;  // 40 levels on every channel
  WritePair("Same.png", a, "Same copy.png", a);
  WritePair("Shop.png", a, "Shop brighter.png", brighter);
  Open(1).OpenStage(1, 5);  // a new place
  Settle();
  StageMakerFindDifferenceController& maker = Maker();

  ASSERT_TRUE(maker.LoadPicturePair("Same.png", "Same copy.png"));
  EXPECT_TRUE(maker.Proposals().empty());
  EXPECT_NE(maker.statusText->GetText().find("The two pictures are the same"), std::string::npos)
      << maker.statusText->GetText();

  // Empties the name left by the first pair, without setting off the field's handlers, before a
  // pair from a different original is loaded.
  maker.pictureNameInput->SetTextWithoutNotify("");
  ASSERT_TRUE(maker.LoadPicturePair("Shop.png", "Shop brighter.png"));
  // The change covers everything, so it is offered as one proposal. Once accepted it raises two
  // problems, compared as an ordered list: the one about the whole pair, then too_large.
  ASSERT_EQ(maker.Proposals().size(), 1u);
  const std::string says =
      "the pictures differ almost everywhere: was the changed copy saved with another colour "
      "profile or as a lossy JPEG?";
  EXPECT_NE(maker.statusText->GetText().find(says), std::string::npos)
      << maker.statusText->GetText();
  maker.AcceptAllProposals();
  std::vector<std::string> kinds;
  for (const auto& p : maker.Problems()) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"differs_everywhere", "too_large"}));
  t->Frames(1);
  EXPECT_NE(maker.problemsText->GetText().find(says), std::string::npos);
  // Saving such a stage asks first.
  maker.OnSaveBtn();
  Settle();
  ASSERT_EQ(Top(), "Popup");
  EXPECT_NE(PopupText().find("Some differences have problems"), std::string::npos) << PopupText();
}

TEST_F(StageMakerScreenTest, AnAddedDifferenceIsReportedOnceTheNameWasMissing) {
  StageMakerFindDifferenceController& maker = Open(1);
  // The second status has to replace the first, or the panel would still ask for a name after one
  // was given.
  maker.AddHiddenObj("");
  EXPECT_EQ(maker.statusText->GetText(), "Give the difference a name.");
  maker.AddHiddenObj("cup");
  EXPECT_NE(maker.statusText->GetText().find("Added 1_1_cup"), std::string::npos)
      << maker.statusText->GetText();
}

TEST_F(StageMakerScreenTest, TheStatusAndHelpStayInsideThePanel) {
  Open(1);
  Engine::GameObject* panel = nullptr;
  for (Engine::Scene* scene : t->world.Scenes())
    for (const auto& object : scene->Roots())
      if (!panel) panel = FindNamed(*object, "Panel");
  ASSERT_NE(panel, nullptr);
  const Engine::RectF outer = panel->GetComponent<Engine::RectTransform>()->ScreenRect();
  constexpr float kBorder = 16;  // the panel sprite's rim
  constexpr float kCorner = 40;  // and its rounded corners
  for (const char* name : {"Status", "Help"}) {
    SCOPED_TRACE(name);
    Engine::GameObject* text = FindNamed(*panel, name);
    ASSERT_NE(text, nullptr);
    const Engine::RectF r = text->GetComponent<Engine::RectTransform>()->ScreenRect();
    // Both sides keep clear of the 16 pixel rim, and the lower edge of the 40 pixel corners.
    // Screen y grows downwards, so y plus height is the bottom.
    EXPECT_GE(r.x, outer.x + kBorder);
    EXPECT_LE(r.x + r.w, outer.x + outer.w - kBorder);
    EXPECT_LE(r.y + r.h, outer.y + outer.h - kCorner);
  }
}

}  // namespace
