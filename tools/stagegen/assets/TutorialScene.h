#pragma once
// The little picture and game screen the tutorial clips are drawn on.
#include <string>

#include "CairoKit.h"
#include "Font.h"
#include "UiArt.h"

namespace StageGen::Assets::Tutorial {

constexpr int kFrameWidth = 480;
constexpr int kFrameHeight = 360;
constexpr int kFps = 12;

// The picture is drawn in a 200 x 200 box; a copy shows it in a 208 x 208 card.
constexpr double kSceneSize = 200;
struct Rect {
  double x, y, w, h;
  double CenterX() const { return x + w / 2; }
  double CenterY() const { return y + h / 2; }
};
constexpr Rect kLeftCopy{20, 58, 208, 208};
constexpr Rect kRightCopy{252, 58, 208, 208};
constexpr Rect kHintButton{392, 284, 64, 64};

// What differs in the second copy.
enum class Difference { AppleOnTree, MissingWindow, LadybugOnFlower };

struct SceneView {
  double zoom = 1.0;     // 1: the whole picture
  double centerX = 100;  // scene point shown in the middle of the card
  double centerY = 100;
};

// Point of the scene in frame pixels for a copy and view.
void SceneToFrame(const Rect& copy, const SceneView& view, double sx, double sy, double& fx,
                  double& fy);

class Screen {
 public:
  Screen();
  bool Ready() const { return font_.Get() != nullptr; }
  // Background, both copies (the second with `difference`), the HUD with "found/total".
  void DrawGame(cairo_t* cr, Difference difference, const SceneView& view, int found, int hints,
                double hintPress = 0.0) const;
  // The player's hand with its fingertip at (x, y); `press` 0..1 squeezes it for a tap.
  void DrawHand(cairo_t* cr, double x, double y, double press, double alpha = 1.0) const;
  // A finger touching the glass: a soft white dot.
  static void DrawTouch(cairo_t* cr, double x, double y, double alpha);
  // A ring drawn `amount` (0..1) of the way round, as the game marks a found difference.
  static void DrawFoundRing(cairo_t* cr, double x, double y, double radius, double amount,
                            double alpha);
  // The expanding ripple of a tap, `t` 0..1.
  static void DrawRipple(cairo_t* cr, double x, double y, double t);
  // The hint's marker: a glowing, pulsing circle.
  static void DrawHintGlow(cairo_t* cr, double x, double y, double radius, double pulse);
  void DrawCaption(cairo_t* cr, const std::string& text) const;

 private:
  FontFace font_;
  SurfacePtr backdrop_;  // background and card shadows, the same in every frame
  HandImage hand_;
  SurfacePtr bulb_;
};

}  // namespace StageGen::Assets::Tutorial
