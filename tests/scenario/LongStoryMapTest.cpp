// The story map of a story of 1200 stages, on the real binary: it scrolls from the first stage to
// the last with every tile in its place and state, a locked tile deep in the list says what it
// needs, an open one starts its stage, and coming back from it centres the map on it. The
// package reuses the build's pictures; its catalogue is written here (the map only reads rows).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "GameProcess.h"

namespace Testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kStages = 1200;

// Every third stage stays locked (it needs more stars than a new player has); the others are open.
int Requirement(int order) {
  return order % 3 == 0 ? 5000 + order : 0;
}

bool Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
  if (!ok) ADD_FAILURE() << sql << ": " << (error ? error : "");
  sqlite3_free(error);
  return ok;
}

// A package beside the build's: its resources, and a catalogue whose story 1 has kStages stages
// drawing on the build's pictures in turn; `id` gets the catalogue id of stage `order`.
fs::path LongPackage(int order, int& id) {
  const fs::path built = fs::path(DT_GAME_BINARY).parent_path();
  const fs::path root = fs::temp_directory_path() / ("long-story-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "assets");
  fs::create_symlink(built / "Resources", root / "Resources");
  fs::copy_file(built / "assets/database.db", root / "assets/database.db");
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open((root / "assets/database.db").c_str(), &db), SQLITE_OK);
  Exec(db, "BEGIN");
  Exec(db,
       "CREATE TEMP TABLE pictures AS SELECT picture_name, time_play_sec FROM StageData WHERE "
       "story_id = 1 ORDER BY order_in_story");
  Exec(db, "DELETE FROM StageData WHERE story_id = 1");
  for (int o = 1; o <= kStages; ++o)
    Exec(db,
         "INSERT INTO StageData (picture_name, story_id, order_in_story, time_play_sec, "
         "star_require_to_unlock) SELECT picture_name, 1, " +
             std::to_string(o) + ", time_play_sec, " + std::to_string(Requirement(o)) +
             " FROM pictures LIMIT 1 OFFSET ((" + std::to_string(o - 1) +
             ") % (SELECT COUNT(*) FROM pictures))");
  Exec(db, "COMMIT");
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT id FROM StageData WHERE story_id = 1 AND order_in_story = ?", -1,
                     &query, nullptr);
  sqlite3_bind_int(query, 1, order);
  if (sqlite3_step(query) == SQLITE_ROW) id = sqlite3_column_int(query, 0);
  sqlite3_finalize(query);
  sqlite3_close(db);
  return root;
}

class LongStoryMap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    played = new int(0);
    package = new fs::path(LongPackage(700, *played));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*package);
    delete package;
    delete played;
  }
  static inline fs::path* package = nullptr;
  // The catalogue id of the stage the second test comes back from.
  static inline int* played = nullptr;

  json Send(GameProcess& game, const json& command) {
    json reply = game.Send(command);
    EXPECT_EQ(reply["ok"], true) << command.dump() << " -> " << reply.dump();
    return reply;
  }
  // Steps until `screen` is on top and settled, closing every ad that has played to its end.
  bool WaitFor(GameProcess& game, const std::string& screen) {
    for (int i = 0; i < 240; ++i) {
      const json state = game.Send({{"cmd", "state"}});
      const json& ad = state["ads"]["fullscreen"];
      if (!ad.is_null()) {
        if (ad["closable"] == true && ad["secondsLeft"].get<double>() <= 0)
          Send(game, {{"cmd", "click"}, {"name", "AdCloseButton"}});
      } else if (!state["screens"].empty() && state["screens"][0] == screen &&
                 state["shield"] == "SHIELD_OFF") {
        return true;
      }
      Send(game, {{"cmd", "step"}, {"seconds", 0.25}});
    }
    ADD_FAILURE() << "never reached " << screen;
    return false;
  }
  // A first start shows the policy over the game screen; accepted, the stage plays.
  bool PlayAfterThePolicy(GameProcess& game) {
    if (!WaitFor(game, "PolicyAgreement")) return false;
    Send(game, {{"cmd", "click"}, {"name", "AcceptButton"}});
    return WaitFor(game, "GameFindDifference");
  }
  // Home from the game screen: the button asks first whether to quit the round.
  bool QuitToHome(GameProcess& game) {
    Send(game, {{"cmd", "click"}, {"name", "HomeButton"}});
    if (!WaitFor(game, "Popup")) return false;
    Send(game, {{"cmd", "click"}, {"name", "YesButton"}});
    return WaitFor(game, "Home");
  }
  static void TapCentre(GameProcess& game, const json& r) {
    game.Send({{"cmd", "tap"},
               {"x", r[0].get<double>() + r[2].get<double>() / 2},
               {"y", r[1].get<double>() + r[3].get<double>() / 2}});
  }
  static json TileOf(const json& tiles, int order) {
    for (const json& t : tiles) {
      if (t["order"] == order) return t;
    }
    return nullptr;
  }
  static json ListRect(GameProcess& game) {
    const json ui = game.Send({{"cmd", "ui"}});
    for (const json& e : ui["elements"]) {
      if (e["name"] == "ScrollView" &&
          e["path"].get<std::string>().find("StoryTab") != std::string::npos)
        return e["rect"];
    }
    return nullptr;
  }

  // The tiles in view: a run of consecutive stages, each inside the list's window, in the state
  // its requirement gives a new player.
  std::vector<int> CheckTilesInView(GameProcess& game) {
    const json view = ListRect(game);
    const json tiles = game.Send({{"cmd", "state"}})["home"]["tiles"];
    std::vector<int> orders;
    for (const json& t : tiles) {
      const int order = t["order"];
      // Past the story's last stage come stages the game makes itself once a player nears it
      // (two of every three stages here are open at once); they have tests of their own, and
      // whether one is made yet while this test runs is the worker's business.
      if (order > kStages) break;
      SCOPED_TRACE("stage " + std::to_string(order));
      if (!orders.empty()) {
        EXPECT_EQ(order, orders.back() + 1);
      }
      orders.push_back(order);
      EXPECT_EQ(t["requirement"], Requirement(order));
      EXPECT_EQ(t["mode"], Requirement(order) == 0 ? "unlocked" : "locked");
      EXPECT_EQ(t["stars"], 0);
      const double cy = t["rect"][1].get<double>() + t["rect"][3].get<double>() / 2;
      EXPECT_GE(cy, view[1].get<double>());
      EXPECT_LE(cy, view[1].get<double>() + view[3].get<double>());
    }
    EXPECT_GE(orders.size(), 6u) << "a screenful of tiles";
    return orders;
  }
};

