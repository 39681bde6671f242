// The game in a window at rest on a stage, its countdown running, against the window floor
// (bare_sdl_window): the processor time each uses, as a share of one core, under an X server of
// its own (Xvfb) at each screen size, with SDL's best renderer and with its software one.
//   window_bench [--seconds S] [--sizes 540x960,1080x1920,1440x2560]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kPackage = fs::path(DT_GAME_BINARY).parent_path();
const std::string kPageA =
    (kPackage / "Resources/StageImages/AtlasStory_1_meadow_001_a.png").string();
const std::string kPageB =
    (kPackage / "Resources/StageImages/AtlasStory_1_meadow_001_b.png").string();

void Wait(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string RectText(const json& viewport) {
  std::ostringstream s;
  s << viewport[0].get<int>() << "," << viewport[1].get<int>() << "," << viewport[2].get<int>()
    << "," << viewport[3].get<int>();
  return s.str();
}

// Where the game shows stage 1's two pictures at this size (asked of a headless run).
bool PictureRects(const std::string& size, std::string rects[2]) {
  Testing::GameProcess game(
      {"--fixed-dt", "0.0166667", "--size", size, "--scene", "GameFindDifference", "--stage", "1"});
  game.Send({{"cmd", "step"}, {"frames", 60}});
  game.Send({{"cmd", "click"}, {"name", "AcceptButton"}});
  game.Send({{"cmd", "step"}, {"frames", 60}});
  int found = 0;
  for (const json& c : game.Send({{"cmd", "cameras"}}).value("cameras", json::array())) {
    const std::string name = c.value("name", "");
    if (name == "PictureCamera1") rects[0] = RectText(c["viewport"]), ++found;
    if (name == "PictureCamera2") rects[1] = RectText(c["viewport"]), ++found;
  }
  game.Quit();
  return found == 2;
}

// An X server of our own for one size; gone with this object.
class XServer {
 public:
  XServer(int display, const std::string& size) : display_(display) {
    pid_ = fork();
    if (pid_ == 0) {
      const std::string name = ":" + std::to_string(display), screen = size + "x24";
      std::freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && !fs::exists(socket); ++i) Wait(0.05);
    ok_ = fs::exists(socket);
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ok() const { return ok_; }
  std::string Display() const { return ":" + std::to_string(display_); }

 private:
  int display_;
  pid_t pid_ = -1;
  bool ok_ = false;
};

long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command's closing bracket: utime and stime are the 12th and 13th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i == 12) utime = std::atol(field.c_str());
    if (i == 13) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

// The game in a window on stage 1, its first-start policy accepted, left alone: its share of
// a core over `seconds`, once it has settled.
double GameAtRest(const std::string& size, double seconds) {
  int toGame[2];
  if (pipe(toGame) != 0) return -1;
  const std::string data =
      fs::temp_directory_path() / ("dt-window-bench-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toGame[0], STDIN_FILENO);
    close(toGame[1]);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execl(DT_GAME_BINARY, DT_GAME_BINARY, "--automation", "--size", size.c_str(), "--scene",
          "GameFindDifference", "--stage", "1", "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toGame[0]);
  auto send = [&](const std::string& line) {
    const std::string text = line + "\n";
    return write(toGame[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
  };
  Wait(2);
  send(R"({"cmd":"click","name":"AcceptButton"})");
  Wait(3);
  const long before = CpuTicks(pid);
  Wait(seconds);
  const long after = CpuTicks(pid);
  send(R"({"cmd":"quit"})");
  close(toGame[1]);
  waitpid(pid, nullptr, 0);
  fs::remove_all(data);
  return 100.0 * static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
         seconds;
}

double FloorAtRest(const std::string& size, const std::string rects[2], double seconds) {
  const std::string cmd = std::string(DT_WINDOW_FLOOR_BINARY) + " " + size + " " + kPageA + " " +
                          kPageB + " " + rects[0] + " " + rects[1] + " " + std::to_string(seconds);
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) return -1;
  char line[256] = {};
  const bool got = std::fgets(line, sizeof line, out) != nullptr;
  pclose(out);
  const json reply = got ? json::parse(line, nullptr, false) : json();
  return reply.is_object() ? reply.value("cpuPercent", -1.0) : -1;
}

// Interleaved repeats, best of each: a busy machine slows single runs, never speeds them up.
constexpr int kRepeats = 3;

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  std::vector<std::string> sizes = {"540x960", "1080x1920", "1440x2560"};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--seconds") seconds = std::max(1.0, std::atof(argv[i + 1]));
    if (flag == "--sizes") {
      sizes.clear();
      std::stringstream list(argv[i + 1]);
      for (std::string s; std::getline(list, s, ',');) sizes.push_back(s);
    }
  }
  int display = 90 + getpid() % 100;
  for (const std::string& size : sizes) {
    std::string rects[2];
    if (!PictureRects(size, rects)) {
      std::printf("window %s: the game screen did not come up\n", size.c_str());
      continue;
    }
    XServer x(display++, size);
    if (!x.Ok()) {
      std::printf("window %s: Xvfb did not start\n", size.c_str());
      continue;
    }
    setenv("DISPLAY", x.Display().c_str(), 1);
    for (const char* renderer : {"", "software"}) {
      if (*renderer)
        setenv("SDL_RENDER_DRIVER", renderer, 1);
      else
        unsetenv("SDL_RENDER_DRIVER");
      double game = 1e9, floor = 1e9;
      for (int r = 0; r < kRepeats; ++r) {
        game = std::min(game, GameAtRest(size, seconds));
        floor = std::min(floor, FloorAtRest(size, rects, seconds));
      }
      std::printf("window %-10s %-8s at rest: game %5.2f %% of a core  bare SDL %5.2f %%\n",
                  size.c_str(), *renderer ? renderer : "best", game, floor);
      std::fflush(stdout);
    }
  }
  return 0;
}
