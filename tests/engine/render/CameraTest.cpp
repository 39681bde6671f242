// Camera rectangles and conversions between screen pixels (top-left origin), viewport
// coordinates (bottom-left origin) and world units, on several screens and viewports.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

// Checks a headless camera against a table of screens, viewports, positions and sizes whose
// expected rectangles are written out beforehand. Most tests walk through the whole table and
// build a fresh world for each case; the last two take one case and change the camera. Screen y
// runs down from the top while viewport and world y run up from the bottom, so much of the
// checking is about that flip. The camera is read straight after its fields are set, without
// stepping the world.
struct CameraCase {
  std::string label;
  SizeI screen;
  RectF viewport;
  Vec3 position;
  float size;
  RectF pixels;   // expected screen rectangle
  RectF visible;  // expected visible world rectangle
};

// One world per case: only one may live at a time.
class CameraCaseWorld {
 public:
  explicit CameraCaseWorld(const CameraCase& c)
      : world_(std::make_unique<VirtualClock>(1.0 / 60.0)) {
    GraphicsOptions options;
    options.headless = true;
    options.size = c.screen;
    EXPECT_TRUE(Graphics::Of(world_).Open(options, nullptr));
    GameObject& o = world_.CreateObject("Camera");
    o.GetTransform().SetPosition(c.position);
    camera_ = &o.AddComponent<Camera>();
    camera_->viewportRect = c.viewport;
    camera_->orthographicSize = c.size;
  }
  Camera& Get() { return *camera_; }

 private:
  // Holds the object that camera_ points into, so the camera may be used only while this wrapper
  // lives.
  World world_;
  Camera* camera_;
};

// The expected values are rounded decimals and the results floats, hence a tolerance; the label
// names the case that failed.
void ExpectNear(RectF actual, RectF expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
  EXPECT_NEAR(actual.w, expected.w, 1e-3f) << label;
  EXPECT_NEAR(actual.h, expected.h, 1e-3f) << label;
}

// The size is half the visible height. For the upper half, 2 x 4.8 = 9.6 units high, and 9.6 x
// 1080 / 960 = 10.8 wide. The odd rectangle starts 960 x (1 - 0.2 - 0.3) = 480 px from the top.
// The last viewport would cover x from -50 to 50 and is cut to the 50 x 50 px on the screen, and
// its visible width follows that cut shape.
const CameraCase kCases[] = {
    {"full portrait",
     {1080, 1920},
     {0, 0, 1, 1},
     {0, 0, -10},
     9.6f,
     {0, 0, 1080, 1920},
     {-5.4f, -9.6f, 10.8f, 19.2f}},
    {"upper half",
     {1080, 1920},
     {0, 0.5f, 1, 0.5f},
     {0, 0, -10},
     4.8f,
     {0, 0, 1080, 960},
     {-5.4f, -4.8f, 10.8f, 9.6f}},
    {"lower half, moved",
     {1080, 1920},
     {0, 0, 1, 0.5f},
     {2, -1, -10},
     4.8f,
     {0, 960, 1080, 960},
     {-3.4f, -5.8f, 10.8f, 9.6f}},
    {"right half of landscape",
     {1920, 1080},
     {0.5f, 0, 0.5f, 1},
     {1, 1, -10},
     2,
     {960, 0, 960, 1080},
     {1 - 2 * 960.f / 1080.f, -1, 4 * 960.f / 1080.f, 4}},
    {"odd rectangle",
     {540, 960},
     {0.1f, 0.2f, 0.6f, 0.3f},
     {0, 0, 0},
     1,
     {54, 480, 324, 288},
     {-1.125f, -1, 2.25f, 2}},
    {"tall phone",
     {1170, 2532},
     {0, 0, 1, 1},
     {0, 0, -10},
     7.8f,
     {0, 0, 1170, 2532},
     {-7.8f * 1170 / 2532.f, -7.8f, 15.6f * 1170 / 2532.f, 15.6f}},
    {"spills off screen",
     {100, 100},
     {-0.5f, 0.5f, 1, 1},
     {0, 0, 0},
     1,
     {0, 0, 50, 50},
     {-1, -1, 2, 2}},
};

TEST(CameraTest, RectanglesFollowTheViewportAndTheScreen) {
  for (const CameraCase& c : kCases) {
    CameraCaseWorld world(c);
    const Camera& camera = world.Get();
    ExpectNear(camera.PixelRect(), c.pixels, c.label + " pixels");
    ExpectNear(camera.VisibleWorldRect(), c.visible, c.label + " visible");
    // The aspect comes from the camera's own pixel rectangle, not from the screen: the upper half
    // gives 1080 / 960 = 1.125.
    EXPECT_NEAR(camera.Aspect(), c.pixels.w / c.pixels.h, 1e-5f) << c.label;
    EXPECT_NEAR(camera.PixelsPerUnit(), c.pixels.h / (2 * c.size), 1e-3f) << c.label;
  }
}

