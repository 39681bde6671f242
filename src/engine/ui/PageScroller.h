#pragma once
// A horizontally snapping page scroller. The pages are the active children of `content` (this
// object's first child when unset); each is sized to this object's rectangle and laid side by
// side. A drag moves the pages; on release they snap to the nearest page, or to the next or
// previous one after a quick swipe. The selected page changes as soon as another page is
// nearest (during a drag too); a change has ended once the pages have settled. Motion runs on
// real time.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class RectTransform;

class PageScroller : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  int startingPage = 0;
  // Seconds the snap takes, roughly.
  float transitionTime = 0.12f;
  // Canvas units per second above which a swipe turns the page whatever its length.
  float swipeVelocityThreshold = 800;

  // A drag or an animated change started (with the page selected then).
  HandlerList<int> onSelectionChangeStart;
  HandlerList<int> onSelectionPageChanged;
  HandlerList<int> onSelectionChangeEnd;

  int CurrentPage() const { return current_; }
  int PageCount() const;
  bool IsMoving() const { return animating_ || dragging_; }
  void NextPage();
  void PreviousPage();
  void GoToPage(int page, bool animated = true);
  // The tabbed screens' name for an animated GoToPage.
  void GoToScreen(int page) { GoToPage(page, true); }
  // Where the pages stand, in pages (0 shows the first one exactly).
  float Position() const;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  RectTransform* Content() const;
  float PageWidth() const;
  void LayoutPages();
  void SetPosition(float pages);
  void Select(int page);
  int Nearest() const;
  std::optional<float> LocalX(Vec2 screen) const;

  int current_ = 0;
  int target_ = 0;
  bool animating_ = false;
  bool dragging_ = false;
  bool started_ = false;
  float velocity_ = 0;
  float pointerStartX_ = 0;
  float contentStartX_ = 0;
  double dragStartTime_ = 0;
  int dragStartPage_ = 0;
};

}  // namespace Engine
