#pragma once
// The real game screen in a headless world, playing a made-up stage whose pictures are drawn
// in code: differences on a grid, a fresh progress store, taps fed as mouse events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "RoundTestWorld.h"
#include "content/User.h"
#include "engine/input/Input.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Graphics.h"
#include "engine/storage/SettingsStore.h"
#include "round/FindDifferenceGameRuler.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceScene.h"
#include "screenstack/Manager.h"

namespace Testing {

using QuarvFindDifference::Common::HiddenObject;
using QuarvFindDifference::Gameplay::FindDifferenceGameRuler;
using QuarvFindDifference::Gameplay::GameFindDifferenceController;

class GameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<Engine::SettingsStore>();
    store->MakeCurrent();
    User::Unload();
  }
  void TearDown() override {
    User::Unload();
    Engine::SettingsStore::ClearCurrent();
  }

  // A new world and progress store, for one row of a table of rounds.
  void Fresh() {
    TearDown();
    controller = nullptr;
    ruler = nullptr;
    t.reset();
    t = std::make_unique<RoundTestWorld>();
    SetUp();
  }

  static Engine::SpritePtr Picture(Engine::Graphics& graphics, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 120, 180, 200));
    Engine::TexturePtr texture = graphics.CreateTexture(surface);
    SDL_FreeSurface(surface);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, w, h};
    return sprite;
  }

  // The game screen, open and faded in, its pictures drawn in code.
  void OpenGameScreen(int screenW = 1080, int screenH = 1920) {
    ASSERT_TRUE(t->OpenScreen(screenW, screenH));
    t->world.RegisterScene("GameFindDifference",
                           QuarvFindDifference::Gameplay::BuildGameFindDifferenceScene);
    t->world.LoadScene("GameFindDifference");
    // The screen stack fades the new screen in behind its shield, which takes every tap.
    for (int i = 0; i < 600 && (i == 0 || Ovix::View::Manager::IsActiveShield()); ++i) t->Frames(1);
    controller = GameFindDifferenceController::Instance();
    ASSERT_NE(controller, nullptr);
    ruler = controller->gameControl.Get();
    ASSERT_NE(ruler, nullptr);
    Engine::Graphics& graphics = Engine::Graphics::Of(t->world);
    Engine::SpritePtr picture = Picture(graphics, 1080, 720);
    ruler->pictureSetup->spriteLoader = [picture](int, const std::string&, int) { return picture; };
  }

  // `differences` spots 1.5 units apart along y = 0 (x = -4.5, -3, -1.5, ...), each 1 x 1.
  PictureDataPtr SpotsData(int differences, std::vector<int> thresholds = {}, int story = 1) {
    stage = std::make_shared<StageData>(story, 5);
    stage->id = 42;
    auto data = std::make_shared<PictureData>();
    data->story_id = story;
    data->picture_name = "test_picture";
    for (int i = 0; i < differences; ++i) {
      HiddenObjectData record;
      record.x = SpotX(i);
      record.sprite_name = "spot_" + std::to_string(i);
      data->hiddenObjects.push_back(record);
    }
    data->score_for_stars = std::move(thresholds);
    return data;
  }

  void Play(int differences, float timeToPlay, std::vector<int> thresholds = {}, int screenW = 1080,
            int screenH = 1920, int story = 1) {
    OpenGameScreen(screenW, screenH);
    if (HasFatalFailure()) return;
    PictureDataPtr data = SpotsData(differences, std::move(thresholds), story);
    stage->time_play_sec = timeToPlay;
    // Without a catalogue the screen's own activation found no stage; play this one instead.
    ASSERT_TRUE(ruler->SetupRound(stage, data));
    controller->OnRoundSetUp(stage);
    t->Frames(1);
  }

  // Where world point (x, y) shows on screen through picture camera `copy` (0 or 1).
  Engine::Vec2 OnScreen(float x, float y, int copy = 1) const {
    return ruler->m_Cameras[copy]->WorldToScreenPoint({x, y, 0});
  }
  void Mouse(Uint32 type, Engine::Vec2 at) {
    SDL_Event e{};
    if (type == SDL_MOUSEMOTION) {
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
    } else {
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
      e.button.clicks = 1;
    }
    Engine::Input::Of(t->world).FeedEvent(e);
  }
  void Tap(Engine::Vec2 at) {
    Mouse(SDL_MOUSEMOTION, at);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    t->Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, at);
    t->Frames(1);
  }
  // Taps difference `i` through copy `copy`.
  void Find(int i, int copy = 1) { Tap(OnScreen(SpotX(i), 0, copy)); }
  static float SpotX(int i) { return -4.5f + 1.5f * static_cast<float>(i); }

  std::unique_ptr<Engine::SettingsStore> store;
  std::unique_ptr<RoundTestWorld> t = std::make_unique<RoundTestWorld>();
  GameFindDifferenceController* controller = nullptr;
  FindDifferenceGameRuler* ruler = nullptr;
  StageDataPtr stage;
};

}  // namespace Testing
