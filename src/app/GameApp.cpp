#include "app/GameApp.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "ads/AdsManager.h"
#include "ads/FirebaseRemoteConfigHelper.h"
#include "ads/RemoteConfigAdsPlacement.h"
#include "analytics/FirebaseCloudMessagingHelper.h"
#include "analytics/FirebaseManager.h"
#include "app/AdsDebugView.h"
#include "app/FrameLoop.h"
#include "app/OriginServices.h"
#include "app/SceneCatalog.h"
#include "app/automation/AdsAutomation.h"
#include "app/automation/AutomationBridge.h"
#include "app/automation/BridgeChannel.h"
#include "app/automation/HomeAutomation.h"
#include "app/automation/PackageAutomation.h"
#include "app/automation/StateFields.h"
#include "app/automation/StdinLines.h"
#include "app/automation/StorageAutomation.h"
#include "content/ContentEnvironment.h"
#include "content/MadeStageStore.h"
#if DT_MADE_STAGES
#include "app/automation/MadeStagesAutomation.h"
#include "content/made/MadeStageService.h"
#endif
#include "diagnostics/DebugManager.h"
#include "diagnostics/DebugPanel.h"
#include "diagnostics/ProfileCounter.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "engine/system/UrlOpener.h"
#include "menus/HandleAdsManagerMessage.h"
#include "menus/PolicyAgreementController.h"
#include "menus/SaveProblemNotice.h"
#include "menus/UiKit.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/device/AppInfo.h"
#include "platform/device/CalendarClock.h"
#include "platform/device/NetworkReachability.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "platform/review/DesktopReviewManager.h"
#include "round/GameFindDifferenceController.h"
#include "screenstack/Banner.h"
#include "screenstack/DeviceMetrics.h"