TEST(CameraTest, CornersMapBetweenScreenViewportAndWorld) {
  for (const CameraCase& c : kCases) {
    CameraCaseWorld world(c);
    const Camera& camera = world.Get();
    const RectF px = c.pixels, w = c.visible;
    // The screen's top-left corner of the rectangle is the viewport's (0, 1), the world's top-left.
    const Vec2 topLeft = camera.ScreenToViewportPoint({px.x, px.y});
    EXPECT_NEAR(topLeft.x, 0, 1e-5f) << c.label;
    EXPECT_NEAR(topLeft.y, 1, 1e-5f) << c.label;
    const Vec3 worldTopLeft = camera.ScreenToWorldPoint({px.x, px.y});
    EXPECT_NEAR(worldTopLeft.x, w.x, 1e-3f) << c.label;
    // Bottom() is y + h, the lower edge on a screen. World y points up, so here the same sum is
    // the top edge.
    EXPECT_NEAR(worldTopLeft.y, w.Bottom(), 1e-3f) << c.label;
    // Without a depth argument the point lies in the camera's own plane, so z is compared exactly.
    EXPECT_EQ(worldTopLeft.z, c.position.z) << c.label;
    const Vec3 worldBottomRight = camera.ViewportToWorldPoint({1, 0});
    EXPECT_NEAR(worldBottomRight.x, w.Right(), 1e-3f) << c.label;
    EXPECT_NEAR(worldBottomRight.y, w.y, 1e-3f) << c.label;
    const Vec2 centre = camera.WorldToScreenPoint(c.position);
    EXPECT_NEAR(centre.x, px.Center().x, 1e-2f) << c.label;
    EXPECT_NEAR(centre.y, px.Center().y, 1e-2f) << c.label;
    // The second argument is a distance in front of the camera, added to its z: a camera at -10
    // gives 0.
    EXPECT_EQ(camera.ScreenToWorldPoint(px.Center(), 10).z, c.position.z + 10) << c.label;
  }
}

TEST(CameraTest, ScreenPointsSurviveARoundTripThroughTheWorld) {
  for (const CameraCase& c : kCases) {
    CameraCaseWorld world(c);
    const Camera& camera = world.Get();
    // The uneven fractions 0.13 and 0.37 matter: swapped axes or a forgotten flip could go
    // unnoticed at the centre. 0 and 1 put points on the edges of the rectangle.
    for (float fx : {0.f, 0.13f, 0.5f, 0.99f})
      for (float fy : {0.f, 0.37f, 0.5f, 1.f}) {
        const Vec2 screen{c.pixels.x + fx * c.pixels.w, c.pixels.y + fy * c.pixels.h};
        const Vec2 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-2f) << c.label << " at " << fx << "," << fy;
        EXPECT_NEAR(back.y, screen.y, 1e-2f) << c.label << " at " << fx << "," << fy;
        const Vec2 viewport = camera.ScreenToViewportPoint(screen);
        const Vec2 again = camera.ViewportToScreenPoint(viewport);
        EXPECT_NEAR(again.x, screen.x, 1e-2f) << c.label;
        EXPECT_NEAR(again.y, screen.y, 1e-2f) << c.label;
        // The tolerance is tighter here because viewport values run from 0 to 1 rather than over
        // thousands of pixels.
        const Vec2 viaWorld = camera.WorldToViewportPoint(camera.ViewportToWorldPoint(viewport));
        EXPECT_NEAR(viaWorld.x, viewport.x, 1e-4f) << c.label;
        EXPECT_NEAR(viaWorld.y, viewport.y, 1e-4f) << c.label;
      }
  }
}

TEST(CameraTest, MovingAndZoomingTheCameraMovesTheView) {
  CameraCaseWorld world(kCases[1]);  // upper half of a portrait screen, 100 pixels a unit
  Camera& camera = world.Get();
  const Vec2 before = camera.WorldToScreenPoint({1, 1, 0});
  // The centre of the upper half is pixel (540, 480); one unit right and one up is 100 px each
  // way, and up means a smaller y.
  EXPECT_NEAR(before.x, 540 + 100, 1e-2f);
  EXPECT_NEAR(before.y, 480 - 100, 1e-2f);
  camera.GetTransform().SetPosition({1, 1, -10});
  // The camera now stands over the point, which therefore lands in the middle.
  EXPECT_NEAR(camera.WorldToScreenPoint({1, 1, 0}).x, 540, 1e-2f);
  camera.orthographicSize = 2.4f;  // twice as close: 200 pixels a unit
  // 960 px / (2 x 2.4 units) = 200. The next point is one unit right of the camera, so it lands at
  // 540 + 200 = 740.
  EXPECT_NEAR(camera.PixelsPerUnit(), 200, 1e-3f);
  EXPECT_NEAR(camera.WorldToScreenPoint({2, 1, 0}).x, 740, 1e-2f);
}

TEST(CameraTest, LayerMaskSelectsLayers) {
  CameraCaseWorld world(kCases[0]);
  Camera& camera = world.Get();
  // Takes both ends of the 32-bit mask and one bit between them. The literal is unsigned so that
  // bit 31 is an ordinary bit and not the sign.
  camera.cullingMask = (1u << 0) | (1u << 5) | (1u << 31);
  EXPECT_TRUE(camera.SeesLayer(0));
  EXPECT_TRUE(camera.SeesLayer(5));
  EXPECT_TRUE(camera.SeesLayer(31));
  EXPECT_FALSE(camera.SeesLayer(4));
  EXPECT_FALSE(camera.SeesLayer(32));  // no such layer: never seen, never undefined
  // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so the layer has to
  // be range-checked before the mask is tested.
  EXPECT_FALSE(camera.SeesLayer(-1));
}

}  // namespace
}  // namespace Engine
