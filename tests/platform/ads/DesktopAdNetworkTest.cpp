// The desktop network's threads and clock, and the presenter's hold on the game while a
// full-screen ad is up.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_image.h>

#include <thread>

#include "../../engine/storage/TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace {

using namespace Platform::Ads;

TEST(DesktopAdNetworkTest, LoadsAnswerOnTheWorkerAfterTheirLatency) {
  AdNetworkRules rules;
  rules.defaults.latencySeconds = 1;
  // This unit fails after a quarter of a second, well before the other's full second, although it
  // is asked for later.
  rules.units["empty"] = {false, 0.25, kErrorNoFill, ""};
  DesktopAdNetwork network(rules);
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id answeredOn;
  // Filled on the worker and read here without a lock. That works because the reads follow a Tick,
  // which waits for the due callbacks.
  std::vector<std::string> answers;
  network.Load("unit", [&](const AdError* error) {
    answeredOn = std::this_thread::get_id();
    answers.push_back(error ? error->message : "filled");
  });
  network.Load("empty",
               [&](const AdError* error) { answers.push_back(error ? error->message : "filled"); });
  // Tick takes the current time, not a step: 0.2, 0.25 and 0.99 would add up to 1.44, yet the load
  // due at 1 has not answered by then.
  network.Tick(0.2);
  EXPECT_TRUE(answers.empty());
  network.Tick(0.25);
  // Answers come in the order they fall due, not in the order of the Load calls.
  EXPECT_EQ(answers, std::vector<std::string>{"No fill."});
  network.Tick(0.99);
  EXPECT_EQ(answers.size(), 1u);
  network.Tick(1.0);  // Tick returns once the due work has run
  EXPECT_EQ(answers, (std::vector<std::string>{"No fill.", "filled"}));
  EXPECT_NE(answeredOn, main);
  EXPECT_EQ(network.PendingJobs(), 0);
}

// Records whether the back key reached an ordinary component.
class BackProbe final : public Engine::Component {
 public:
  int seen = 0;

 protected:
  void Update() override {
    // Counts the frames in which the key is seen, so a press that the ad takes leaves the number
    // as it was.
    if (Engine::Input::Of(GetWorld()).BackPressed()) ++seen;
  }
};

class PresenterTest : public ::testing::Test {
 protected:
  PresenterTest() {
    dispatcher.MakeCurrent();
    rules.defaults.latencySeconds = 0.1;
    rules.interstitialCloseDelay = 1;
    network = std::make_unique<DesktopAdNetwork>(rules);
    network->MakeCurrent();
    // Each step moves the clock by exactly 1/60 second, so 60 steps are one second whatever the
    // machine's speed.
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(1.0 / 60));
    // Only events fed by the test count; real keys on the machine are not read.
    Engine::Input::Of(*world).SetPolling(false);
    world->AddSystem(Engine::FramePhase::Input, [this] {
      // The network runs before the dispatcher is pumped, so what it hands over for the main
      // thread can arrive in the same frame.
      network->Tick(world->GetTime().RealTime());
      dispatcher.Pump();
    });
    probe = &world->CreateObject("Screen").AddComponent<BackProbe>();
  }
  ~PresenterTest() override {
    // The world goes first because its input system calls into the network.
    world.reset();
    network.reset();
    Platform::MainThreadDispatcher::ClearCurrent();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  void PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Engine::Input::Of(*world).FeedEvent(e);
    // The press takes effect only in a frame, so one is run here. Callers must count it in their
    // timing.
    Steps(1);
  }

  AdNetworkRules rules;
  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<DesktopAdNetwork> network;
  std::unique_ptr<Engine::World> world;
  BackProbe* probe = nullptr;
};