TEST_F(LongStoryMap, ScrollsToTheLastStageAndTapsCorrectlyAllTheWay) {
  GameProcess game({"--fixed-dt", "0.0166667", "--size", "540x960", "--scene", "Home",
                    "--resources", package->string()});
  ASSERT_TRUE(WaitFor(game, "Home"));
  std::vector<int> orders = CheckTilesInView(game);
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(orders.front(), 1);
  EXPECT_EQ(game.Send({{"cmd", "state"}})["home"]["storyStars"], 0);

  // Down the list a few hundred stages a turn of the wheel, to its end.
  int last = orders.back();
  for (int turn = 0; turn < 40 && last < kStages; ++turn) {
    Send(game, {{"cmd", "wheel"}, {"x", 270}, {"y", 500}, {"delta", -300}});
    Send(game, {{"cmd", "step"}, {"seconds", 1}});
    orders = CheckTilesInView(game);
    ASSERT_FALSE(orders.empty());
    EXPECT_GT(orders.back(), last) << "the map moved on";
    last = orders.back();
  }
  ASSERT_EQ(last, kStages);

  // A locked tile down there says how many more stars it needs.
  const json tiles = game.Send({{"cmd", "state"}})["home"]["tiles"];
  const json locked = TileOf(tiles, kStages);
  ASSERT_FALSE(locked.is_null());
  TapCentre(game, locked["rect"]);
  Send(game, {{"cmd", "step"}, {"seconds", 1}});
  const json popups = game.Send({{"cmd", "state"}})["popups"];
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]["text"],
            "You need " + std::to_string(Requirement(kStages)) + " more star(s) to unlock this.");
  Send(game, {{"cmd", "click"}, {"name", "OkButton"}});
  ASSERT_TRUE(WaitFor(game, "Home"));
  EXPECT_EQ(CheckTilesInView(game).back(), kStages) << "the map kept its place";

  // An open one starts its own stage; coming back centres the map on it.
  const int open = kStages - 1;
  const json tile = TileOf(game.Send({{"cmd", "state"}})["home"]["tiles"], open);
  ASSERT_FALSE(tile.is_null());
  TapCentre(game, tile["rect"]);
  ASSERT_TRUE(PlayAfterThePolicy(game));
  std::string level;
  const json ui = game.Send({{"cmd", "ui"}});
  for (const json& e : ui["elements"])
    if (e["name"] == "LevelName") level = e["text"];
  EXPECT_EQ(level, "Level " + std::to_string(open));
  ASSERT_TRUE(QuitToHome(game));
  const json back = TileOf(game.Send({{"cmd", "state"}})["home"]["tiles"], open);
  ASSERT_FALSE(back.is_null()) << "the stage just played is in view";
  const json view = ListRect(game);
  const double centre = back["rect"][1].get<double>() + back["rect"][3].get<double>() / 2;
  const double middle = view[1].get<double>() + view[3].get<double>() / 2;
  // The last rows cannot come to the middle: the list ends below them.
  EXPECT_LT(std::fabs(centre - middle), view[3].get<double>() / 2);
  CheckTilesInView(game);
  game.Quit();
}

TEST_F(LongStoryMap, ComingBackFromAStageFarDownCentresItsTile) {
  constexpr int kPlayed = 700;  // open: not a multiple of three
  GameProcess game({"--fixed-dt", "0.0166667", "--size", "540x960", "--scene", "GameFindDifference",
                    "--stage", std::to_string(*played), "--resources", package->string()});
  ASSERT_TRUE(PlayAfterThePolicy(game));
  ASSERT_TRUE(QuitToHome(game));
  const json back = TileOf(game.Send({{"cmd", "state"}})["home"]["tiles"], kPlayed);
  ASSERT_FALSE(back.is_null());
  const json view = ListRect(game);
  const double centre = back["rect"][1].get<double>() + back["rect"][3].get<double>() / 2;
  EXPECT_NEAR(centre, view[1].get<double>() + view[3].get<double>() / 2, 2.0);
  CheckTilesInView(game);
  game.Quit();
}

}  // namespace
}  // namespace Testing
