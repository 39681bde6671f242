#pragma once
// Development builds: a read-out of the ads and remote configuration for a designer in a window
// run, the same facts the automation bridge reports (banner, full-screen ad, loading indicator,
// what the AdMob helper holds, the placement table, every remote value with its source). The
// "ADS" tab at the left edge, or F8, opens and closes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace App {

class AdsDebugView final : public Engine::Component {
 public:
  static constexpr int kSortingOrder = 31000;
  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::Text> report;

  void Toggle();
  // The read-out's text, as the panel shows it.
  static std::string Report();

 protected:
  void Update() override;

 private:
  float sinceRefresh_ = 0;
};

// The view's tree: a canvas with the tab and the panel, closed.
void BuildAdsDebugView(Engine::GameObject& root);

}  // namespace App
