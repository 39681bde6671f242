/*
 * Turns pointer and wheel input into panning, zooming, selecting and editing of the differences on
 * a picture shown by several cameras. Update follows one pointer from press to release: a press
 * records the starting point, camera and object, and enough movement turns it into a pan, move or
 * resize. Drags are computed from those starting values rather than added up frame by frame. All
 * cameras share one position and zoom, and listeners hear of selections, finished edits and empty
 * taps.
 */
#include "round/PictureEditTool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace QuarvFindDifference::Common {

using namespace Engine;

namespace {

Vec2 World2(const Camera& camera, Vec2 screen) {
  const Vec3 w = camera.ScreenToWorldPoint(screen);
  return {w.x, w.y};
}

bool OverUi(World& world, Vec2 screen) {
  EventSystem* events = world.FindService<EventSystem>();
  // Without an event system nothing counts as UI, so the press goes to the picture.
  return events && events->IsPointerOverUI(screen);
}

}  // namespace

void PictureEditTool::SetFittedView(float orthographicSize, Vec2 pictureSize) {
  fittedSize_ = orthographicSize;
  pictureSize_ = pictureSize;
}

// The first camera's view sets the limits for all of them. With a picture 12 wide and a half view
// of 4, the room is 2, so a centre of 5 becomes 2; a view wider than the picture is held at 0.
void PictureEditTool::LookAt(Vec2 centre) {
  Camera* first = cameras[0].Get();
  if (!first) return;
  // Half the view in world units; the centre may move only as far as the picture reaches past it.
  const RectF pixels = first->PixelRect();
  const float aspect = pixels.h > 0 ? pixels.w / pixels.h : 1.5f;
  const float halfH = first->orthographicSize, halfW = halfH * aspect;
  const float roomX = std::max(0.f, pictureSize_.x / 2 - halfW);
  const float roomY = std::max(0.f, pictureSize_.y / 2 - halfH);
  const Vec3 at{std::clamp(centre.x, -roomX, roomX), std::clamp(centre.y, -roomY, roomY), -10};
  for (const auto& ref : cameras)
    if (Camera* camera = ref.Get()) camera->GetTransform().SetPosition(at);
}

// Does nothing until SetFittedView has given a positive size, which is also the widest view
// allowed.
void PictureEditTool::Zoom(Camera& under, Vec2 screen, float wheel) {
  if (fittedSize_ <= 0) return;
  const Vec2 before = World2(under, screen);
  const float size = std::clamp(under.orthographicSize / std::pow(kWheelZoomStep, wheel),
                                fittedSize_ / kMaxZoomIn, fittedSize_);
  for (const auto& ref : cameras)
    if (Camera* camera = ref.Get()) camera->orthographicSize = size;
  // The point under the pointer stays under it.
  const Vec2 after = World2(under, screen);
  const Vec3 at = under.GetTransform().Position();
  // If the pointer was over x 2 and is over 1.6 after zooming, the camera moves by 0.4; LookAt may
  // shorten that at the picture's edge.
  LookAt({at.x + before.x - after.x, at.y + before.y - after.y});
}

void PictureEditTool::Select(HiddenObject* object) {
  // Choosing the same object again raises no event.
  if (selected_.Get() == object) return;
  selected_ = object;
  onSelected.Invoke(object);
}

Camera* PictureEditTool::CameraAt(Vec2 screen) const {
  for (const auto& ref : cameras)
    if (Camera* camera = ref.Get(); camera && camera->IsActiveAndEnabled()) {
      const RectF r = camera->PixelRect();
      // The right and bottom edges are excluded, so two adjoining views never both claim a pixel.
      if (screen.x >= r.x && screen.y >= r.y && screen.x < r.x + r.w && screen.y < r.y + r.h)
        return camera;
    }
  return nullptr;
}

HiddenObject* PictureEditTool::HitTest(Vec2 world) const {
  const StagePictureSetup* setup = pictureSetup.Get();
  if (!setup) return nullptr;
  const std::vector<HiddenObject*> live = setup->LiveHiddenObjects();
  // Searched from the back, so where boxes overlap the later object wins.
  for (auto it = live.rbegin(); it != live.rend(); ++it) {
    const Vec3 at = (*it)->GetTransform().Position();
    const Vec3 s = (*it)->GetTransform().LossyScale();
    // An object's world scale is taken as its full size, and the absolute value lets mirrored ones
    // be hit too.
    const float hw = std::abs(s.x) / 2, hh = std::abs(s.y) / 2;
    if (world.x >= at.x - hw && world.x <= at.x + hw && world.y >= at.y - hh &&
        world.y <= at.y + hh)
      return *it;
  }
  return nullptr;
}

