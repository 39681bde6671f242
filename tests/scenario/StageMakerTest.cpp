// The stage maker on the real binary in an authoring run over a copy of the package: a new
// stage from a designer's picture pair, its proposed differences accepted and one fixed, saved,
// played and won; then the package as the next run (and the generator's checks) find it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "content/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using QuarvFindDifference::Common::PicturePixels;
using Testing::GameProcess;

void Paint(PicturePixels& p, int x0, int y0, int w, int h, std::uint32_t colour) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) p.At(x, y) = colour;
}

class StageMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("dt_maker_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path bin = fs::path(DT_GAME_BINARY).parent_path();
    fs::create_directories(root / "pkg");
    fs::copy(bin / "Resources", root / "pkg" / "Resources", fs::copy_options::recursive);
    fs::copy(bin / "assets", root / "pkg" / "assets", fs::copy_options::recursive);
    fs::create_directories(root / "auth" / "Pictures");
    fs::create_directories(root / "data");
    // The designer's pair: three changes far apart and a speck the finder should leave out.
    PicturePixels a(1080, 720);
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1080; ++x)
        a.At(x, y) = 0xff000000u | (120u + y / 8) << 16 | (160u + x / 20) << 8 | 210u;
    Paint(a, 0, 520, 1080, 200, 0xff5aa046u);
    PicturePixels b = a;
    Paint(b, 150, 150, 60, 50, 0xffd03020u);
    Paint(b, 600, 300, 50, 60, 0xff2040d0u);
    Paint(b, 900, 560, 40, 40, 0xfff0e030u);
    Paint(b, 500, 80, 2, 2, 0xff000000u);
    std::string error;
    ASSERT_TRUE(QuarvFindDifference::Common::WritePngFile(
        root / "auth" / "Pictures" / "Beach Day.png", a, error));
    ASSERT_TRUE(QuarvFindDifference::Common::WritePngFile(
        root / "auth" / "Pictures" / "Beach Day (changed).png", b, error));
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(root);
  }

  void Start(const fs::path& dataDir) {
    game = std::make_unique<GameProcess>(std::vector<std::string>{
        "--scene", "StageMakerFindDifference", "--size", "1920x1080", "--fixed-dt", "0.0166666667",
        "--resources", (root / "pkg").string(), "--authoring", (root / "auth").string(), "--dev",
        "--data-dir", dataDir.string()});
    Settle();
  }
  static void Ok(const json& reply) { ASSERT_EQ(reply["ok"], true) << reply.dump(); }
  json State() { return game->Send({{"cmd", "state"}}); }
  json Maker() { return State()["maker"]; }
  void Step(double seconds) { Ok(game->Send({{"cmd", "step"}, {"seconds", seconds}})); }
  // Screens fade in behind the stack's shield, which takes every tap until it lifts.
  void Settle() {
    Step(0.1);
    for (int i = 0; i < 40 && State()["shield"] != "SHIELD_OFF"; ++i) Step(0.1);
  }
  void Click(const std::string& name) {
    Ok(game->Send({{"cmd", "click"}, {"name", name}}));
    Step(0.05);
  }
  void Type(const std::string& field, const std::string& text) {
    Click(field);
    Ok(game->Send({{"cmd", "text"}, {"text", text}}));
  }
  json OnScreen(const std::string& camera, double x, double y) {
    return game->Send({{"cmd", "world_to_screen"}, {"camera", camera}, {"x", x}, {"y", y}});
  }
  void Drag(const json& from, double dx, double dy) {
    Ok(game->Send({{"cmd", "drag"},
                   {"x", from["x"]},
                   {"y", from["y"]},
                   {"dx", dx},
                   {"dy", dy},
                   {"seconds", 0.3}}));
    Step(0.05);
  }
  bool Logged(const std::string& text) {
    const json reply = game->Send({{"cmd", "logs"}});
    for (const json& line : reply["lines"])
      if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("DT_SCREENSHOT_DIR");
    if (dir) Ok(game->Send({{"cmd", "screenshot"}, {"path", (fs::path(dir) / name).string()}}));
  }
  std::vector<std::string> ProblemKinds() {
    std::vector<std::string> kinds;
    const json maker = Maker();
    for (const json& p : maker["problems"])
      kinds.push_back(p["name"].get<std::string>() + ":" + p["kind"].get<std::string>());
    return kinds;
  }

  fs::path root;
  std::unique_ptr<GameProcess> game;
};

