/*
 * Matches a page's clip to the pager through childID, the page's position among its siblings, so
 * sibling order must follow page order. isShowing and isLoading settle whether the clip keeps
 * running after the preload.
 */
#include "menus/PageVideoTutorial.h"

#include "engine/animation/FrameClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"

void PageVideoTutorial::Start() {
  childID = GetGameObject().SiblingIndex();
  if (childID == 0) {
    isShowing = true;
    PlayVideo();
  }
  if (Engine::PageScroller* pager = scrollSnap.Get()) {
    pager->onSelectionPageChanged.Add([this](int page) { OnScrollPageChanged(page); }, this);
    pager->onSelectionChangeEnd.Add([this](int page) { OnScrollPageChangeEndEvent(page); }, this);
  }
  StartCoroutine(Preload());
}

void PageVideoTutorial::PlayVideo() {
  if (Engine::Image* image = videoRenderer.Get()) image->SetEnabled(true);
  if (Engine::FrameClipPlayer* player = videoPlayer.Get()) player->Play();
}

void PageVideoTutorial::StopVideo() {
  if (Engine::Image* image = videoRenderer.Get()) image->SetEnabled(false);
  // During the preload only the image is hidden; the player keeps running until Preload stops it.
  if (Engine::FrameClipPlayer* player = videoPlayer.Get(); player && !isLoading) player->Stop();
}

void PageVideoTutorial::OnScrollPageChanged(int pageID) {
  if (pageID != childID) return;
  isShowing = true;
  // Stopping first makes Play restart the clip, except during the preload, when Stop is skipped.
  StopVideo();
  PlayVideo();
}

void PageVideoTutorial::OnScrollPageChangeEndEvent(int pageID) {
  if (pageID != childID) isShowing = false;
}

Engine::Coroutine PageVideoTutorial::Preload() {
  isLoading = true;
  if (Engine::FrameClipPlayer* player = videoPlayer.Get()) player->Play();
  co_await Engine::WaitRealSeconds(kPreloadSeconds);
  // Must be cleared before StopVideo, which would otherwise leave the player running.
  isLoading = false;
  if (!isShowing) StopVideo();
}
