// The tutorial's three looping clips. Each is a function of time drawn frame by frame; every
// clip ends in the state it starts in, so the loop has no jump.
#include <algorithm>
#include <cmath>
#include <future>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "AssetFiles.h"
#include "AssetGenerators.h"
#include "AtlasWriter.h"
#include "TutorialScene.h"

namespace StageGen {
namespace {

using namespace Assets;
using namespace Assets::Tutorial;

// Holds a value in 0..1, which is what keeps an animation step at its start or end value outside
// its own time range.
double Clamp01(double x) {
  return std::clamp(x, 0.0, 1.0);
}
// 0 before `a`, 1 after `b`, eased in and out between.
double Ease(double t, double a, double b) {
  // Needs a < b, since equal times would divide by zero. For t = 1.3 over 1.15..1.6, x is 1/3 and
  // the result is 1/9 * (3 - 2/3), about 0.26.
  const double x = Clamp01((t - a) / (b - a));
  return x * x * (3 - 2 * x);
}
double Linear(double t, double a, double b) {
  return Clamp01((t - a) / (b - a));
}
double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
// 0 -> 1 -> 0 over [a, b].
double Bump(double t, double a, double b) {
  const double x = Linear(t, a, b);
  // Outside the open interval the result is an exact 0, where sin(kPi) would leave a tiny
  // remainder.
  return x > 0 && x < 1 ? std::sin(kPi * x) : 0.0;
}

struct Point {
  double x, y;
};
// Returns SceneToFrame's two outputs as one value. In the default view the scale is 1, so scene
// point (58, 96) lands at (314, 158) in the right copy and (82, 158) in the left.
Point InCopy(const Rect& copy, const SceneView& view, double sx, double sy) {
  Point p{};
  SceneToFrame(copy, view, sx, sy, p.x, p.y);
  return p;
}

void TapDifference(const Screen& screen, cairo_t* cr, double t) {
  const SceneView view;
  // (58, 96) is the centre of the apple in DrawScene; if one moves, the other must follow.
  const Point apple = InCopy(kRightCopy, view, 58, 96);
  const Point appleLeft = InCopy(kLeftCopy, view, 58, 96);
  const Point rest{300, 292};
  // The counter rises just after the press ends at 1.25 and drops again while the ring fades, so
  // the last frames show 0/5 like the first.
  const int found = t >= 1.3 && t < 2.8 ? 1 : 0;
  screen.DrawGame(cr, Difference::AppleOnTree, view, found, 3);
  screen.DrawCaption(cr, "Tap what's different!");
  const double ring = Ease(t, 1.15, 1.6);
  const double ringAlpha = 1.0 - Ease(t, 2.55, 2.9);
  Screen::DrawFoundRing(cr, apple.x, apple.y, 17, ring, ringAlpha);
  Screen::DrawFoundRing(cr, appleLeft.x, appleLeft.y, 17, ring, ringAlpha);
  Screen::DrawRipple(cr, apple.x, apple.y, Linear(t, 1.05, 1.5));
  const double go = Ease(t, 0.25, 1.0), back = Ease(t, 1.6, 2.7);
  // The inner Lerp carries the hand out, the outer one brings it home. `go` is complete at 1.0 and
  // `back` starts at 1.6, so the hand stays on the apple in between.
  const double x = Lerp(Lerp(rest.x, apple.x, go), rest.x, back);
  const double y = Lerp(Lerp(rest.y, apple.y, go), rest.y, back);
  screen.DrawHand(cr, x, y, Bump(t, 1.0, 1.25));
}

void UseHint(const Screen& screen, cairo_t* cr, double t) {
  const SceneView view;
  const Point window = InCopy(kRightCopy, view, 106.5, 114.5);
  const Point windowLeft = InCopy(kLeftCopy, view, 106.5, 114.5);
  const Point rest{300, 230};
  const Point button{kHintButton.CenterX(), kHintButton.CenterY()};
  const double press = Bump(t, 0.9, 1.15);
  // The count drops just after the press peaks at 1.025, and returns at 3.3, when `hint` has
  // fallen to 0.
  const int hints = t >= 1.05 && t < 3.3 ? 2 : 3;
  screen.DrawGame(cr, Difference::MissingWindow, view, 0, hints, press);
  screen.DrawCaption(cr, "Stuck? Tap the bulb!");
  // A rise times a fall gives a plateau of 1 from 1.45 to 3.0. The glow has no alpha, so this
  // value only switches it on and off, while the hand over the window fades with it.
  const double hint = Ease(t, 1.2, 1.45) * (1.0 - Ease(t, 3.0, 3.3));
  if (hint > 0) {
    const double pulse = std::sin(2 * kPi * (t - 1.2) / 0.6);
    Screen::DrawHintGlow(cr, window.x, window.y, 15, pulse);
    Screen::DrawHintGlow(cr, windowLeft.x, windowLeft.y, 15, pulse);
    // The hint hand bobs on the spot it points at.
    const double bob = 6 * (0.5 + 0.5 * std::sin(2 * kPi * (t - 1.2) / 0.6));
    screen.DrawHand(cr, window.x + 2, window.y + 4 + bob, 0, hint);
  }
  const double go = Ease(t, 0.25, 0.9);
  const double handAlpha = 1.0 - Ease(t, 1.15, 1.4) + Ease(t, 3.15, 3.5);
  screen.DrawHand(cr, Lerp(rest.x, button.x, go), Lerp(rest.y, button.y, go) - 4, press,
                  std::min(1.0, handAlpha));
}

void ZoomDrag(const Screen& screen, cairo_t* cr, double t) {
  constexpr double kZoom = 2.2;
  const double zoomIn = Ease(t, 0.3, 1.3), zoomOut = Ease(t, 2.8, 3.8);
  const double drag = Ease(t, 1.6, 2.6);
  SceneView view;
  view.zoom = Lerp(Lerp(1.0, kZoom, zoomIn), 1.0, zoomOut);
  // The drag offset shrinks with zoomOut, so the centre goes 100, 112, 152 and back to 100. At
  // zoom 2.2 the card shows about 91 scene units across, so the ladybug at x = 172 is outside
  // while the centre is 112 and comes into view once it nears 152.
  const double cx = Lerp(Lerp(100, 112, zoomIn), 100, zoomOut) + 40 * drag * (1.0 - zoomOut);
  const double cy = Lerp(Lerp(100, 122, zoomIn), 100, zoomOut) + 8 * drag * (1.0 - zoomOut);
  view.centerX = cx;
  view.centerY = cy;
  screen.DrawGame(cr, Difference::LadybugOnFlower, view, 0, 3);
  screen.DrawCaption(cr, "Pinch to zoom, drag to look");
  const Point mid{kRightCopy.CenterX(), kRightCopy.CenterY()};
  // Two fingers for the pinches, one for the drag.
  auto pinch = [&](double spread, double alpha) {
    Screen::DrawTouch(cr, mid.x - spread, mid.y + spread * 0.6, alpha);
    Screen::DrawTouch(cr, mid.x + spread, mid.y - spread * 0.6, alpha);
  };
  // One gesture is drawn per phase. The first pinch has faded to 0 by 1.5 and the drag by 2.8, so
  // neither is cut off at the switch.
  if (t < 1.5) {
    pinch(Lerp(14, 62, zoomIn), Ease(t, 0.12, 0.3) * (1.0 - Ease(t, 1.3, 1.5)));
  } else if (t < 2.8) {
    const double alpha = Ease(t, 1.45, 1.6) * (1.0 - Ease(t, 2.6, 2.8));
    // The 88 pixels are the 40 scene units of the pan times the zoom of 2.2, so the finger keeps
    // pace with the picture sideways.
    Screen::DrawTouch(cr, mid.x + 44 - 88 * drag, mid.y + 20, alpha);
  } else {
    pinch(Lerp(62, 14, zoomOut), Ease(t, 2.75, 2.9) * (1.0 - Ease(t, 3.8, 3.95)));
  }
}

// One clip's table entry. `frames` divided by kFps is its length in seconds, 36 / 12 = 3 for the
// first, and must cover the times used in `draw`.
struct ClipPlan {
  const char* name;
  int frames;
  void (*draw)(const Screen&, cairo_t*, double);
};
constexpr ClipPlan kClips[] = {
    {"TapDifference", 36, TapDifference},
    {"UseHint", 42, UseHint},
    {"ZoomDrag", 48, ZoomDrag},
};

bool WriteClip(const Screen& screen, const ClipPlan& plan, const std::filesystem::path& dir) {
  AtlasWriter atlas(2048, true);
  nlohmann::ordered_json frames = nlohmann::ordered_json::array();
  for (int i = 0; i < plan.frames; ++i) {
    Canvas canvas(kFrameWidth, kFrameHeight, CAIRO_FORMAT_RGB24);
    // The cast keeps the division fractional: frame 7 is drawn at 0.583 s, not 0. The last frame
    // falls one step before the clip's full length, as frame 0 follows it in the loop.
    plan.draw(screen, canvas.Cr(), static_cast<double>(i) / kFps);
    frames.push_back(atlas.AddUnique(fmt::format("frame_{:03}", i), canvas.Take()));
  }
  const std::string stem = std::string("Clip_") + plan.name;
  // The description is written only after the atlas it names, so a failed atlas leaves no new JSON
  // behind.
  if (!atlas.Write(dir / stem)) return false;
  nlohmann::ordered_json clip;
  // The "Tutorial/" prefix repeats the folder chosen in GenerateTutorialClips; the two must agree.
  clip["atlas"] = "Tutorial/" + stem;
  clip["fps"] = kFps;
  clip["loop"] = true;
  clip["width"] = kFrameWidth;
  clip["height"] = kFrameHeight;
  clip["frames"] = std::move(frames);
  return WriteFileText(dir / (stem + "_Clip.json"), clip.dump(1) + "\n");
}

}  // namespace

std::vector<std::string> TutorialClipNames() {
  std::vector<std::string> names;
  for (const ClipPlan& plan : kClips) names.emplace_back(plan.name);
  return names;
}

bool GenerateTutorialClips(const std::filesystem::path& resourcesDir) {
  const auto dir = resourcesDir / "Tutorial";
  if (!EnsureDirectory(dir)) return false;
  // The clips share nothing, so each is drawn on its own thread with its own screen (a FreeType
  // face must not be used by two threads at once). Their files do not depend on the timing.
  std::vector<std::future<bool>> jobs;
  for (const ClipPlan& plan : kClips) {
    // Capturing by reference is sound because `plan` is an element of a static table and `dir`
    // outlives the futures, which are waited for before this function returns.
    jobs.push_back(std::async(std::launch::async, [&dir, &plan] {
      const Screen screen;
      return screen.Ready() && WriteClip(screen, plan, dir);
    }));
  }
  bool ok = true;
  // get() stands before `ok` so that a failed clip does not skip collecting the later results.
  for (auto& job : jobs) ok = job.get() && ok;
  return ok;
}

}  // namespace StageGen
