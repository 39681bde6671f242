/*
 * Polls four times a second for the tutorial package part, then fills in the page's poster and
 * player and switches itself off. The scene builder calls the same Show for a clip that is already
 * there, so both ways end alike.
 */
#include "menus/TutorialClipArrival.h"

#include "engine/animation/FrameClipPlayer.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/storage/PackageParts.h"
#include "engine/ui/Image.h"

void TutorialClipArrival::Show(Engine::Image& posterImage, Engine::FrameClipPlayer& clipPlayer,
                               const Engine::FrameClipPtr& clip) {
  if (!clip) return;
  if (!clip->frames.empty()) {
    posterImage.sprite = clip->frames.front();
    posterImage.color = {1, 1, 1, 1};
  }
  clipPlayer.SetClip(clip);
  clipPlayer.SetLoop(true);
}

void TutorialClipArrival::Update() {
  Engine::World& world = GetWorld();
  const double now = world.GetTime().RealTime();
  if (now < nextLook_) return;
  nextLook_ = now + kLookEverySeconds;
  if (Engine::PackageParts::Of(world).Want(Engine::PackageParts::kTutorial) !=
      Engine::PackageParts::Status::Present)
    return;
  Engine::Graphics* graphics = world.FindService<Engine::Graphics>();
  Engine::Image* image = poster.Get();
  Engine::FrameClipPlayer* clipPlayer = player.Get();
  if (graphics && image && clipPlayer)
    Show(*image, *clipPlayer, LoadFrameClip(*graphics, clipPath));
  // Reached even when a Ref is empty or no clip was loaded, so the page tries only once.
  SetEnabled(false);
}
