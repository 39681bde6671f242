#pragma once
// A tutorial page whose clip is still on its way (the browser fetches the clips after the first
// screens): the page shows its frame empty and takes the clip up when it arrives.
#include <string>

#include "engine/animation/FrameClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class FrameClipPlayer;
class Image;
}  // namespace Engine

class TutorialClipArrival final : public Engine::Component {
 public:
  static constexpr double kLookEverySeconds = 0.25;

  std::string clipPath;
  Engine::Ref<Engine::Image> poster;
  Engine::Ref<Engine::FrameClipPlayer> player;

  // The clip's first frame under the player, and the player looping the clip.
  static void Show(Engine::Image& poster, Engine::FrameClipPlayer& player,
                   const Engine::FrameClipPtr& clip);

 protected:
  void Update() override;

 private:
  double nextLook_ = 0;
};
