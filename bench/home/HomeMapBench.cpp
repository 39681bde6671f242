// Whole-process figures of the home map with packages of different lengths, interleaved run by
// run (best of each: a busy machine slows single runs, never speeds them up):
//   - process start to the home map's first frame;
//   - a frame at rest, and a frame while a finger scrolls the map, against a bare SDL program
//     redrawing the tiles it shows (bare_tile_scroll);
//   - a stage load, from the tap on the first tile to the stage shown with the fade done, net of
//     the frames' drawing (the game's own count of it), against decoding the stage's two pages,
//     composing the second copy and uploading both in plain SDL (bare_sdl_floor).
//   home_map_bench [--frames N] [--repeats N] [--size WxH] [PACKAGE_DIR...]
// A package folder holds Resources/ and assets/database.db; without any, the build's own
// package and, when it has been made (target bench_package_1200), the 1200-stage one.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
namespace fs = std::filesystem;

double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

json RunLine(const std::string& command) {
  FILE* out = popen(command.c_str(), "r");
  if (!out) return nullptr;
  char line[512] = {};
  const bool got = std::fgets(line, sizeof line, out) != nullptr;
  pclose(out);
  return got ? json::parse(line, nullptr, false) : json();
}

std::string RectText(const json& r) {
  return std::to_string(static_cast<int>(r[0].get<double>())) + "," +
         std::to_string(static_cast<int>(r[1].get<double>())) + "," +
         std::to_string(static_cast<int>(r[2].get<double>())) + "," +
         std::to_string(static_cast<int>(r[3].get<double>()));
}

struct Package {
  fs::path dir;
  // Best of the repeats.
  double startMs = 1e9, restMs = 1e9, scrollMs = 1e9, loadMs = 1e9, loadDrawMs = 0;
  int loadFrames = 0;
};

struct Options {
  int frames = 300;
  int repeats = 5;
  std::string size = "1080x1920";
  int speed = 12;  // pixels a frame the finger moves while scrolling
};

std::vector<std::string> GameArgs(const Package& p, const Options& o, const fs::path& data) {
  return {"--fixed-dt", "0.0166667",   "--size",       o.size,       "--scene",
          "Home",       "--resources", p.dir.string(), "--data-dir", data.string()};
}

bool OnTop(Testing::GameProcess& game, const std::string& screen, bool settled) {
  const json state = game.Send({{"cmd", "state"}});
  const json screens = state.value("screens", json::array());
  return !screens.empty() && screens[0] == screen &&
         (!settled || state.value("shield", "") == "SHIELD_OFF");
}

// Process start to the home map's first frame, then its frames at rest and while scrolling.
void MapRun(Package& p, const Options& o, const fs::path& data, json* floorInput) {
  fs::remove_all(data);
  const auto start = Clock::now();
  Testing::GameProcess game(GameArgs(p, o, data));
  for (int frame = 0; frame < 600; ++frame) {
    game.Send({{"cmd", "step"}, {"frames", 1}});
    if (OnTop(game, "Home", false)) break;
  }
  p.startMs = std::min(p.startMs, Ms(start));
  game.Send({{"cmd", "step"}, {"frames", 60}});
  auto t = Clock::now();
  game.Send({{"cmd", "step"}, {"frames", o.frames}});
  p.restMs = std::min(p.restMs, Ms(t) / o.frames);
  if (floorInput && floorInput->is_null()) {
    const fs::path shot = data.parent_path() / "home_map_bench_screen.png";
    game.Send({{"cmd", "screenshot"}, {"path", shot.string()}});
    const json home = game.Send({{"cmd", "state"}}).value("home", json());
    json view;
    for (const json& e : game.Send({{"cmd", "ui"}}).value("elements", json::array()))
      if (e.value("name", "") == "ScrollView" &&
          e.value("path", "").find("StoryTab") != std::string::npos)
        view = e["rect"];
    *floorInput = {{"shot", shot.string()}, {"home", home}, {"view", view}};
  }
  // A finger scrolls the map down the list, one drag of `frames` frames.
  t = Clock::now();
  game.Send({{"cmd", "drag"},
             {"x", 540},
             {"y", 1500},
             {"dx", 0},
             {"dy", -o.speed * o.frames},
             {"seconds", o.frames / 60.0}});
  p.scrollMs = std::min(p.scrollMs, Ms(t) / (o.frames + 2));
  game.Quit();
}

// The frames from the tap on tile 1 to its stage shown with the fade done, found once.
int FramesToStage(Package& p, const Options& o, const fs::path& data) {
  Testing::GameProcess game(GameArgs(p, o, data));
  game.Send({{"cmd", "step"}, {"frames", 60}});
  const json tiles = game.Send({{"cmd", "state"}})["home"].value("tiles", json::array());
  if (tiles.empty()) return 0;
  const json r = tiles[0]["rect"];
  game.Send({{"cmd", "tap"},
             {"x", r[0].get<double>() + r[2].get<double>() / 2},
             {"y", r[1].get<double>() + r[3].get<double>() / 2}});
  int frames = 2;
  for (; frames < 600; ++frames) {
    if (OnTop(game, "PolicyAgreement", true)) {
      // A first start asks for the policy over the stage; accepted once for all runs.
      game.Send({{"cmd", "click"}, {"name", "AcceptButton"}});
      game.Quit();
      return FramesToStage(p, o, data);
    }
    const json state = game.Send({{"cmd", "state"}});
    if (OnTop(game, "GameFindDifference", true) && state["round"].is_object() &&
        state["round"].value("state", "") == "Playing")
      break;
    game.Send({{"cmd", "step"}, {"frames", 1}});
  }
  game.Quit();
  return frames;
}