namespace App {

namespace {
// Set from the signal handler; the run ends after the frame in progress, saving as it goes.
std::atomic<bool> g_stopSignal{false};
std::atomic<int> g_stopSignalNumber{0};
extern "C" void OnStopSignal(int signal) {
  g_stopSignalNumber = signal;
  g_stopSignal = true;
}

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // SIGHUP: the terminal was closed, which deserves the same orderly stop.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}
}  // namespace

struct GameApp::Services {
  std::optional<Engine::DataFolder> dataFolder;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::Resources> resources;
  std::unique_ptr<ContentEnvironment> content;
  std::unique_ptr<Platform::MainThreadDispatcher> dispatcher;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> firebase;
  std::unique_ptr<Platform::Ads::DesktopAdNetwork> adNetwork;
  std::unique_ptr<Platform::Review::DesktopReviewManager> review;
  std::unique_ptr<Engine::World> world;
  std::unique_ptr<Platform::CalendarClock> calendar;
  std::unique_ptr<AutomationBridge> bridge;
#if DT_MADE_STAGES
  std::unique_ptr<QuarvFindDifference::Common::MadeStageService> madeStages;
#endif
  bool sdlStarted = false;
};

GameApp::GameApp(Options options)
    : options_(std::move(options)), services_(std::make_unique<Services>()) {}

GameApp::~GameApp() {
  Shutdown();
}

bool GameApp::Start() {
  Services& s = *services_;
  s.dataFolder = Engine::DataFolder::Resolve(options_.dataDir);
  if (!s.dataFolder) return false;
  Engine::Log::OpenFile((s.dataFolder->Path() / "log.txt").string());
  Engine::Log::Info("Double Take starting; data folder {}", s.dataFolder->Path().string());

  s.settings =
      std::make_unique<Engine::SettingsStore>(s.dataFolder->File(Engine::SettingsStore::kFileName));
  s.settings->MakeCurrent();

  const std::filesystem::path package = options_.resourcesDir.empty()
                                            ? Engine::Resources::DefaultPackage()
                                            : std::filesystem::path(options_.resourcesDir);
  s.resources = std::make_unique<Engine::Resources>(Engine::Resources::ForPackage(package));
  // Stages made on the device read like packaged ones, from the data folder.
  const std::filesystem::path madeFolder = s.dataFolder->Path() / MadeStageStore::kFolderName;
  s.resources->Mount(MadeStageStore::kMountName, madeFolder);
  s.content = std::make_unique<ContentEnvironment>(s.dataFolder->Path(), s.resources.get());
  if (!options_.authoringDir.empty()) {
    s.content->authoringBuild = true;
    s.content->authoringFolder = std::filesystem::absolute(options_.authoringDir);
    Engine::Log::Info("Authoring run: designer stages go to {}",
                      s.content->authoringFolder.string());
  }
  s.content->MakeCurrent();

  std::unique_ptr<Engine::FrameClock> clock;
  if (options_.fixedDt)
    clock = std::make_unique<Engine::VirtualClock>(*options_.fixedDt);
  else
    clock = std::make_unique<Engine::RealClock>();
  s.world = std::make_unique<Engine::World>(std::move(clock));
  Engine::World& world = *s.world;
  world.GetTime().SetTargetFrameRate(60);
  // A set calendar time runs on with the game's unscaled clock (virtual under --fixed-dt).
  s.calendar = std::make_unique<Platform::CalendarClock>(
      [&world] { return static_cast<double>(world.GetTime().RealTime()); });
  if (auto start = Platform::CalendarClock::ParseIso(options_.now)) s.calendar->Set(*start);
  s.calendar->MakeCurrent();
  StartPlatform(world);
#if DT_MADE_STAGES
  s.madeStages = std::make_unique<QuarvFindDifference::Common::MadeStageService>(madeFolder);
  s.madeStages->mayMake = [&world] {
    return world.FindScene("Home") || world.FindScene("GameFindDifference");
  };
  world.AddSystem(Engine::FramePhase::Input, [&s] { s.madeStages->Tick(); });
#endif

  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    Engine::Log::Error("Cannot start SDL events: {}", SDL_GetError());
    return false;
  }
  s.sdlStarted = true;
  Engine::GraphicsOptions graphics;
  graphics.headless = options_.headless;
  graphics.size = {options_.width, options_.height};
  if (!Engine::Graphics::Of(world).Open(graphics, s.resources.get())) return false;
  // Every screen draws with the UI art: the pages the first screens draw from decode while the
  // rest of the game starts.
  if (Engine::SpriteAtlas* ui = Engine::Graphics::Of(world).LoadAtlas(UiKit::kUiAtlas)) {
    ui->ShareBetweenScreens();
    for (const std::string& set : UiArtSetsOfFirstScreens(options_.scene)) ui->DecodeEarly(set);
  }
  // Layout sizes targets from the density; a headless run can stand for a given device.
  if (options_.dpi > 0)
    Ovix::Utils::DeviceMetrics::SetProvider(
        std::make_unique<Ovix::Utils::DesktopDeviceMetrics>(world, options_.dpi / 160.f));
  Engine::Input::Of(world);
  Engine::AudioOptions audio;
  audio.silent = options_.headless;
  Engine::Audio::Of(world).Open(audio, s.resources.get());

  Engine::UrlOpener::Of(world).SetHeadless(options_.headless);
  if (Platform::AppInfo::IsDevelopmentBuild()) {
    world.DontDestroyOnLoad(world.Instantiate(Pellion::BuildDebugPanel));
    world.DontDestroyOnLoad(world.Instantiate(Pellion::BuildProfileCounter));
  }

  RegisterScenes(world);
  if (!world.HasScene(options_.scene)) {
    std::string known;
    for (const auto& name : world.RegisteredScenes()) known += (known.empty() ? "" : ", ") + name;
    Engine::Log::Error("Unknown scene '{}'; known scenes: {}", options_.scene, known);
    return false;
  }
  if (options_.automation) {
    s.bridge = std::make_unique<AutomationBridge>(world, s.settings.get());
    RegisterGameAutomation(*s.bridge, world);
    RegisterAdsAutomation(*s.bridge, world);
    RegisterHomeAutomation(*s.bridge, *s.calendar);
    RegisterStorageAutomation(*s.bridge);
    RegisterPackageAutomation(*s.bridge, world);
#if DT_MADE_STAGES
    RegisterMadeStagesAutomation(*s.bridge, *s.madeStages);
#endif
  }
  StartFirstScene(world, options_);
  return true;
}

