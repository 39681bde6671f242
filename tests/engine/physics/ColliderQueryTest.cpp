// Point queries: which colliders hold a point, and in what order they come back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace Engine {
namespace {

// Places boxes in a world and asks the physics layer which of them hold a point, checking the
// hits, their order from front to back, the filters by layer and depth, and the bounds of a scaled
// box. No camera or graphics is opened: the points are world coordinates. The fixture owns the
// world and ends it after each test, while its helpers add boxes and turn a list of hits into
// names in the order received.
class ColliderQueryTest : public ::testing::Test {
 protected:
  ColliderQueryTest()
      : owned_(std::make_unique<World>(std::make_unique<VirtualClock>(1.0 / 60))),
        world(*owned_),
        physics(Physics2D::Of(world)) {}
  void TearDown() override { owned_.reset(); }

  BoxCollider2D& Add(const std::string& name, Vec3 at, Vec2 size = {2, 2}, int layer = 0) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(layer);
    BoxCollider2D& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    return c;
  }
  std::vector<std::string> NamesAt(Vec2 p, std::uint32_t mask = Physics2D::kAllLayers) const {
    std::vector<std::string> out;
    for (BoxCollider2D* c : physics.OverlapPointAll(p, mask))
      out.push_back(c->GetGameObject().Name());
    return out;
  }

 private:
  // Must stay above world and physics, which are initialised from it in declaration order.
  std::unique_ptr<World> owned_;

 protected:
  World& world;
  Physics2D& physics;
};

using Names = std::vector<std::string>;

TEST_F(ColliderQueryTest, HitsComeFrontToBack) {
  Add("picture", {0, 0, 0}, {10, 10});
  Add("behind", {0, 0, 5});
  Add("difference", {0, 0, 0});  // same depth as the picture, made later: on top
  Add("near", {0, 0, -1});
  Add("elsewhere", {20, 0, -5});
  // Depth sorts first, from -1 to 5; at the equal depth 0 the later box comes first. The box at x
  // 20 is the nearest of all but does not hold the point.
  EXPECT_EQ(NamesAt({0.5f, 0.5f}), (Names{"near", "difference", "picture", "behind"}));
  EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f})->GetGameObject().Name(), "near");
  // The picture reaches 5 units from its centre and the small boxes 1 unit, so nothing else is
  // left at (4, 4).
  EXPECT_EQ(NamesAt({4, 4}), (Names{"picture"}));
  EXPECT_EQ(physics.OverlapPoint({100, 100}), nullptr);
}

TEST_F(ColliderQueryTest, LayerMaskAndDepthRangeFilter) {
  Add("default", {0, 0, 0});
  Add("items", {0, 0, 1}, {2, 2}, 8);
  Add("far items", {0, 0, 30}, {2, 2}, 8);
  // Layer 40 has no bit in a 32-bit mask. 40 modulo 32 is 8, so a shift that wrapped round would
  // wrongly put this box among the items.
  Add("beyond the mask", {0, 0, 0}, {2, 2}, 40);
  EXPECT_EQ(NamesAt({0, 0}, 1u << 8), (Names{"items", "far items"}));
  EXPECT_EQ(NamesAt({0, 0}, 1u << 0), (Names{"default"}));
  // An empty mask selects nothing; it does not mean every layer.
  EXPECT_EQ(NamesAt({0, 0}, 0), Names{});
  // The range drops the box at depth 30. The one on layer 40 is missing although its depth fits,
  // since even kAllLayers does not cover it.
  const auto near = physics.OverlapPointAll({0, 0}, Physics2D::kAllLayers, -10, 10);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0]->GetGameObject().Name(), "default");
  EXPECT_EQ(near[1]->GetGameObject().Name(), "items");
}

TEST_F(ColliderQueryTest, OnlyLiveCollidersCount) {
  BoxCollider2D& off = Add("switched off", {0, 0, 0});
  BoxCollider2D& hidden = Add("inactive object", {0, 0, 0});
  BoxCollider2D& doomed = Add("destroyed", {0, 0, 0});
  Add("live", {0, 0, 0});
  off.SetEnabled(false);
  hidden.GetGameObject().SetActive(false);
  world.Destroy(&doomed.GetGameObject());
  world.Step();
  EXPECT_EQ(NamesAt({0, 0}), (Names{"live"}));
  // Disabled and inactive colliders are still counted though queries skip them; the destroyed one
  // is gone.
  EXPECT_EQ(physics.ColliderCount(), 3u);

  off.SetEnabled(true);
  // Switching a collider on again does not move it to the front: it was made before the live one
  // and stays behind it.
  EXPECT_EQ(NamesAt({0, 0}), (Names{"live", "switched off"})) << "order is by creation";
}

TEST_F(ColliderQueryTest, BoundsFollowPositionScaleAndOffset) {
  GameObject& parent = world.CreateObject("parent");
  parent.GetTransform().SetLocalScale({2, 3, 1});
  parent.GetTransform().SetPosition({10, 10, 0});
  GameObject& child = parent.CreateChild("child");
  // The parent's scale applies to the child's position too: x is 10 + 1 x 2 = 12.
  child.GetTransform().SetLocalPosition({1, 0, 0});
  child.GetTransform().SetLocalScale({-1, 1, 0});  // a mirrored box with no depth scale
  BoxCollider2D& box = child.AddComponent<BoxCollider2D>();
  box.size = {1, 2};
  box.offset = {0.5f, 1};
  // World: centre (12, 10) + offset (0.5 x -2, 1 x 3) = (11, 13); size 2 x 6.
  const RectF b = box.WorldBounds();
  // The mirrored x scale of -2 must still give a positive width, with x as the left edge.
  EXPECT_FLOAT_EQ(b.x, 10);
  EXPECT_FLOAT_EQ(b.y, 10);
  EXPECT_FLOAT_EQ(b.w, 2);
  EXPECT_FLOAT_EQ(b.h, 6);
  struct Case {
    Vec2 p;
    bool inside;
  };
  // All four edges belong to the box, which spans x 10 to 12 and y 10 to 16, so the corners (10,
  // 10) and (12, 16) are inside.
  const Case cases[] = {{{11, 13}, true},     {{10, 10}, true},      {{12, 16}, true},
                        {{9.99f, 13}, false}, {{11, 16.01f}, false}, {{12, 10}, true},
                        {{13, 13}, false}};
  for (const Case& c : cases) EXPECT_EQ(box.OverlapPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

}  // namespace
}  // namespace Engine
