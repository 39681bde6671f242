/*
 * Opens test worlds at given screen sizes and checks how the camera is fitted so that a 9:16
 * reference width stays in view. The fit happens while the object is instantiated, so settings and
 * listeners are put in place inside the build callback and results can be read right after it.
 * Other components build on that result: the pinch zoom takes it as its limit, a second camera
 * copies it, and scaled objects derive their size from it. The tests use half heights in world
 * units, where 6.4 is the reference.
 */
#include <gtest/gtest.h>

#include "RoundTestWorld.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/render/Camera.h"
#include "round/CameraMimic.h"
#include "round/CameraScreenResolution.h"
#include "round/ChangeScaleOnZoom.h"
#include "round/KeepScale.h"
#include "round/ZoomFollowsScreenFit.h"

using namespace Engine;

namespace {

struct FitCase {
  // Becomes the ending of the test's name, so it may hold letters, digits and underscores but no
  // spaces or dashes.
  const char* name;
  int width, height;
  bool onlyScaleThinnerScreen;
  // 1 keeps the top edge of the view in place, -1 the bottom edge, and 0 the centre.
  int adaptPosition;
  float size, y;
};

class RoundCameraFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(RoundCameraFitting, FitsTheReferenceWidthToTheScreen) {
  const FitCase& c = GetParam();
  RoundTestWorld t;
  ASSERT_TRUE(t.OpenScreen(c.width, c.height));
  // No fitted size is negative, so a value still at -1 shows that the event was never raised.
  float raised = -1;
  CameraScreenResolution* fit = nullptr;
  PinchZoomCameraSmooth* zoom = nullptr;
  t.world.Instantiate([&](GameObject& o) {
    o.GetTransform().SetPosition({0, 0, -10});
    o.AddComponent<Camera>().orthographicSize = 6.4f;
    fit = &o.AddComponent<CameraScreenResolution>();
    fit->onlyScaleThinnerScreen = c.onlyScaleThinnerScreen;
    fit->adaptPosition = c.adaptPosition;
    // Added inside the callback because the size is already fitted when Instantiate returns; a
    // listener added later would miss the event.
    fit->onChangeOrthographicSize.Add([&](CameraScreenResolution&, float s) { raised = s; });
    zoom = &o.AddComponent<PinchZoomCameraSmooth>();
    o.AddComponent<ZoomFollowsScreenFit>();
  });
  const Camera& camera = *fit->m_Camera;
  EXPECT_NEAR(camera.orthographicSize, c.size, 1e-3);
  EXPECT_NEAR(camera.Position().y, c.y, 1e-3);
  EXPECT_FLOAT_EQ(camera.Position().z, -10);
  EXPECT_NEAR(raised, c.size, 1e-3);
  // The fitted view is the widest the pinch may reach, and its target.
  EXPECT_NEAR(zoom->ZoomMax, c.size, 1e-3);
  EXPECT_NEAR(zoom->Zoom, c.size, 1e-3);
  // Further frames must not let the zoom component pull the size away from the fitted one.
  t.Frames(3);
  EXPECT_NEAR(camera.orthographicSize, c.size, 1e-3);
}

// The reference half width is 6.4 * 9 / 16 = 3.6, and the fitted size is 3.6 divided by width over
// height. For 1536x2048 that is 3.6 / 0.75 = 4.8; for 1080x2340 it is 3.6 / 0.4615 = 7.8. Keeping
// the top edge at 6.4 then needs y = 6.4 - 7.8 = -1.4, and keeping the bottom needs +1.4. With
// onlyScaleThinnerScreen the tablet, wider than 9:16, stays at 6.4.
INSTANTIATE_TEST_SUITE_P(
    Screens, RoundCameraFitting,
    ::testing::Values(FitCase{"Phone9x16", 1080, 1920, false, 1, 6.4f, 0},
                      FitCase{"Tablet3x4", 1536, 2048, false, 0, 4.8f, 0},
                      FitCase{"Tablet3x4OnlyThinner", 1536, 2048, true, 1, 6.4f, 0},
                      FitCase{"Phone9x19_5KeepsTop", 1080, 2340, false, 1, 7.8f, -1.4f},
                      FitCase{"Phone9x19_5KeepsBottom", 1080, 2340, false, -1, 7.8f, 1.4f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RoundCameraFittingViewport, ShrinksTheScreenRectangleInsteadOfTheSize) {
  RoundTestWorld t;
  ASSERT_TRUE(t.OpenScreen(1080, 2340));
  Camera* camera = nullptr;
  t.world.Instantiate([&](GameObject& o) {
    camera = &o.AddComponent<Camera>();
    camera->orthographicSize = 6.4f;
    auto& fit = o.AddComponent<CameraScreenResolution>();
    fit.doAffectViewportRect = true;
    fit.adaptPosition = 1;
  });
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.4f);
  // The rectangle takes 6.4 / 7.8 = 0.82 of the height and starts at 0.18, so with adaptPosition 1
  // it ends at 1 and the free strip lies at the low end.
  EXPECT_NEAR(camera->viewportRect.h, 6.4f / 7.8f, 1e-3);
  EXPECT_NEAR(camera->viewportRect.y, 1 - 6.4f / 7.8f, 1e-3);
}

TEST(RoundCameraShake, EndsAtRestAfterItsTime) {
  RoundTestWorld t;
  ASSERT_TRUE(t.OpenScreen(1080, 2340));
  CameraScreenResolution* fit = nullptr;
  t.world.Instantiate([&](GameObject& o) {
    o.GetTransform().SetPosition({1, 2, -10});
    o.AddComponent<Camera>();
    fit = &o.AddComponent<CameraScreenResolution>();
    fit->adaptPosition = 1;
  });
  // Read after the build and not taken as {1, 2, -10}, because fitting a tall screen with
  // adaptPosition 1 moves y.
  const Vec3 rest = fit->GetTransform().Position();
  fit->ShakeCam({1, 0, 0});
  t.Frames(1);
  // The distance is compared without its sign, since the first swing may go either way.
  EXPECT_GT(std::abs(fit->GetTransform().Position().x - rest.x),
            0.5f);  // starts near full strength
  t.Seconds(1.0);
  EXPECT_EQ(fit->camState, CameraScreenResolution::CamState::still);
  EXPECT_FLOAT_EQ(fit->timerShake, 0);
  EXPECT_NEAR(fit->GetTransform().Position().x, rest.x, 1e-5);
  EXPECT_NEAR(fit->GetTransform().Position().y, rest.y, 1e-5);
}

TEST(RoundFittedObjects, KeepScaleAndChangeScaleOnZoomAndMimic) {
  RoundTestWorld t;
  ASSERT_TRUE(t.OpenScreen(1080, 2340));
  CameraScreenResolution* fit = nullptr;
  Camera* source = nullptr;
  Camera* copy = nullptr;
  GameObject* kept = nullptr;
  GameObject* zoomed = nullptr;
  t.world.Instantiate([&](GameObject& root) {
    GameObject& cam = root.CreateChild("Main Camera");
    source = &cam.AddComponent<Camera>();
    fit = &cam.AddComponent<CameraScreenResolution>();
    fit->adaptPosition = 1;
    GameObject& other = root.CreateChild("Copy");
    copy = &other.AddComponent<Camera>();
    other.AddComponent<CameraMimic>().sourceCamera = source;
    kept = &root.CreateChild("Kept");
    kept->GetTransform().SetPosition({0, 3, 0});
    kept->AddComponent<KeepScale>().screenResolution = fit;
    zoomed = &root.CreateChild("Zoomed");
    auto& change = zoomed->AddComponent<ChangeScaleOnZoom>();
    change.camera = source;
    // Scale is the camera's size over this reference: the fitted 7.8 gives 7.8 / 3.9 = 2, and 1.95
    // further down gives 0.5.
    change.referenceOrthographicSize = 3.9f;
  });
  t.Frames(1);
  // The screen is thinner than 9:16 by 0.5625 / 0.4615 = 1.21875, the same factor as 7.8 / 6.4.
  // The kept object grows by it and moves down with the camera, from 3 to 1.6.
  const float ratio = (9.f / 16.f) / (1080.f / 2340.f);
  EXPECT_NEAR(kept->GetTransform().LocalScale().x, ratio, 1e-4);
  EXPECT_NEAR(kept->GetTransform().Position().y, 3 - 1.4f, 1e-4);
  EXPECT_NEAR(zoomed->GetTransform().LocalScale().x, 2, 1e-4);
  EXPECT_NEAR(copy->orthographicSize, 7.8f, 1e-4);
  EXPECT_NEAR(copy->GetTransform().LocalPosition().y, -1.4f, 1e-4);

  // Changes the source behind the fit's back: the copying camera and the zoomed object must follow
  // on the next frame, while the kept object stays as it was.
  source->orthographicSize = 1.95f;
  source->GetTransform().SetLocalPosition({0.5f, 0.25f, -10});
  t.Frames(1);
  EXPECT_NEAR(zoomed->GetTransform().LocalScale().y, 0.5f, 1e-4);
  EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vec3{0.5f, 0.25f, -10}));
  EXPECT_FLOAT_EQ(copy->orthographicSize, 1.95f);
  // KeepScale acts once only.
  EXPECT_NEAR(kept->GetTransform().LocalScale().x, ratio, 1e-4);
}

}  // namespace
