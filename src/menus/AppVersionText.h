#pragma once
// Fills a text with the app's version: "{prefix}v{version} ({build code})".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class AppVersionText final : public Engine::Component {
 public:
  std::string prefix;
  Engine::Ref<Engine::Text> versionText;
  bool dontDestroyOnLoad = false;

  static std::string VersionText(const std::string& prefix);

 protected:
  void Start() override;
};