void PictureEditTool::Update() {
  const Input& input = Input::Of(GetWorld());
  // Zooming waits until no gesture is running, because it would shift the view under the recorded
  // starting values.
  if (input.WheelDelta() != 0 && mode_ == Mode::None)
    if (Camera* under = CameraAt(input.MousePosition());
        under && !OverUi(GetWorld(), input.MousePosition()))
      Zoom(*under, input.MousePosition(), input.WheelDelta());
  const Pointer* pointer = nullptr;
  // When idle, a fresh press is picked; during a gesture only the pointer that began it counts, so
  // a second finger is ignored.
  for (const Pointer& p : input.Pointers())
    if (mode_ == Mode::None ? p.pressedThisFrame : p.id == pointer_) {
      pointer = &p;
      break;
    }
  if (!pointer) {
    mode_ = Mode::None;
    return;
  }
  if (mode_ == Mode::None) {
    Camera* camera = CameraAt(pointer->position);
    if (!camera || OverUi(GetWorld(), pointer->position)) return;
    pointer_ = pointer->id;
    camera_ = camera;
    startScreen_ = pointer->position;
    startWorld_ = World2(*camera, pointer->position);
    mode_ = Mode::Press;
    // The corner handle of the selected difference wins over whatever lies beneath it.
    HiddenObject* target = nullptr;
    onHandle_ = false;
    const RectF pixels = camera->PixelRect();
    // With an orthographic size of 5 and 500 pixels of height, one pixel is 0.02 world units.
    const float worldPerPixel = pixels.h > 0 ? camera->orthographicSize * 2 / pixels.h : 0.01f;
    auto nearCorner = [&](HiddenObject* o) {
      const Vec3 at = o->GetTransform().Position(), s = o->GetTransform().LossyScale();
      // A small box keeps most of itself for moving.
      const float reach =
          std::min(kHandlePixels * worldPerPixel, 0.3f * std::min(std::abs(s.x), std::abs(s.y)));
      const Vec2 corner{at.x + std::abs(s.x) / 2, at.y - std::abs(s.y) / 2};
      return std::abs(startWorld_.x - corner.x) <= reach &&
             std::abs(startWorld_.y - corner.y) <= reach;
    };
    if (HiddenObject* current = selected_.Get(); current && nearCorner(current)) {
      target = current;
      onHandle_ = true;
    } else {
      target = HitTest(startWorld_);
      onHandle_ = target && nearCorner(target);
    }
    hit_ = target != nullptr;
    const Vec3 cameraAt = camera->GetTransform().Position();
    startCamera_ = {cameraAt.x, cameraAt.y};
    // A press on empty picture leaves the selection as it was.
    if (target) {
      Select(target);
      startPosition_ = target->GetTransform().LocalPosition();
      startScale_ = target->GetTransform().LocalScale();
    }
  }
  Camera* camera = camera_.Get();
  if (!camera) {
    mode_ = Mode::None;
    return;
  }
  // Below the threshold the gesture remains a press, so a slightly shaky tap neither moves nor
  // pans anything.
  const Vec2 delta = pointer->position - startScreen_;
  if (mode_ == Mode::Press &&
      std::sqrt(delta.x * delta.x + delta.y * delta.y) >= kDragThresholdPixels)
    mode_ = !hit_ ? Mode::Pan : onHandle_ ? Mode::Resize : Mode::Move;
  if (mode_ == Mode::Pan) {
    // The picture follows the pointer: the camera moves the other way.
    const RectF pixels = camera->PixelRect();
    const float worldPerPixel = pixels.h > 0 ? camera->orthographicSize * 2 / pixels.h : 0.01f;
    // The signs differ because screen y grows downward while world y grows upward.
    LookAt({startCamera_.x - delta.x * worldPerPixel, startCamera_.y + delta.y * worldPerPixel});
  }
  HiddenObject* target = selected_.Get();
  if ((mode_ == Mode::Move || mode_ == Mode::Resize) && target) {
    const Vec2 now = World2(*camera, pointer->position);
    // World movement to the difference's local units: the parent's scale (normally 1) is what
    // the difference's own world scale adds to its local one.
    const Vec3 lossy = target->GetTransform().LossyScale();
    const Vec3 local = target->GetTransform().LocalScale();
    // With a world scale of 2 and a local scale of 1 the parent's factor is 2, so one world unit
    // of drag becomes 0.5 local.
    const float px = std::abs(local.x) > 1e-6f ? lossy.x / local.x : 1;
    const float py = std::abs(local.y) > 1e-6f ? lossy.y / local.y : 1;
    const float dx = (now.x - startWorld_.x) / (px != 0 ? px : 1);
    const float dy = (now.y - startWorld_.y) / (py != 0 ? py : 1);
    Transform& t = target->GetTransform();
    if (mode_ == Mode::Move) {
      t.SetLocalPosition({startPosition_.x + dx, startPosition_.y + dy, startPosition_.z});
    } else {
      // The top-left corner stays; the bottom-right follows the pointer.
      const float left = startPosition_.x - startScale_.x / 2;
      const float top = startPosition_.y + startScale_.y / 2;
      // From centre 0 and width 2 the left edge is -1; dragging right by 1 gives width 3 and
      // centre 0.5. Dragging down makes dy negative, so subtracting it adds height.
      const float w = std::max(kSmallestSide, startScale_.x + dx);
      const float h = std::max(kSmallestSide, startScale_.y - dy);
      t.SetLocalScale({w, h, startScale_.z});
      t.SetLocalPosition({left + w / 2, top - h / 2, startPosition_.z});
    }
  }
  // Handled last, so the final movement is already applied when onEdited runs. A tap on an object
  // only selects it and raises neither event here.
  if (pointer->releasedThisFrame) {
    if ((mode_ == Mode::Move || mode_ == Mode::Resize) && target) {
      onEdited.Invoke(*target);
    } else if (mode_ == Mode::Press && !hit_)
      onEmptyTap.Invoke(startWorld_);
    mode_ = Mode::None;
  }
}

}  // namespace QuarvFindDifference::Common
