// Whole-process figures of the real game against bare SDL programs measured in the same run:
// frame cost on the game screen at three screen sizes, process start to the first frame that
// shows a stage, and peak resident memory on one stage and over a first session (stage 1, the
// home map, stage 2). Prints one ratio per figure.
//   process_bench [--frames N] [--sizes 540x960,1080x1920,1440x2560]
//                 [--only frames,effects,start,memory]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kPackage = fs::path(DT_GAME_BINARY).parent_path();
const std::string kPageA =
    (kPackage / "Resources/StageImages/AtlasStory_1_meadow_001_a.png").string();
const std::string kPageB =
    (kPackage / "Resources/StageImages/AtlasStory_1_meadow_001_b.png").string();

double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Runs the bare program and returns its one line of JSON, or null.
json RunFloor(const std::vector<std::string>& args, double* wallMs = nullptr) {
  std::string cmd = DT_FLOOR_BINARY;
  for (const std::string& a : args) cmd += " " + a;
  const auto start = Clock::now();
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) return nullptr;
  char line[512] = {};
  const bool got = std::fgets(line, sizeof line, out) != nullptr;
  pclose(out);
  if (wallMs) *wallMs = Ms(start);
  return got ? json::parse(line, nullptr, false) : json();
}

std::string RectText(const json& viewport) {
  std::ostringstream s;
  s << viewport[0].get<int>() << "," << viewport[1].get<int>() << "," << viewport[2].get<int>()
    << "," << viewport[3].get<int>();
  return s.str();
}

std::vector<std::string> GameArgs(const std::string& size) {
  return {"--fixed-dt", "0.0166667",          "--size",  size,
          "--scene",    "GameFindDifference", "--stage", "1"};
}

// The game screen of stage 1, its first-start policy accepted, settled for a second.
bool Settle(Testing::GameProcess& game) {
  game.Send({{"cmd", "step"}, {"frames", 60}});
  game.Send({{"cmd", "click"}, {"name", "AcceptButton"}});
  game.Send({{"cmd", "step"}, {"frames", 90}});
  return !game.Send({{"cmd", "state"}}).value("popups", json::array()).size();
}

struct Pictures {
  std::string rects[2];
};

bool PictureRects(Testing::GameProcess& game, Pictures& out) {
  const json cams = game.Send({{"cmd", "cameras"}});
  int found = 0;
  for (const json& c : cams.value("cameras", json::array())) {
    const std::string name = c.value("name", "");
    if (name == "PictureCamera1") out.rects[0] = RectText(c["viewport"]), ++found;
    if (name == "PictureCamera2") out.rects[1] = RectText(c["viewport"]), ++found;
  }
  return found == 2;
}

// Interleaved repeats, best of each: a busy machine slows single runs, never speeds them up.
constexpr int kRepeats = 5;

void FrameCost(const std::string& size, int frames) {
  Testing::GameProcess game(GameArgs(size));
  Pictures pics;
  if (!Settle(game) || !PictureRects(game, pics)) {
    std::printf("frame %s: the game screen did not come up\n", size.c_str());
    return;
  }
  double gameMs = 1e9, floorMs = 1e9, dragMs = 1e9, floorDragMs = 1e9;
  for (int r = 0; r < kRepeats; ++r) {
    auto start = Clock::now();
    game.Send({{"cmd", "step"}, {"frames", frames}});
    gameMs = std::min(gameMs, Ms(start) / frames);
    const json floor =
        RunFloor({size, kPageA, kPageB, pics.rects[0], pics.rects[1], std::to_string(frames)});
    if (floor.is_object()) floorMs = std::min(floorMs, floor.value("msPerFrame", 1e9));
  }
  // Zoomed in and dragged about: the pictures move every frame.
  int cx = 0, cy = 0, cw = 0, ch = 0;
  std::sscanf(pics.rects[0].c_str(), "%d,%d,%d,%d", &cx, &cy, &cw, &ch);
  game.Send(
      {{"cmd", "pinch"}, {"x", cx + cw / 2}, {"y", cy + ch / 2}, {"scale", 1.6}, {"seconds", 0.3}});
  game.Send({{"cmd", "step"}, {"frames", 30}});
  for (int r = 0; r < kRepeats; ++r) {
    const double seconds = frames / 60.0;
    auto start = Clock::now();
    game.Send({{"cmd", "drag"},
               {"x", cx + cw / 2},
               {"y", cy + ch / 2},
               {"dx", r % 2 ? 120 : -120},
               {"dy", 40},
               {"seconds", seconds}});
    dragMs = std::min(dragMs, Ms(start) / frames);
    const json floor = RunFloor(
        {size, kPageA, kPageB, pics.rects[0], pics.rects[1], std::to_string(frames), "1.6"});
    if (floor.is_object()) floorDragMs = std::min(floorDragMs, floor.value("msPerFrame", 1e9));
  }
  game.Quit();
  std::printf(
      "frame %-10s at rest: game %6.3f ms  bare SDL %6.3f ms  ratio %.2f;  dragging: game %6.3f "
      "ms  bare SDL %6.3f ms  ratio %.2f;  pictures at %s and %s\n",
      size.c_str(), gameMs, floorMs, gameMs / floorMs, dragMs, floorDragMs, dragMs / floorDragMs,
      pics.rects[0].c_str(), pics.rects[1].c_str());
}

