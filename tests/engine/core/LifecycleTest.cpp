// Hooks follow activity: Awake once on first activation, OnEnable/OnDisable with every change
// of liveness, Start once before the first Update, OnDestroy once if Awake ran.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

// Lives in the fixture rather than in the component, so the numbers can still be read after the
// component is destroyed. It has to outlive the component, whose OnDestroy writes to it.
struct Counts {
  int awake = 0, enable = 0, disable = 0, start = 0, update = 0, destroy = 0;
};

class Counter : public Component {
 public:
  explicit Counter(Counts& counts) : c_(counts) {}
  // Stays at -1 until Awake has run, which keeps "not woken yet" apart from "woken while value was
  // still 0".
  int valueSeenInAwake = -1;
  int value = 0;

 protected:
  void Awake() override {
    ++c_.awake;
    valueSeenInAwake = value;
  }
  void OnEnable() override { ++c_.enable; }
  void OnDisable() override { ++c_.disable; }
  void Start() override { ++c_.start; }
  void Update() override { ++c_.update; }
  void OnDestroy() override { ++c_.destroy; }

 private:
  Counts& c_;
};

class LifecycleTest : public Testing::WorldTest {
 protected:
  Counts counts, other, parentCounts, childCounts;
};

TEST_F(LifecycleTest, SwitchingASubtreeOffAndOnDrivesEveryComponentBelow) {
  GameObject& parent = world.CreateObject("Parent");
  parent.AddComponent<Counter>(parentCounts);
  GameObject& child = parent.CreateChild("Child");
  child.AddComponent<Counter>(childCounts);
  Steps(1);

  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  Steps(3);
  EXPECT_EQ(childCounts.update, 1) << "no Update while switched off";
  parent.SetActive(true);
  Steps(1);

  // Enable is 2: once when the component was added and once when the parent came back on. Update
  // is 2: one step before the switch and one after it, the three steps between adding nothing.
  for (const Counts* c : {&parentCounts, &childCounts}) {
    EXPECT_EQ(c->awake, 1);
    EXPECT_EQ(c->enable, 2);
    EXPECT_EQ(c->disable, 1);
    EXPECT_EQ(c->start, 1);
    EXPECT_EQ(c->update, 2);
  }
}

TEST_F(LifecycleTest, AnObjectBuiltInactiveWakesOnlyWhenSwitchedOn) {
  GameObject& parent = world.CreateObject("Parent");
  // Switched off before the child exists, so the counter is added under an inactive parent and its
  // Awake is held back.
  parent.SetActive(false);
  parent.CreateChild("Child").AddComponent<Counter>(counts);
  Steps(2);
  EXPECT_EQ(counts.awake, 0);

  // Awake runs inside this call, down through the child, without waiting for a step.
  parent.SetActive(true);
  EXPECT_EQ(counts.awake, 1);
  EXPECT_EQ(counts.start, 0) << "Start waits for the next frame step";
  Steps(1);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.update, 1);
}

TEST_F(LifecycleTest, ADisabledComponentStartsWhenFirstEnabled) {
  auto& counter = world.CreateObject("A").AddComponent<Counter>(counts);
  // The object is active, so AddComponent has already run Awake; disabling now can hold back only
  // Start and Update.
  counter.SetEnabled(false);
  Steps(2);
  EXPECT_EQ(counts.awake, 1);
  EXPECT_EQ(counts.start, 0);
  counter.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.update, 1);
}

TEST_F(LifecycleTest, TemplatesRunAwakeAfterTheBuilderHasSetTheirFields) {
  Counter* counter = nullptr;
  world.Instantiate([&](GameObject& root) {
    root.SetName("Prefab");
    counter = &root.CreateChild("Inner").AddComponent<Counter>(counts);
    // Set while the builder is still running. Awake comes after the builder returns, so it reads
    // 42 and not the default 0.
    counter->value = 42;
    EXPECT_EQ(counts.awake, 0);
  });
  EXPECT_EQ(counts.awake, 1);
  EXPECT_EQ(counter->valueSeenInAwake, 42);

  // Outside a template, adding to an active object wakes the component at once.
  Counter& direct = world.CreateObject("Direct").AddComponent<Counter>(counts);
  EXPECT_EQ(direct.valueSeenInAwake, 0);
  EXPECT_EQ(counts.awake, 2);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndWeakHandlesReadNullAfterwards) {
  GameObject& parent = world.CreateObject("Parent");
  auto& parentCounter = parent.AddComponent<Counter>(parentCounts);
  GameObject& child = parent.CreateChild("Child");
  child.AddComponent<Counter>(childCounts);
  Ref<GameObject> parentRef = &parent, childRef = &child;
  Ref<Counter> counterRef = &parentCounter;
  Steps(1);

  // The child is not destroyed by name; its own counts and its null handle below show that the
  // whole subtree goes with the parent.
  world.Destroy(&parent);
  world.Destroy(&parent);  // twice is harmless
  EXPECT_TRUE(parentRef) << "still there until the end of the frame step";
  Steps(1);

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(counterRef);
  EXPECT_EQ(counterRef.Get(), nullptr);
  for (const Counts* c : {&parentCounts, &childCounts}) {
    EXPECT_EQ(c->disable, 1);
    EXPECT_EQ(c->destroy, 1);
  }
  EXPECT_EQ(world.LiveComponentCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
  GameObject& go = world.CreateObject("Go");
  auto& doomed = go.AddComponent<Counter>(counts);
  go.AddComponent<Counter>(other);
  Steps(1);
  world.Destroy(&doomed);
  Steps(1);
  EXPECT_EQ(counts.destroy, 1);
  EXPECT_EQ(go.GetComponents<Counter>().size(), 1u);
  // The remaining component was updated in both steps, so removing its neighbour cost it no frame.
  EXPECT_EQ(other.update, 2);
}

TEST_F(LifecycleTest, AnObjectThatNeverWokeGetsNoDestroyHook) {
  GameObject& go = world.CreateObject("Sleeper");
  // This has to come before AddComponent: on an active object the component would wake at once,
  // and OnDestroy would then be due.
  go.SetActive(false);
  go.AddComponent<Counter>(counts);
  world.Destroy(&go);
  Steps(1);
  EXPECT_EQ(counts.awake, 0);
  EXPECT_EQ(counts.destroy, 0);
}

class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  world.CreateObject("Bad").AddComponent<Thrower>();
  world.CreateObject("Good").AddComponent<Counter>(counts);
  Steps(2);
  // The other object throws in both steps, yet this counter gets both of its updates.
  EXPECT_EQ(counts.update, 2);
  // The logged text is put together from the hook, the object's name and the exception's what().
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update of Bad: boom"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPositionWhenAsked) {
  GameObject& a = world.CreateObject("A");
  a.GetTransform().SetLocalPosition({2, 3});
  a.GetTransform().SetLocalScale({2, 2, 1});
  GameObject& b = world.CreateObject("B");
  b.GetTransform().SetLocalPosition({5, 5});

  b.SetParent(&a, true);
  EXPECT_EQ(b.Parent(), &a);
  EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 5);
  // The local position is worked back through the new parent: (5 - 2) / 2 = 1.5, from a's position
  // 2 and scale 2.
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 1.5f);
  EXPECT_EQ(a.Find("B"), &b);
  EXPECT_EQ(world.GetActiveScene()->Find("A/B"), &b);

  // With no parent the object becomes a root of the scene, so the bare name finds it where the
  // path "A/B" was used before.
  b.SetParent(nullptr);
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(world.GetActiveScene()->Find("B"), &b);
}

}  // namespace
}  // namespace Engine
