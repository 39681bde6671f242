#pragma once
// The tutorial pop-up: a few swipeable pages, each a short looping clip of how to play, and one
// button that reads "Next" and turns into "Done" on the last page. The back key closes it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "screenstack/Controller.h"

namespace Engine {
class Button;
class Image;
class PageScroller;
}  // namespace Engine

inline constexpr const char* TUTORIALPOPUP_SCENE_NAME = "TutorialPopup";

class TutorialPopupController final : public Ovix::View::Controller {
 public:
  Engine::Ref<Engine::Button> doneBtn;
  Engine::Ref<Engine::PageScroller> scrollSnap;
  int pageCount = 3;
  // One dot per page under the pages; the current page's is lit.
  std::vector<Engine::Ref<Engine::Image>> pageDots;

  std::string SceneName() const override { return TUTORIALPOPUP_SCENE_NAME; }
  void OnScrollPageChanged(int pageID);
  void OnNextBtn();
  bool IsLastPage() const;
  // The button's caption now.
  std::string ButtonText() const;

 protected:
  void Start() override;
};
