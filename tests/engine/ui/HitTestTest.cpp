/*
 * Asks the event system what lies under a point and compares the name of the topmost object with
 * the expected one. The tests cover drawing order, masks, canvas groups and rotated or scaled
 * shapes, then the yes-or-no question that the touch layer asks of the UI. Settings are often
 * changed between two queries without running a frame, so a query has to work from the current
 * state of the objects and not from the last frame drawn.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

using Testing::UiTest;

class HitTestTest : public UiTest {
 protected:
  // A miss gives an empty string, so tests can compare names without checking for null.
  std::string Hit(Vec2 p) {
    GameObject* o = events.RaycastTopmost(p);
    return o ? o->Name() : "";
  }
};

TEST_F(HitTestTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  Canvas& low = MakeCanvas("Low", 0);
  Canvas& high = MakeCanvas("High", 5);
  Panel(low.GetGameObject(), "LowBack", {0, 0, 1080, 1920});
  Image& front = Panel(low.GetGameObject(), "LowFront", {100, 100, 200, 200});
  Image& child = Panel(front.GetGameObject(), "LowFrontChild", {50, 50, 50, 50});
  Panel(high.GetGameObject(), "HighPanel", {500, 500, 100, 100});
  Steps();
  EXPECT_EQ(Hit({10, 10}), "LowBack");
  EXPECT_EQ(Hit({120, 120}), "LowFront");
  EXPECT_EQ(Hit({160, 160}), "LowFrontChild");  // children draw after their parent
  EXPECT_EQ(Hit({550, 550}), "HighPanel");
  // The sorting order decides, not the order the canvases were made in.
  high.sortingOrder = -1;
  // High is now below Low, and LowBack fills the whole screen, so it hides HighPanel from the
  // topmost query.
  EXPECT_EQ(Hit({550, 550}), "LowBack");
  // Elements that don't take raycasts, are switched off or inactive are skipped.
  child.raycastTarget = false;
  EXPECT_EQ(Hit({160, 160}), "LowFront");
  // Switches off only the image component; the object stays active. The point (120, 120) is
  // outside the child, so the hit falls through to LowBack.
  front.SetEnabled(false);
  EXPECT_EQ(Hit({120, 120}), "LowBack");
  low.GetGameObject().Find("LowBack")->SetActive(false);
  EXPECT_EQ(Hit({10, 10}), "");
  // LowBack is inactive and LowFront ends at 300, so the one thing left at this point is the panel
  // on the lower canvas.
  const std::vector<GameObject*> all = events.RaycastAll({550, 550});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->Name(), "HighPanel");
}

TEST_F(HitTestTest, MasksClipHitsOfEverythingBelowThem) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& view = Panel(canvas.GetGameObject(), "View", {100, 100, 300, 300});
  view.GetGameObject().AddComponent<RectMask2D>();
  GameObject& viewObject = view.GetGameObject();
  Panel(viewObject, "Inside", {50, 50, 100, 100});
  // On screen the view covers x 100 to 400 and Spill 350 to 550. So x = 380 is inside both, while
  // x = 450 is on Spill but past the mask.
  Image& spill = Panel(viewObject, "Spill", {250, 0, 200, 100});  // reaches past the view
  Panel(spill.GetGameObject(), "Grandchild", {100, 0, 100, 100});
  Steps();
  EXPECT_EQ(Hit({200, 200}), "Inside");
  EXPECT_EQ(Hit({380, 150}), "Spill");
  EXPECT_EQ(Hit({450, 150}), "");  // outside the view: clipped
  EXPECT_EQ(Hit({500, 150}), "");  // the grandchild is clipped too
  // Masks nest: an inner mask clips to both.
  Image& inner = Panel(viewObject, "Inner", {0, 200, 600, 50});
  // The mask must clip hits even though its own graphic isn't shown.
  inner.GetGameObject().AddComponent<Mask>().showMaskGraphic = false;
  Panel(inner.GetGameObject(), "Deep", {0, 0, 600, 50});
  // Inner covers x 100 to 700 and y 300 to 350. Both points are inside it, but x = 450 is past the
  // outer view's edge at 400, so only the first one hits.
  EXPECT_EQ(Hit({350, 320}), "Deep");
  EXPECT_EQ(Hit({450, 320}), "");
  // A mask switched off clips no more.
  view.GetGameObject().GetComponent<RectMask2D>()->SetEnabled(false);
  // Spill covers this point too; the grandchild wins because it is drawn later.
  EXPECT_EQ(Hit({500, 150}), "Grandchild");
}

TEST_F(HitTestTest, CanvasGroupsThatDontBlockLetTapsThrough) {
  Canvas& canvas = MakeCanvas("Canvas");
  Panel(canvas.GetGameObject(), "Back", {0, 0, 1080, 1920});
  Image& overlay = Panel(canvas.GetGameObject(), "Overlay", {0, 0, 500, 500});
  Panel(overlay.GetGameObject(), "OverlayButton", {100, 100, 100, 100});
  CanvasGroup& group = overlay.GetGameObject().AddComponent<CanvasGroup>();
  Steps();
  EXPECT_EQ(Hit({150, 150}), "OverlayButton");
  group.alpha = 0;  // invisible still blocks
  EXPECT_EQ(Hit({150, 150}), "OverlayButton");
  // The setting reaches down to OverlayButton as well, so both it and the overlay let the point
  // through to Back.
  group.blocksRaycasts = false;
  EXPECT_EQ(Hit({150, 150}), "Back");
  EXPECT_EQ(Hit({10, 10}), "Back");
  // A group that ignores its parents takes hits again.
  overlay.GetGameObject().Find("OverlayButton")->AddComponent<CanvasGroup>().ignoreParentGroups =
      true;
  // The button's own group blocks raycasts by default, and the overlay's setting no longer reaches
  // it.
  EXPECT_EQ(Hit({150, 150}), "OverlayButton");
}

TEST_F(HitTestTest, RotatedAndScaledElementsHitByTheirShape) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& bar = Panel(canvas.GetGameObject(), "Bar", {400, 900, 400, 40});
  RectTransform& rect = bar.GetRectTransform();
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {600, -920};  // centre (600, 920)
  bar.GetTransform().SetLocalRotation(90);
  Steps();
  // Turned by 90 degrees, the 400 x 40 bar covers x 580 to 620 and y 720 to 1120. A test against
  // the unrotated rectangle would get both of these points wrong.
  EXPECT_EQ(Hit({600, 1100}), "Bar");
  EXPECT_EQ(Hit({750, 920}), "");
  bar.GetTransform().SetLocalRotation(0);
  EXPECT_EQ(Hit({750, 920}), "Bar");
  // Half of 400 about x = 600 leaves 500 to 700, so 650 hits and 750 doesn't.
  bar.GetTransform().SetLocalScale({0.5f, 1, 1});  // 200 wide about its centre
  EXPECT_EQ(Hit({650, 920}), "Bar");
  EXPECT_EQ(Hit({750, 920}), "");
}

TEST_F(HitTestTest, OverUiAnswersTheTouchLayer) {
  Canvas& canvas = MakeCanvas("Canvas");
  Panel(canvas.GetGameObject(), "Bar", {0, 0, 1080, 200});
  Steps();
  EXPECT_TRUE(events.IsPointerOverUI({500, 100}));
  EXPECT_FALSE(events.IsPointerOverUI({500, 1000}));
  // The test passes nothing to the touch layer, so the answers show that it already asks the
  // world's event system.
  TouchInput& touch = TouchInput::Of(world);
  EXPECT_TRUE(touch.IsOverUi({500, 100}));
  EXPECT_FALSE(touch.IsOverUi({500, 1000}));
  // The query outlives nothing: once the canvas goes, nothing is over UI.
  world.Destroy(&canvas.GetGameObject());
  Steps();
  EXPECT_FALSE(touch.IsOverUi({500, 100}));
}

TEST(OverUiQueryTest, IsSafeAfterTheEventSystemIsGone) {
  // Declared outside the block so that it outlives the world. After that the query has to answer
  // false and not reach for the destroyed event system.
  std::function<bool(Vec2)> query;
  {
    World world(std::make_unique<VirtualClock>(1.0 / 60));
    query = EventSystem::Of(world).OverUiQuery();
    EXPECT_FALSE(query({1, 1}));
  }
  EXPECT_FALSE(query({1, 1}));
}

}  // namespace
}  // namespace Engine