// Every difference found, one frame at a time, then the win pop-up coming up: each frame's
// time, against the bare program drawing its whole frame every frame.
void EffectFrames(const std::string& size) {
  Testing::GameProcess game(GameArgs(size));
  Pictures pics;
  if (!Settle(game) || !PictureRects(game, pics)) {
    std::printf("effects %s: the game screen did not come up\n", size.c_str());
    return;
  }
  std::vector<double> frameMs;
  auto stepTimed = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      const auto start = Clock::now();
      game.Send({{"cmd", "step"}, {"frames", 1}});
      frameMs.push_back(Ms(start));
    }
  };
  const json round = game.Send({{"cmd", "state"}})["round"];
  for (const json& d : round.value("differences", json::array())) {
    const json at = game.Send(
        {{"cmd", "world_to_screen"}, {"camera", "PictureCamera2"}, {"x", d["x"]}, {"y", d["y"]}});
    game.Send({{"cmd", "tap"}, {"x", at["x"]}, {"y", at["y"]}});
    stepTimed(40);
  }
  stepTimed(180);  // the win pop-up
  const bool won = game.Send({{"cmd", "state"}})["round"].value("state", "") == "Win";
  game.Quit();
  double floorMs = 1e9;
  for (int r = 0; r < kRepeats; ++r) {
    const json floor =
        RunFloor({size, kPageA, kPageB, pics.rects[0], pics.rects[1], "120", "whole"});
    if (floor.is_object()) floorMs = std::min(floorMs, floor.value("msPerFrame", 1e9));
  }
  double sum = 0, worst = 0;
  int over8 = 0;
  for (double ms : frameMs) {
    sum += ms;
    worst = std::max(worst, ms);
    over8 += ms > 8;
  }
  const double mean = frameMs.empty() ? 0 : sum / static_cast<double>(frameMs.size());
  std::printf(
      "effects %-9s %s%zu frames: game mean %6.3f ms, worst %6.2f ms, %d over 8 ms  bare SDL "
      "whole frame %6.3f ms  ratio %.2f\n",
      size.c_str(), won ? "" : "(not won) ", frameMs.size(), mean, worst, over8, floorMs,
      mean / floorMs);
}

// One start of the game: process start to its first frame, and to the first frame that plays
// the stage; the pictures' rectangles for the floor.
struct Start {
  double firstFrame = 0, stageShown = 0;
  Pictures pics;
};
Start StartOnce(const std::string& size) {
  Start s;
  const auto start = Clock::now();
  Testing::GameProcess game(GameArgs(size));
  for (int frame = 0; frame < 600 && s.stageShown == 0; ++frame) {
    game.Send({{"cmd", "step"}, {"frames", 1}});
    const json state = game.Send({{"cmd", "state"}});
    const json& round = state["round"];
    if (frame == 0) s.firstFrame = Ms(start);
    if (round.is_object() && round.value("state", "") == "Playing") s.stageShown = Ms(start);
  }
  PictureRects(game, s.pics);
  game.Quit();
  return s;
}

void StartUp(const std::string& size) {
  double firstFrame = 1e9, stageShown = 1e9, floorMs = 1e9;
  for (int r = 0; r < kRepeats; ++r) {
    const Start s = StartOnce(size);
    firstFrame = std::min(firstFrame, s.firstFrame);
    stageShown = std::min(stageShown, s.stageShown > 0 ? s.stageShown : 1e9);
    double floor = 0;
    RunFloor({size, kPageA, kPageB, s.pics.rects[0], s.pics.rects[1], "1"}, &floor);
    if (floor > 0) floorMs = std::min(floorMs, floor);
  }
  std::printf(
      "start %-10s first frame %7.1f ms  stage shown %7.1f ms  bare SDL drawn %7.1f ms  "
      "ratio %.2f\n",
      size.c_str(), firstFrame, stageShown, floorMs, stageShown / floorMs);
}

