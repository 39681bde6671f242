/*
 * Keeps the page dots and the button's caption in step with the pager, and makes the button turn
 * the page or close the pop-up. Start does the first update itself, so both are right before any
 * swipe.
 */
#include "menus/TutorialPopupController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

void TutorialPopupController::Start() {
  if (Engine::PageScroller* pager = scrollSnap.Get())
    pager->onSelectionPageChanged.Add([this](int page) { OnScrollPageChanged(page); }, this);
  if (Engine::Button* button = doneBtn.Get()) button->onClick.Add([this] { OnNextBtn(); }, this);
  OnScrollPageChanged(scrollSnap ? scrollSnap->CurrentPage() : 0);
}

// Pages count from 0: with 3 pages the last is 2. Without a pager no page is the last.
bool TutorialPopupController::IsLastPage() const {
  return scrollSnap && pageCount == scrollSnap->CurrentPage() + 1;
}

// The dots follow pageID, but the caption reads the pager's CurrentPage, so the pager must have
// updated that before it notifies.
void TutorialPopupController::OnScrollPageChanged(int pageID) {
  for (std::size_t i = 0; i < pageDots.size(); ++i)
    if (Engine::Image* dot = pageDots[i].Get())
      dot->color =
          static_cast<int>(i) == pageID ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 1, 1, 0.3f};
  Engine::Button* button = doneBtn.Get();
  if (!button) return;
  if (auto* label = button->GetGameObject().GetComponentInChildren<Engine::Text>())
    label->SetText(IsLastPage() ? "Done" : "Next");
}

std::string TutorialPopupController::ButtonText() const {
  const Engine::Button* button = doneBtn.Get();
  const auto* label =
      button ? button->GetGameObject().GetComponentInChildren<Engine::Text>() : nullptr;
  return label ? label->GetText() : std::string();
}

void TutorialPopupController::OnNextBtn() {
  if (IsLastPage())
    Ovix::View::Manager::Close();
  else if (Engine::PageScroller* pager = scrollSnap.Get())
    pager->NextPage();
}
