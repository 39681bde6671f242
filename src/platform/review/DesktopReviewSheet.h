#pragma once
// The desktop's stand-in for the store's review sheet: a bottom sheet in the system's flat look,
// drawn above everything the game shows and kept across screen changes, with five stars,
// "Not now" and "Submit". Either button ends the flow; the store never tells the game which.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class World;
}  // namespace Engine

namespace Platform::Review {

class DesktopReviewSheet final : public Engine::Component {
 public:
  // Above the banner (29000) and the error dialog, as the system draws its sheet over the app.
  static constexpr int kSortingOrder = 31000;
  static constexpr const char* kObjectName = "ReviewSheet";

  // Submitted (true) or dismissed; the stars chosen (0 for none).
  using ClosedCallback = std::function<void(bool submitted, int stars)>;

  std::vector<Engine::Ref<Engine::Image>> stars;
  Engine::Ref<Engine::Button> submitButton;
  ClosedCallback onClosed;

  void ChooseStars(int count);
  int ChosenStars() const { return chosen_; }
  void Submit();
  void Dismiss();

 protected:
  // The back key dismisses the sheet, before any screen of the game sees it.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Close(bool submitted);
  Engine::HandlerId backSystem_ = 0;
  int chosen_ = 0;
  bool closed_ = false;
};

// Builds the sheet in the persistent scene of `world`.
DesktopReviewSheet& ShowDesktopReviewSheet(Engine::World& world,
                                           DesktopReviewSheet::ClosedCallback onClosed);

}  // namespace Platform::Review