void GameApp::StartPlatform(Engine::World& world) {
  Services& s = *services_;
  Platform::AppInfo::SetDevelopmentBuild(Platform::AppInfo::BuiltAsDevelopment() || options_.dev);
  s.dispatcher = std::make_unique<Platform::MainThreadDispatcher>();
  s.dispatcher->MakeCurrent();
  Platform::Firebase::DesktopFirebaseOptions firebase;
  firebase.readiness = Platform::Firebase::ParseDesktopReadiness(options_.firebase)
                           .value_or(Platform::Firebase::DesktopReadiness::Ready);
  firebase.dataFolder = s.dataFolder->Path();
  if (options_.remoteConfig == Platform::Firebase::DesktopRemoteConfig::kUnreachable)
    firebase.remoteConfig.unreachable = true;
  else if (!options_.remoteConfig.empty())
    firebase.remoteConfig.serverFile = options_.remoteConfig;
  else
    firebase.remoteConfig.serverFile = s.resources->PackagePath() / "assets" / "remote_config.json";
  if (!firebase.remoteConfig.unreachable)
    firebase.remoteConfig.serverUrl = OriginServices::RemoteConfigUrl(options_.remoteConfig);
  s.firebase = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(firebase);
  s.firebase->MakeDefault();
  // Only what the player agreed to share leaves the device.
  s.firebase->GetAnalytics().ForwardTo([](const nlohmann::ordered_json& line) {
    if (PolicyAgreementController::HasAccepted()) OriginServices::PostEvent(line);
  });
  std::string adsError;
  auto adRules = Platform::Ads::AdNetworkRules::FromOption(options_.ads, adsError);
  if (!adRules) Engine::Log::Error("--ads: {}; the ad network fills every request", adsError);
  s.adNetwork = std::make_unique<Platform::Ads::DesktopAdNetwork>(
      adRules.value_or(Platform::Ads::AdNetworkRules{}));
  s.adNetwork->MakeCurrent();
  if (s.adNetwork->Rules().offline)
    Platform::Network::SetReachability(Platform::NetworkReachability::NotReachable);
  // The desktop banner is as tall as the screen metrics say a banner is, so the game screen's
  // room for it fits exactly.
  s.adNetwork->adaptiveBannerHeight = [](int) { return Ovix::Utils::Banner::GetBannerHeight(); };
  s.review = std::make_unique<Platform::Review::DesktopReviewManager>(
      Platform::Review::ParseDesktopReviewOutcome(options_.review)
          .value_or(Platform::Review::DesktopReviewOutcome::Ok));
  s.review->MakeDefault();
  // SDK answers and completions reach the game at the start of a frame, before any Update.
  world.AddSystem(Engine::FramePhase::Input, [&s, &world] {
    s.firebase->Tick(world.GetTime().RealTime());
    s.adNetwork->Tick(world.GetTime().RealTime());
    s.review->Tick(world);
    s.dispatcher->Pump();
  });
  // The gateway lives for the whole run; a screen that holds one too keeps this one.
  world.PersistentScene().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
  // Before the remote helper registers its defaults, which include this component's key.
  world.PersistentScene()
      .CreateObject("RemoteConfigAdsPlacement")
      .AddComponent<RemoteConfigAdsPlacement>();
  // Fetches once the gateway reports readiness; lives for the whole run like the gateway.
  world.PersistentScene()
      .CreateObject("FirebaseRemoteConfigHelper")
      .AddComponent<FirebaseRemoteConfigHelper>();
  world.PersistentScene().CreateObject("DebugManager").AddComponent<Pellion::DebugManager>();
  // Failed rewarded flows become the error message box for the whole run.
  world.PersistentScene()
      .CreateObject("HandleAdsManagerMessage")
      .AddComponent<HandleAdsManagerMessage>();
  // A save that did not reach the disk is retried and the player told, for the whole run.
  world.PersistentScene()
      .CreateObject("SaveProblemNotice")
      .AddComponent<SaveProblemNotice>()
      .quietMainScreens = {QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME};
  world.PersistentScene()
      .CreateObject("FirebaseCloudMessagingHelper")
      .AddComponent<FirebaseCloudMessagingHelper>();
  // A designer in a window run sees what the automation sees of the ads and remote values.
  if (Platform::AppInfo::IsDevelopmentBuild())
    world.DontDestroyOnLoad(world.Instantiate(BuildAdsDebugView));
}