// Peak resident memory of a live process, from the kernel's own high-water mark (a child's
// rusage would also count what the forking parent held before exec).
long StatusKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return 0;
}
long PeakKb(pid_t pid) {
  return StatusKb(pid, "VmHWM:");
}

void Memory(const std::string& size, int frames) {
  Testing::GameProcess game(GameArgs(size));
  Pictures pics;
  Settle(game);
  PictureRects(game, pics);
  std::string growth;
  for (int i = 0; i < 4; ++i) {
    game.Send({{"cmd", "step"}, {"frames", frames / 4}});
    growth += " " + std::to_string(PeakKb(game.Pid()) / 1024);
  }
  const long peak = PeakKb(game.Pid());
  // What the session holds once loaded: the peak above is the stage's load.
  const long resident = StatusKb(game.Pid(), "VmRSS:");
  // Then as a player looks closer: zoomed in and dragged about for two seconds.
  int cx = 0, cy = 0, cw = 0, ch = 0;
  std::sscanf(pics.rects[0].c_str(), "%d,%d,%d,%d", &cx, &cy, &cw, &ch);
  game.Send(
      {{"cmd", "pinch"}, {"x", cx + cw / 2}, {"y", cy + ch / 2}, {"scale", 1.7}, {"seconds", 0.3}});
  game.Send({{"cmd", "step"}, {"frames", 30}});
  game.Send({{"cmd", "drag"},
             {"x", cx + cw / 2},
             {"y", cy + ch / 2},
             {"dx", 200},
             {"dy", 60},
             {"seconds", 2}});
  const long zoomedPeak = PeakKb(game.Pid());
  game.Quit();
  const json floor = RunFloor({size, kPageA, kPageB, pics.rects[0], pics.rects[1], "60"});
  const long floorKb = floor.is_object() ? floor.value("maxRssKb", 0L) : 0L;
  // The bare program zoomed holds its pictures scaled once to that zoom.
  const json zoomedFloor =
      RunFloor({size, kPageA, kPageB, pics.rects[0], pics.rects[1], "120", "1.7"});
  const long zoomedFloorKb = zoomedFloor.is_object() ? zoomedFloor.value("maxRssKb", 0L) : 0L;
  std::printf(
      "memory %-10s game peak %6.1f MB (MB after each quarter:%s; resident at the end %.1f)  "
      "bare SDL %6.1f MB  ratio %.2f (resident %.2f)\n",
      size.c_str(), peak / 1024.0, growth.c_str(), resident / 1024.0, floorKb / 1024.0,
      floorKb > 0 ? double(peak) / floorKb : 0.0, floorKb > 0 ? double(resident) / floorKb : 0.0);
  std::printf(
      "memory %-10s zoomed 1.7 times and dragged: game peak %6.1f MB  bare SDL zoomed %6.1f MB  "
      "ratio %.2f (to the bare program at rest %.2f)\n",
      size.c_str(), zoomedPeak / 1024.0, zoomedFloorKb / 1024.0,
      zoomedFloorKb > 0 ? double(zoomedPeak) / zoomedFloorKb : 0.0,
      floorKb > 0 ? double(zoomedPeak) / floorKb : 0.0);
}

// Steps until `screen` is on top with the shield down, closing any ad that lets itself close.
bool Reach(Testing::GameProcess& game, const std::string& screen) {
  for (int i = 0; i < 160; ++i) {
    const json state = game.Send({{"cmd", "state"}});
    const json screens = state.value("screens", json::array());
    if (!screens.empty() && screens[0] == screen && state.value("shield", "") == "SHIELD_OFF")
      return true;
    const json ad = state.value("ads", json::object()).value("fullscreen", json());
    if (ad.is_object() && ad.value("closable", false))
      game.Send({{"cmd", "click"}, {"name", "AdCloseButton"}});
    game.Send({{"cmd", "step"}, {"seconds", 0.25}});
  }
  return false;
}
void WinRound(Testing::GameProcess& game) {
  const json round = game.Send({{"cmd", "state"}})["round"];
  for (const json& d : round.value("differences", json::array())) {
    const json at = game.Send(
        {{"cmd", "world_to_screen"}, {"camera", "PictureCamera2"}, {"x", d["x"]}, {"y", d["y"]}});
    game.Send({{"cmd", "tap"}, {"x", at["x"]}, {"y", at["y"]}});
    game.Send({{"cmd", "step"}, {"frames", 30}});
  }
  game.Send({{"cmd", "step"}, {"seconds", 2}});
}
void TapCentre(Testing::GameProcess& game, const json& r) {
  game.Send({{"cmd", "tap"},
             {"x", r[0].get<double>() + r[2].get<double>() / 2},
             {"y", r[1].get<double>() + r[3].get<double>() / 2}});
}
bool TapNamed(Testing::GameProcess& game, const std::string& within, const std::string& name) {
  const json ui = game.Send({{"cmd", "ui"}});
  const json elements = ui.value("elements", json::array());
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const json& e = *it;
    if (e.value("name", "") != name || !e.value("interactable", false) ||
        e.value("path", "").find(within) == std::string::npos)
      continue;
    TapCentre(game, e["rect"]);
    return true;
  }
  return false;
}
bool OpenTile(Testing::GameProcess& game, int order) {
  const json home = game.Send({{"cmd", "state"}}).value("home", json());
  if (!home.is_object()) return false;
  for (const json& tile : home.value("tiles", json::array()))
    if (tile.value("order", 0) == order) {
      TapCentre(game, tile["rect"]);
      return true;
    }
  return false;
}