void LoadRun(Package& p, const Options& o, const fs::path& data) {
  if (p.loadFrames <= 0) return;
  Testing::GameProcess game(GameArgs(p, o, data));
  game.Send({{"cmd", "step"}, {"frames", 60}});
  const json tiles = game.Send({{"cmd", "state"}})["home"].value("tiles", json::array());
  if (tiles.empty()) return;
  const json r = tiles[0]["rect"];
  const double drawnBefore = game.Send({{"cmd", "step"}, {"frames", 1}}).value("drawMs", 0.0);
  const auto t = Clock::now();
  game.Send({{"cmd", "tap"},
             {"x", r[0].get<double>() + r[2].get<double>() / 2},
             {"y", r[1].get<double>() + r[3].get<double>() / 2}});
  const json reply = game.Send({{"cmd", "step"}, {"frames", p.loadFrames - 2}});
  const double wall = Ms(t);
  const double drawn = reply.value("drawMs", 0.0) - drawnBefore;
  const bool shown = OnTop(game, "GameFindDifference", true);
  game.Quit();
  if (shown && wall - drawn < p.loadMs) {
    p.loadMs = wall - drawn;
    p.loadDrawMs = drawn;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<Package> packages;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      o.frames = std::max(10, std::atoi(argv[++i]));
    else if (a == "--repeats" && i + 1 < argc)
      o.repeats = std::max(1, std::atoi(argv[++i]));
    else if (a == "--size" && i + 1 < argc)
      o.size = argv[++i];
    else
      packages.push_back({fs::path(a)});
  }
  const fs::path bin = fs::path(DT_GAME_BINARY).parent_path();
  if (packages.empty()) {
    packages.push_back({bin});
    if (fs::exists(DT_BENCH_PACKAGE_1200 "/assets/database.db"))
      packages.push_back({fs::path(DT_BENCH_PACKAGE_1200)});
  }
  const fs::path scratch =
      fs::temp_directory_path() / ("home_map_bench_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  json floorInput;
  double floorMs = 1e9, decodeMs = 1e9;
  for (size_t k = 0; k < packages.size(); ++k) {
    packages[k].loadFrames = FramesToStage(packages[k], o, scratch / ("load" + std::to_string(k)));
  }
  for (int r = 0; r < o.repeats; ++r) {
    for (size_t k = 0; k < packages.size(); ++k) {
      MapRun(packages[k], o, scratch / ("map" + std::to_string(k)), &floorInput);
      LoadRun(packages[k], o, scratch / ("load" + std::to_string(k)));
    }
    // The floors, in the same rounds.
    const json home = floorInput.value("home", json());
    const json tiles = home.is_object() ? home.value("tiles", json::array()) : json::array();
    if (tiles.size() >= 4 && floorInput["view"].is_array()) {
      const json& first = tiles[0]["rect"];
      int columns = 0;
      for (const json& t : tiles) columns += t["rect"][1] == first[1] ? 1 : 0;
      const json& below = tiles[static_cast<size_t>(columns)]["rect"];
      const int pitchX =
          static_cast<int>(tiles[1]["rect"][0].get<double>() - first[0].get<double>());
      const int pitchY = static_cast<int>(below[1].get<double>() - first[1].get<double>());
      const std::string cmd = std::string(DT_TILE_FLOOR_BINARY) + " " + o.size + " " +
                              floorInput.value("shot", "") + " " + RectText(floorInput["view"]) +
                              " " + RectText(first) + " " + std::to_string(pitchX) + "," +
                              std::to_string(pitchY) + " " + std::to_string(columns) + " " +
                              std::to_string(o.frames) + " " + std::to_string(o.speed);
      const json floor = RunLine(cmd);
      if (floor.is_object()) floorMs = std::min(floorMs, floor.value("msPerFrame", 1e9));
    }
    // Decode, compose and upload of stage 1's two pages (bare_page_load).
    const fs::path pages = packages[0].dir / "Resources/StageImages";
    const json once = RunLine(std::string(DT_PAGE_FLOOR_BINARY) + " " + o.size + " " +
                              (pages / "AtlasStory_1_meadow_001_a.png").string() + " " +
                              (pages / "AtlasStory_1_meadow_001_b.png").string() + " 5");
    if (once.is_object()) decodeMs = std::min(decodeMs, once.value("loadMs", 1e9));
  }
  fs::remove_all(scratch);

  const Package& base = packages[0];
  for (const Package& p : packages) {
    std::printf(
        "home map %-40s start %7.1f ms (x%.2f)  rest %6.3f ms (x%.2f)  scrolling %6.3f ms "
        "(x%.2f; bare SDL %6.3f, ratio %.2f)\n",
        p.dir.filename().string().c_str(), p.startMs, p.startMs / base.startMs, p.restMs,
        p.restMs / base.restMs, p.scrollMs, p.scrollMs / base.scrollMs, floorMs,
        p.scrollMs / floorMs);
    std::printf(
        "stage load %-38s %6.2f ms net of drawing (%d frames, %.1f ms drawing them)  "
        "decode + compose + upload %6.2f ms  ratio %.2f\n",
        p.dir.filename().string().c_str(), p.loadMs, p.loadFrames, p.loadDrawMs, decodeMs,
        p.loadMs / decodeMs);
  }
  return 0;
}