int GameApp::Run(std::unique_ptr<GameApp> app) {
  // Before Start: a signal during start-up stops the game as soon as it runs.
  InstallStopSignals();
  if (!app->Start()) return 1;
  Engine::World& world = *app->services_->world;
  AutomationBridge* bridge = app->services_->bridge.get();
  // Seen between frames, also inside a long step of the bridge.
  world.AddSystem(Engine::FramePhase::Input, [&world] {
    if (g_stopSignal) world.RequestQuit();
  });

  if (bridge && app->options_.headless) {
    // Lockstep: the world advances only when a command steps it. The wait for a command wakes
    // to see a stop signal.
    StdinLines lines(STDIN_FILENO, g_stopSignal);
    bridge->RunLockstep([&lines] { return lines.Next(); }, std::cout);
    app->Finish();
    return 0;
  }
  if (bridge) app->channel_ = BridgeChannel::Open(*bridge);
  app->mayIdle_ = !(app->channel_ && app->channel_->WaitsForFrames()) && !app->options_.headless &&
                  !world.GetTime().Clock().IsFixedStep();
  // Shared by the loop's functions: in the browser the loop outlives this call.
  std::shared_ptr<GameApp> running = std::move(app);
  FrameLoop loop;
  loop.frame = [running] { return running->Frame(); };
  loop.wait = [running] {
    Engine::Time& time = running->services_->world->GetTime();
    time.Clock().WaitForNextFrame(time.TargetFrameRate());
  };
  loop.finish = [running] { running->Finish(); };
  RunFrameLoop(std::move(loop));
  return 0;
}

bool GameApp::Frame() {
  Engine::World& world = *services_->world;
  if (world.QuitRequested() || g_stopSignal) return false;
  if (channel_) channel_->Pump();
  if (mayIdle_) {
    SDL_PumpEvents();
    const bool busy = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE ||
                      Engine::Input::Of(world).HeldCount() > 0;
    if (!idle_.ShouldStep(Engine::Graphics::Of(world).PresentedFrames(), busy)) return true;
  }
  world.Step();
  ++frames_;
  if (options_.frames && frames_ >= *options_.frames) world.RequestQuit();
  return true;
}

void GameApp::Finish() {
  if (g_stopSignal) Engine::Log::Info("Stopping in order on signal {}", g_stopSignalNumber.load());
  Engine::Log::Info("Double Take stopped after {} frames",
                    services_->world->GetTime().FrameCount());
  channel_.reset();
  Shutdown();
}

void GameApp::Shutdown() {
  Services& s = *services_;
  s.bridge.reset();
#if DT_MADE_STAGES
  // Waits for a stage being made; its hand-over is dropped with the dispatcher.
  s.madeStages.reset();
#endif
  // World first: screens may write settings while they are torn down; then the orderly-quit save.
  s.world.reset();
  s.adNetwork.reset();
  s.review.reset();
  s.calendar.reset();
  s.firebase.reset();
  s.dispatcher.reset();
  if (s.settings) {
    if (s.settings->HasUnsavedChanges()) s.settings->Save();
    Engine::SettingsStore::ClearCurrent();
    s.settings.reset();
  }
  if (s.sdlStarted) {
    SDL_Quit();
    s.sdlStarted = false;
  }
  Engine::Log::CloseFile();
}

}  // namespace App