// A player's first session, as the first start runs it: stage 1 with the policy over it, won;
// home (the story map); stage 2 from its tile, won. Peak resident memory after each step.
void SessionMemory(const std::string& size) {
  Testing::GameProcess game({"--fixed-dt", "0.0166667", "--size", size});
  std::string steps;
  bool ok = Reach(game, "PolicyAgreement");
  game.Send({{"cmd", "click"}, {"name", "AcceptButton"}});
  ok = ok && Reach(game, "GameFindDifference");
  steps += " stage 1 " + std::to_string(PeakKb(game.Pid()) / 1024);
  WinRound(game);
  ok = ok && Reach(game, "Win") && TapNamed(game, "Card", "HomeButton") && Reach(game, "Home");
  steps += ", home " + std::to_string(PeakKb(game.Pid()) / 1024);
  ok = ok && OpenTile(game, 2) && Reach(game, "GameFindDifference");
  WinRound(game);
  // The win pop-up, with the rating question over it after a second win.
  game.Send({{"cmd", "step"}, {"seconds", 3}});
  ok = ok && game.Send({{"cmd", "state"}})["round"].value("state", "") == "Win";
  steps += ", stage 2 won " + std::to_string(PeakKb(game.Pid()) / 1024);
  const long peak = PeakKb(game.Pid());
  const long resident = StatusKb(game.Pid(), "VmRSS:");
  game.Quit();
  Pictures pics;  // the floor draws stage 1's pictures where the game did
  {
    Testing::GameProcess stage(GameArgs(size));
    Settle(stage);
    PictureRects(stage, pics);
  }
  const json floor = RunFloor({size, kPageA, kPageB, pics.rects[0], pics.rects[1], "60"});
  const long floorKb = floor.is_object() ? floor.value("maxRssKb", 0L) : 0L;
  if (!ok)
    std::printf("session %s: did not get through (peaks so far:%s)\n", size.c_str(), steps.c_str());
  std::printf(
      "session %-9s game peak %6.1f MB (MB after%s; resident at the end %.1f)  bare SDL %6.1f "
      "MB  ratio %.2f\n",
      size.c_str(), peak / 1024.0, steps.c_str(), resident / 1024.0, floorKb / 1024.0,
      floorKb > 0 ? double(peak) / floorKb : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  std::vector<std::string> sizes = {"540x960", "1080x1920", "1440x2560"};
  std::vector<std::string> only;  // frames, effects, start, memory; all when empty
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
    if (flag == "--only") {
      std::stringstream list(argv[i + 1]);
      for (std::string s; std::getline(list, s, ',');) only.push_back(s);
    }
    if (flag == "--sizes") {
      sizes.clear();
      std::stringstream list(argv[i + 1]);
      for (std::string s; std::getline(list, s, ',');) sizes.push_back(s);
    }
  }
  auto wanted = [&](const std::string& part) {
    return only.empty() || std::find(only.begin(), only.end(), part) != only.end();
  };
  if (wanted("frames"))
    for (const std::string& size : sizes) FrameCost(size, frames);
  if (wanted("effects"))
    for (const std::string& size : sizes) EffectFrames(size);
  if (wanted("start"))
    for (const std::string& size : sizes) StartUp(size);
  if (wanted("memory")) {
    for (const std::string& size : sizes) Memory(size, frames * 4);
    for (const std::string& size : sizes) SessionMemory(size);
  }
  return 0;
}
