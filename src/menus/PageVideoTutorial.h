#pragma once
// One tutorial page's clip. The first page plays at once; a page the player moves to restarts
// from its beginning. Every page starts its clip briefly when the pop-up opens, which readies
// its first frame, and stops it after half a second unless it is the page shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class FrameClipPlayer;
class Image;
class PageScroller;
}  // namespace Engine

class PageVideoTutorial final : public Engine::Component {
 public:
  static constexpr double kPreloadSeconds = 0.5;

  Engine::Ref<Engine::FrameClipPlayer> videoPlayer;
  Engine::Ref<Engine::Image> videoRenderer;
  Engine::Ref<Engine::PageScroller> scrollSnap;
  int childID = -1;
  bool isShowing = false;
  bool isLoading = false;

  void PlayVideo();
  void StopVideo();
  void OnScrollPageChanged(int pageID);
  void OnScrollPageChangeEndEvent(int pageID);

 protected:
  void Start() override;

 private:
  Engine::Coroutine Preload();
};