TEST_F(PresenterTest, AFullScreenAdHoldsTheGameAndTheBackKeyUntilItCloses) {
  InterstitialAd ad;
  std::atomic<int> dismissed{0};
  FullScreenContentEvents events;
  events.onDismissed = [&] { ++dismissed; };
  ad.SetFullScreenContentEvents(events);
  ad.LoadAd("unit", {});
  // Ten frames are about 0.17 seconds, past the load's 0.1.
  Steps(10);
  ASSERT_TRUE(ad.IsLoaded());
  // A scale other than 1 shows that closing the ad brings back the earlier value and does not
  // simply set normal speed.
  world->GetTime().SetTimeScale(0.5f);
  ad.Show();
  const HouseAdPresenter* presenter = HouseAdPresenter::Instance();
  ASSERT_NE(presenter, nullptr);
  // Time stops within Show itself, before another frame runs.
  EXPECT_EQ(world->GetTime().TimeScale(), 0);
  PressBack();  // not closable yet: swallowed
  EXPECT_TRUE(presenter->CurrentFullScreen());
  EXPECT_EQ(probe->seen, 0);
  // With the frame from PressBack this makes 61 frames, just over the close delay of one second.
  Steps(60);
  EXPECT_TRUE(presenter->CurrentFullScreen()->closable);
  PressBack();
  EXPECT_FALSE(presenter->CurrentFullScreen());
  // The press that closes the ad is used up by it too, so it does not also act on the screen
  // below.
  EXPECT_EQ(probe->seen, 0);
  EXPECT_EQ(world->GetTime().TimeScale(), 0.5f);
  // The dismissal callback gets two frames to arrive before it is counted.
  Steps(2);
  EXPECT_EQ(dismissed, 1);
  PressBack();  // with no ad up the screens get it again
  EXPECT_EQ(probe->seen, 1);
  // A shown ad cannot be shown again.
  std::atomic<int> failed{0};
  events.onFailedToShow = [&](const AdError&) { ++failed; };
  // Sets the handlers again so that the ad has the one just added.
  ad.SetFullScreenContentEvents(events);
  ad.Show();
  Steps(2);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(presenter->CurrentFullScreen());
}

// With a screen and the package's full-screen pictures: the picture shows while the ad is up and
// is let go when it closes (it would otherwise be held for the rest of the session).
class PresenterArtTest : public PresenterTest {
 protected:
  PresenterArtTest() : resources_(folder_ / "res") {
    std::filesystem::create_directories(folder_ / "res/Ads");
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 24, 40, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(art, nullptr, SDL_MapRGB(art->format, 40, 120, 220));
    // Writes a picture for each creative in both shapes, so whichever one the presenter picks is
    // there.
    for (const char* creative : HouseAdPresenter::kCreatives)
      for (const char* shape : {"Portrait", "Landscape"})
        EXPECT_EQ(IMG_SavePNG(art, (folder_ / "res/Ads" /
                                    (std::string("HouseFull_") + creative + "_" + shape + ".png"))
                                       .string()
                                       .c_str()),
                  0);
    SDL_FreeSurface(art);
    Engine::GraphicsOptions options;
    options.headless = true;
    options.size = {200, 320};
    // EXPECT is used because the fatal ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(Engine::Graphics::Of(*world).Open(options, &resources_));
  }
  // Has to stay above resources_, which is initialised from this folder's path.
  Engine::Testing::TempFolder folder_;
  Engine::Resources resources_;
};

TEST_F(PresenterArtTest, AFullScreenAdsPictureGoesWithTheAd) {
  InterstitialAd ad;
  ad.LoadAd("unit", {});
  Steps(10);
  ASSERT_TRUE(ad.IsLoaded());
  ad.Show();
  Steps(2);
  const HouseAdPresenter* presenter = HouseAdPresenter::Instance();
  ASSERT_NE(presenter, nullptr);
  ASSERT_TRUE(presenter->CurrentFullScreen());
  Engine::GameObject* creative = presenter->GetGameObject().Find("AdFullScreen/AdCreative");
  ASSERT_NE(creative, nullptr);
  const auto* image = creative->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite, nullptr);
  // A weak pointer watches the texture without owning it; a shared one would keep it alive and the
  // last check could not pass.
  const std::weak_ptr<Engine::Texture> texture = image->sprite->texture;
  Steps(60);
  ASSERT_TRUE(presenter->CurrentFullScreen()->closable);
  PressBack();
  EXPECT_FALSE(presenter->CurrentFullScreen());
  // The image object outlives the ad and is still readable here; clearing its sprite is what
  // releases the texture.
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_TRUE(texture.expired());
}

}  // namespace