TEST_F(StageMakerTest, ADesignersPairBecomesAStageThatPlaysAndStays) {
  Start(root / "data");
  // A new place in the main story: the row is inserted and the screen reopens on it.
  Type("StoryInput", "1");
  Ok(game->Send({{"cmd", "key"}, {"key", "tab"}}));
  Ok(game->Send({{"cmd", "text"}, {"text", "61"}}));
  Ok(game->Send({{"cmd", "key"}, {"key", "enter"}}));
  Settle();
  ASSERT_TRUE(Logged("Stage data 61 in story 1 not exist, inserting new stage data"));
  ASSERT_EQ(Maker()["story"], 1);
  ASSERT_EQ(Maker()["order"], 61);

  // The pair comes in by the names a person gave the files; the speck is left out.
  Type("OriginalFileInput", "Beach Day.png");
  Type("ChangedFileInput", "Beach Day (changed).png");
  Click("FindButton");
  json maker = Maker();
  ASSERT_EQ(maker["picture"], "beach_day");
  ASSERT_EQ(maker["proposals"].size(), 3u) << maker.dump();
  EXPECT_EQ(maker["proposals"][0]["name"], "1_61_diff");
  EXPECT_EQ(maker["proposals"][1]["name"], "1_61_diff_2");
  EXPECT_EQ(maker["differences"].size(), 0u);
  EXPECT_EQ(maker["unsaved"], false);
  Shot("maker_proposals.png");

  // One accepted by clicking its yellow box, the rest all at once.
  const json first = maker["proposals"][0];
  const json at = OnScreen("PictureCamera1", first["x"], first["y"]);
  Ok(game->Send({{"cmd", "tap"}, {"x", at["x"]}, {"y", at["y"]}}));
  Step(0.05);
  ASSERT_EQ(Maker()["differences"].size(), 1u);
  EXPECT_EQ(Maker()["unsaved"], true);
  Click("AcceptAllButton");
  maker = Maker();
  ASSERT_EQ(maker["differences"].size(), 3u);
  ASSERT_EQ(maker["proposals"].size(), 0u);
  ASSERT_TRUE(maker["problems"].empty()) << maker.dump();

  // Dragged onto its neighbour's change it covers nothing of its own and is too close: listed.
  const json d2 = maker["differences"][2];
  const json d2Screen = OnScreen("PictureCamera2", d2["x"], d2["y"]);
  Drag(d2Screen, 0, -120);
  maker = Maker();
  EXPECT_NE(maker["differences"][2]["y"], d2["y"]);
  ASSERT_EQ(ProblemKinds(), std::vector<std::string>{"1_61_diff_3:no_change"}) << maker.dump();
  // Resized below the game's minimum by its corner: listed too.
  const json d0 = maker["differences"][0];
  const json corner = OnScreen("PictureCamera1", d0["x"].get<double>() + d0["w"].get<double>() / 2,
                               d0["y"].get<double>() - d0["h"].get<double>() / 2);
  Drag(corner, -40, -30);
  EXPECT_EQ(ProblemKinds(),
            (std::vector<std::string>{"1_61_diff:too_small", "1_61_diff_3:no_change"}));
  Shot("maker_problems.png");

  // Saving with problems asks; no saves nothing.
  Click("SaveButton");
  Settle();
  EXPECT_EQ(State()["screens"][0], "Popup");
  Shot("maker_save_question.png");
  Click("NoButton");
  Settle();
  EXPECT_FALSE(fs::exists(root / "auth" / "stages.json"));
  EXPECT_EQ(Maker()["unsaved"], true);

  // Fixed: the small one grown back, the moved one returned to its change.
  const json small = Maker()["differences"][0];
  Drag(OnScreen("PictureCamera1", small["x"].get<double>() + small["w"].get<double>() / 2,
                small["y"].get<double>() - small["h"].get<double>() / 2),
       40, 30);
  const json moved = Maker()["differences"][2];
  Drag(OnScreen("PictureCamera2", moved["x"], moved["y"]), 0, 120);
  ASSERT_TRUE(Maker()["problems"].empty()) << Maker().dump();
  Shot("maker_accepted.png");
  const json saved = Maker()["differences"];

  // Play with unsaved changes: yes saves, then the test round starts.
  Click("PlayButton");
  Settle();
  ASSERT_EQ(State()["screens"][0], "Popup");
  Click("YesButton");
  for (int i = 0; i < 40 && (State()["round"].is_null() || State()["round"]["state"] != "Playing");
       ++i)
    Step(0.25);
  Settle();
  // The game's first start asks for the policy first.
  if (State()["screens"][0] == "PolicyAgreement") {
    Click("AcceptButton");
    Settle();
  }
  json round = State()["round"];
  ASSERT_EQ(round["state"], "Playing") << State().dump();
  ASSERT_EQ(round["total"], 3);
  ASSERT_TRUE(fs::exists(root / "auth" / "stages.json"));
  for (const char* f : {"StageImages/beach_day.atlas", "StageImages/beach_day_b.png",
                        "StageData/beach_day_Data.json"})
    EXPECT_TRUE(fs::exists(root / "auth" / f)) << f;

  Shot("maker_test_round.png");
  // Won by tapping the saved areas in the second copy.
  for (const json& d : round["differences"]) {
    const json p = OnScreen(round["cameras"][1], d["x"], d["y"]);
    Ok(game->Send({{"cmd", "tap"}, {"x", p["x"]}, {"y", p["y"]}}));
    Step(0.3);
  }
  Step(1.5);
  EXPECT_EQ(State()["round"]["state"], "Win") << State().dump();
  EXPECT_EQ(game->Quit(), 0);
  game.reset();

  // A fresh install of the package finds the stage: no row inserted, its differences as saved.
  Start(root / "data2");
  Type("StoryInput", "1");
  Ok(game->Send({{"cmd", "key"}, {"key", "tab"}}));
  Ok(game->Send({{"cmd", "text"}, {"text", "61"}}));
  Ok(game->Send({{"cmd", "key"}, {"key", "enter"}}));
  Settle();
  EXPECT_FALSE(Logged("inserting new stage data"));
  maker = Maker();
  EXPECT_EQ(maker["picture"], "beach_day");
  ASSERT_EQ(maker["differences"].size(), 3u) << maker.dump();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(maker["differences"][i]["name"], saved[i]["name"]);
    EXPECT_NEAR(maker["differences"][i]["x"].get<double>(), saved[i]["x"].get<double>(), 0.01);
  }
  EXPECT_TRUE(maker["problems"].empty()) << maker.dump();

  // The wheel zooms both copies about the pointer; a drag off the boxes looks around.
  auto camera = [&](int) { return game->Send({{"cmd", "cameras"}})["cameras"]; };
  auto find = [](const json& cameras, const std::string& name) {
    for (const json& c : cameras)
      if (c["name"] == name) return c;
    return json();
  };
  const double fitted = find(camera(0), "PictureCamera1")["size"].get<double>();
  const json spot = OnScreen("PictureCamera1", -2, -2.5);
  Ok(game->Send({{"cmd", "wheel"}, {"x", spot["x"]}, {"y", spot["y"]}, {"delta", 3}}));
  Step(0.05);
  json cameras = camera(0);
  const json zoomed = find(cameras, "PictureCamera1"), mimic = find(cameras, "PictureCamera2");
  EXPECT_LT(zoomed["size"].get<double>(), fitted * 0.7);
  EXPECT_EQ(zoomed["size"], mimic["size"]);
  EXPECT_EQ(zoomed["world"][0], mimic["world"][0]);
  const json still = OnScreen("PictureCamera1", -2, -2.5);
  EXPECT_NEAR(still["x"].get<double>(), spot["x"].get<double>(), 2);
  EXPECT_NEAR(still["y"].get<double>(), spot["y"].get<double>(), 2);
  Drag(spot, 60, -40);
  Shot("maker_zoomed.png");
  const json panned = find(camera(0), "PictureCamera1");
  EXPECT_LT(panned["world"][0].get<double>(), zoomed["world"][0].get<double>());
  EXPECT_EQ(Maker()["differences"], maker["differences"]);  // nothing was moved
  Ok(game->Send({{"cmd", "wheel"}, {"x", spot["x"]}, {"y", spot["y"]}, {"delta", -20}}));
  Step(0.05);
  EXPECT_DOUBLE_EQ(find(camera(0), "PictureCamera1")["size"].get<double>(), fitted);
  EXPECT_EQ(game->Quit(), 0);
  game.reset();

  // And the generator's checks accept what the maker wrote into the package.
  const fs::path stagegen = fs::path(DT_GAME_BINARY).parent_path() / "stagegen";
  const std::string command = stagegen.string() + " --check-only --jobs 2 --resources " +
                              (root / "pkg" / "Resources").string() + " --database " +
                              (root / "pkg" / "assets" / "database.db").string() + " --authoring " +
                              (root / "auth").string() + " > " + (root / "check.txt").string() +
                              " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream report(root / "check.txt");
  const std::string text((std::istreambuf_iterator<char>(report)),
                         std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << text;
  EXPECT_NE(text.find("(1 by designers)"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST_F(StageMakerTest, TheGameScreensEditButtonOpensTheStageInTheMaker) {
  game = std::make_unique<GameProcess>(std::vector<std::string>{
      "--scene", "GameFindDifference", "--stage", "1", "--size", "1920x1080", "--fixed-dt",
      "0.0166666667", "--resources", (root / "pkg").string(), "--dev", "--data-dir",
      (root / "data").string()});
  Settle();
  if (State()["screens"][0] == "PolicyAgreement") {
    Click("AcceptButton");
    Settle();
  }
  const json round = State()["round"];
  ASSERT_FALSE(round.is_null());
  Click("DebugToggle");  // debug mode shows the edit button
  Settle();
  Click("DebugEdit");
  Settle();
  EXPECT_EQ(State()["screens"][0], "StageMakerFindDifference");
  const json maker = Maker();
  ASSERT_FALSE(maker.is_null());
  EXPECT_EQ(maker["story"], 1);
  EXPECT_EQ(maker["order"], 1);
  EXPECT_FALSE(maker["picture"].get<std::string>().empty());
  EXPECT_EQ(maker["differences"].size(), round["total"].get<std::size_t>());
  EXPECT_TRUE(maker["problems"].empty()) << maker.dump();
}

}  // namespace
