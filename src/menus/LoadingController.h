#pragma once
// The overlay the screen stack shows while the game waits (an ad loading, a scene on its way):
// a dimmed screen with a spinner that takes every tap.
#include <string>

#include "screenstack/Controller.h"

inline constexpr const char* LOADING_SCENE_NAME = "Loading";

class LoadingController final : public Ovix::View::Controller {
 public:
  static constexpr const char* LOADING_SCENE_NAME = ::LOADING_SCENE_NAME;
  std::string SceneName() const override { return LOADING_SCENE_NAME; }
};
