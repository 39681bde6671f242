// The frame step runs its phases in one fixed order, and a new scene's objects are built, woken,
// announced and started before their first Update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

// Writes each callback it receives into the fixture's journal, together with the ticks of one
// sequence and one tween, so that a whole frame can be compared as a single list.
class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal) : journal_(journal) {}
  bool destroyInUpdate = false;

 protected:
  void Awake() override { journal_.push_back("Awake"); }
  void OnEnable() override { journal_.push_back("OnEnable"); }
  void Start() override {
    journal_.push_back("Start");
    // Both are started here, but the sequence waits for a frame first, so the tween logs in the
    // starting frame and the sequence from the one after.
    StartCoroutine(Sequence());
    // Runs to 1 over 10 s, far longer than the few frames of these tests, so it cannot finish by
    // itself and hide whether destruction stopped it.
    DoValue<float>(
        GetWorld(), this, [] { return 0.f; }, [this](float) { journal_.push_back("tween"); }, 1.f,
        10.f);
  }
  void Update() override {
    journal_.push_back("Update");
    if (destroyInUpdate) GetWorld().Destroy(&GetGameObject());
  }
  void LateUpdate() override { journal_.push_back("LateUpdate"); }
  void OnDisable() override { journal_.push_back("OnDisable"); }
  void OnDestroy() override { journal_.push_back("OnDestroy"); }

 private:
  Coroutine Sequence() {
    while (true) {
      co_await NextFrame();
      journal_.push_back("sequence");
    }
  }
  Journal& journal_;
};

class FrameOrderTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    for (auto [phase, name] :
         {std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::UiEvents, "ui"},
          std::pair{FramePhase::TouchEvents, "touch"}, std::pair{FramePhase::Render, "render"},
          std::pair{FramePhase::Present, "present"}}) {
      // The system outlives this loop, so it captures its own copy of the label.
      std::string label = name;
      world.AddSystem(phase, [this, label] { journal.push_back(label); });
    }
    world.sceneLoaded.Add(
        [this](Scene& s, LoadSceneMode) { journal.push_back("loaded " + s.Name()); });
    // The builder runs during the frame step that performs the load, so recorder stays null until
    // then.
    world.RegisterScene("Level", [this](Scene& scene) {
      journal.push_back("build");
      recorder = &scene.CreateObject("Hero").AddComponent<Recorder>(journal);
    });
  }

  Journal journal;
  Recorder* recorder = nullptr;
};

TEST_F(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
  world.LoadScene("Level");
  EXPECT_TRUE(journal.empty()) << "a load waits for the next frame step";

  world.Step();
  // Input runs before the pending load, and the other phases after it. The new object thus gets
  // its Start and a full Update in the frame that built it.
  EXPECT_EQ(journal, (Journal{"input", "build", "Awake", "OnEnable", "loaded Level", "Start", "ui",
                              "touch", "Update", "tween", "LateUpdate", "render", "present"}));

  journal.clear();
  world.Step();
  // Awake, OnEnable and Start do not repeat, and the sequence now resumes between Update and the
  // tween.
  EXPECT_EQ(journal, (Journal{"input", "ui", "touch", "Update", "sequence", "tween", "LateUpdate",
                              "render", "present"}));
}

TEST_F(FrameOrderTest, DestroyTakesEffectAfterLateUpdateBeforeRender) {
  world.LoadScene("Level");
  world.Step();
  // Taken while the object is alive, to show later that the reference empties itself.
  Ref<GameObject> hero = &recorder->GetGameObject();
  recorder->destroyInUpdate = true;
  journal.clear();

  world.Step();
  // The object asks for its own end in Update, yet its sequence, tween and LateUpdate still run in
  // that frame. OnDisable comes before OnDestroy.
  EXPECT_EQ(journal, (Journal{"input", "ui", "touch", "Update", "sequence", "tween", "LateUpdate",
                              "OnDisable", "OnDestroy", "render", "present"}));
  // The component went with its object, so recorder must not be used from here on.
  EXPECT_FALSE(hero);

  journal.clear();
  world.Step();
  EXPECT_EQ(journal, (Journal{"input", "ui", "touch", "render", "present"}))
      << "neither the sequence nor the tween outlives the destroyed object";
}

}  // namespace
}  // namespace Engine
