// Scenes load by name at the start of the next frame; single loads replace every scene but the
// persistent one, additive loads stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

// Writes its object's name to the fixture's log on destruction, so a test can tell which roots
// went and in what order.
class Tracker : public Component {
 public:
  explicit Tracker(std::vector<std::string>& log) : log_(log) {}

 protected:
  void OnDestroy() override { log_.push_back("destroyed " + GetGameObject().Name()); }

 private:
  std::vector<std::string>& log_;
};

class SceneTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    // The builder runs later, when the scene loads, so it captures name by copy; a reference to
    // the loop variable would dangle by then.
    for (std::string name : {"Home", "Game", "Popup"})
      world.RegisterScene(name, [this, name](Scene& s) {
        s.CreateObject(name + "Root").AddComponent<Tracker>(log);
      });
  }
  std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (Scene* s : world.Scenes()) names.push_back(s->Name());
    return names;
  }
  std::vector<std::string> log;
};

TEST_F(SceneTest, SingleLoadReplacesAndAdditiveStacks) {
  world.LoadScene("Home");
  Steps(1);
  world.LoadScene("Popup", LoadSceneMode::Additive);
  Steps(1);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Home", "Popup"}));
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(world.GetActiveScene()->Name(), "Home");

  world.LoadScene("Game");
  Steps(1);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game"}));
  // Both stacked scenes go with one single load, in the order in which they were loaded.
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed HomeRoot", "destroyed PopupRoot"}));
  EXPECT_NE(world.FindObject("GameRoot"), nullptr);
  EXPECT_EQ(world.FindObject("HomeRoot"), nullptr);
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveSingleLoads) {
  world.LoadScene("Home");
  Steps(1);
  GameObject* root = world.FindObject("HomeRoot");
  ASSERT_NE(root, nullptr);
  world.DontDestroyOnLoad(*root);
  world.LoadScene("Game");
  Steps(1);
  // The same pointer and an empty log show that the object itself was kept, not destroyed and
  // built anew.
  EXPECT_EQ(world.FindObject("HomeRoot"), root);
  EXPECT_TRUE(root->GetScene().IsPersistent());
  EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, UnloadHappensWithTheDeferredDestroysAndIsAnnounced) {
  std::vector<std::string> unloaded;
  world.sceneUnloaded.Add([&](Scene& s) { unloaded.push_back(s.Name()); });
  world.LoadScene("Home");
  // Both loads are asked for before one step and are carried out in that step, in the order of the
  // calls.
  world.LoadScene("Popup", LoadSceneMode::Additive);
  Steps(1);
  EXPECT_TRUE(world.UnloadScene("Popup"));
  EXPECT_EQ(world.FindScene("Popup"), nullptr) << "no longer findable once asked to go";
  // The request has been accepted, but the handler is called only when the scene really goes, in
  // the next step.
  EXPECT_TRUE(unloaded.empty());
  Steps(1);
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Popup"}));
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Home"}));
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError) {
  LogCapture capture;
  // Refused in the call itself; the step below confirms that nothing was queued either.
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  EXPECT_FALSE(world.UnloadScene("Nowhere"));
  Steps(1);
  EXPECT_TRUE(world.Scenes().empty());
  EXPECT_TRUE(capture.Contains(
      LogLevel::Error, "Scene 'Nowhere' couldn't be loaded because it has not been registered"));
}

TEST_F(SceneTest, ALoadAskedForByABuilderWaitsForTheNextFrame) {
  world.RegisterScene("Boot", [this](Scene& s) {
    s.CreateObject("BootRoot");
    // Runs inside the first step, while Boot is being loaded. Were this request served in the same
    // frame, Boot would already be gone at the first check below.
    world.LoadScene("Home");
  });
  world.LoadScene("Boot");
  Steps(1);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot"}));
  Steps(1);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Home"}));
}

}  // namespace
}  // namespace Engine
