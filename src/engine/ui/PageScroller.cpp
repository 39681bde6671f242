/*
 * Scrolls by moving the content's anchored x: 0 shows the first page and minus one page width the
 * second. Drags write that x directly, while releases and animated page changes set a target that
 * LateUpdate eases towards. The selected page is tracked apart from the position and changes
 * before the motion ends. Layout is redone every frame and leaves x alone, so it doesn't disturb a
 * scroll in progress.
 */
#include "engine/ui/PageScroller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMotion.h"

namespace Engine {

namespace {

std::vector<RectTransform*> Pages(const RectTransform& content) {
  std::vector<RectTransform*> out;
  for (const auto& child : content.GetGameObject().Children())
    if (child->ActiveSelf())
      if (RectTransform* r = child->GetComponent<RectTransform>()) out.push_back(r);
  return out;
}

// A quick swipe must still be a real gesture, not a tap's wobble.
constexpr float kMinimumSwipeShare = 0.05f;

}  // namespace

RectTransform* PageScroller::Content() const {
  if (RectTransform* c = content.Get()) return c;
  // Takes the first child with a RectTransform, whether active or not.
  for (const auto& child : GetGameObject().Children())
    if (RectTransform* r = child->GetComponent<RectTransform>()) return r;
  return nullptr;
}

int PageScroller::PageCount() const {
  const RectTransform* c = Content();
  return c ? static_cast<int>(Pages(*c).size()) : 0;
}

float PageScroller::PageWidth() const {
  const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
  return own ? own->Size().x : 0;
}

void PageScroller::LayoutPages() {
  RectTransform* c = Content();
  const float w = PageWidth();
  if (!c || w <= 0) return;
  const std::vector<RectTransform*> pages = Pages(*c);
  c->anchorMin = {0, 0};
  c->anchorMax = {0, 1};
  // The left pivot and left anchors make x the distance of the first page's left edge from this
  // object's left edge.
  c->pivot = {0, 0.5f};
  c->sizeDelta = {w * static_cast<float>(pages.size()), 0};
  c->anchoredPosition.y = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    RectTransform* p = pages[i];
    p->anchorMin = {0, 0};
    p->anchorMax = {0, 1};
    p->pivot = {0.5f, 0.5f};
    p->sizeDelta = {w, 0};
    // The pivot is the page's centre, so with a width of 300 page 1 sits at 450.
    p->anchoredPosition = {(static_cast<float>(i) + 0.5f) * w, 0};
  }
}

float PageScroller::Position() const {
  const RectTransform* c = Content();
  const float w = PageWidth();
  // With a width of 300, an x of -450 is position 1.5, halfway between pages 1 and 2.
  return c && w > 0 ? -c->anchoredPosition.x / w : 0;
}

void PageScroller::SetPosition(float pages) {
  if (RectTransform* c = Content()) c->anchoredPosition.x = -pages * PageWidth();
}

int PageScroller::Nearest() const {
  const int n = PageCount();
  // Without pages the upper bound of the clamp would be -1, below the lower one.
  if (n == 0) return 0;
  return std::clamp(static_cast<int>(std::lround(Position())), 0, n - 1);
}

void PageScroller::Select(int page) {
  // OnDrag calls this on each move, so the event must fire only when the page really changes.
  if (page == current_) return;
  current_ = page;
  onSelectionPageChanged.Invoke(page);
}

void PageScroller::Start() {
  started_ = true;
  LayoutPages();
  const int n = PageCount();
  // Sets the page directly instead of through Select, so the first page raises no event.
  current_ = target_ = n > 0 ? std::clamp(startingPage, 0, n - 1) : 0;
  SetPosition(static_cast<float>(current_));
}

void PageScroller::NextPage() {
  GoToPage((animating_ ? target_ : current_) + 1);
}

void PageScroller::PreviousPage() {
  GoToPage((animating_ ? target_ : current_) - 1);
}

void PageScroller::GoToPage(int page, bool animated) {
  const int n = PageCount();
  if (n == 0) return;
  page = std::clamp(page, 0, n - 1);
  if (!started_) {
    // Before the first frame there is nothing to animate: start on that page.
    startingPage = page;
    current_ = target_ = page;
    return;
  }
  // Pages may have been added or resized since the last frame.
  LayoutPages();
  // Takes over from a drag in progress: later OnDrag and OnEndDrag calls then do nothing.
  dragging_ = false;
  if (animated) {
    // A change requested during an animation redirects it without a second start event.
    if (!animating_) onSelectionChangeStart.Invoke(current_);
    target_ = page;
    animating_ = true;
    velocity_ = 0;
    Select(page);
    return;
  }
  animating_ = false;
  target_ = page;
  SetPosition(static_cast<float>(page));
  Select(page);
  onSelectionChangeEnd.Invoke(page);
}

std::optional<float> PageScroller::LocalX(Vec2 screen) const {
  const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
  const auto local = own ? own->ScreenPointToLocalPoint(screen) : std::nullopt;
  if (!local) return std::nullopt;
  return local->x;
}

void PageScroller::OnBeginDrag(PointerEventData& data) {
  const auto x = LocalX(data.position);
  const RectTransform* c = Content();
  if (!x || !c || PageCount() == 0) return;
  dragging_ = true;
  // Catches a snap in mid-flight; the drag goes on from where the content stands.
  animating_ = false;
  pointerStartX_ = *x;
  contentStartX_ = c->anchoredPosition.x;
  dragStartTime_ = GetWorld().GetTime().RealTime();
  // Kept separately because current_ follows the nearest page during the drag, while a swipe
  // counts from the page where it began.
  dragStartPage_ = current_;
  onSelectionChangeStart.Invoke(current_);
}

void PageScroller::OnDrag(PointerEventData& data) {
  const auto x = LocalX(data.position);
  RectTransform* c = Content();
  if (!dragging_ || !x || !c) return;
  const float w = PageWidth();
  // Measured from the start of the drag rather than summed per event, so errors don't build up and
  // the rubber resistance isn't applied twice.
  float position = contentStartX_ + (*x - pointerStartX_);
  const float maxX = 0, minX = -w * static_cast<float>(std::max(0, PageCount() - 1));
  // Past the first or last page the pages follow with growing resistance.
  if (position > maxX) position = maxX + RubberDelta(position - maxX, w);
  if (position < minX) position = minX + RubberDelta(position - minX, w);
  c->anchoredPosition.x = position;
  Select(Nearest());
}

void PageScroller::OnEndDrag(PointerEventData& data) {
  if (!dragging_) return;
  dragging_ = false;
  const auto x = LocalX(data.position);
  int page = Nearest();
  if (x) {
    const float moved = *x - pointerStartX_;
    const double elapsed = GetWorld().GetTime().RealTime() - dragStartTime_;
    const float speed = elapsed > 0 ? static_cast<float>(moved / elapsed) : 0;
    // With a width of 300 and a threshold of 800, moving -60 in 0.05 s is a speed of -1200 and
    // passes the 15 unit minimum, so the page after the starting one is chosen.
    if (std::fabs(speed) > swipeVelocityThreshold &&
        std::fabs(moved) > kMinimumSwipeShare * PageWidth())
      page = dragStartPage_ + (moved < 0 ? 1 : -1);
  }
  // A swipe beyond either end stays on the end page, and the inner max keeps the range valid if
  // the pages have gone.
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  target_ = page;
  animating_ = true;
  velocity_ = 0;
  Select(page);
}

void PageScroller::LateUpdate() {
  LayoutPages();
  RectTransform* c = Content();
  const float w = PageWidth();
  if (!animating_ || !c || w <= 0) return;
  const float dt = GetWorld().GetTime().RealDeltaTime();
  const float goal = -static_cast<float>(target_) * w;
  float x = SmoothDamp(c->anchoredPosition.x, goal, velocity_, transitionTime, dt);
  // Smoothing only creeps up on the goal, so the last half unit is jumped to land exactly on the
  // page.
  if (std::fabs(x - goal) < 0.5f) {
    x = goal;
    animating_ = false;
  }
  c->anchoredPosition.x = x;
  // Fires after the position is written and the flag cleared, so handlers see a settled scroller
  // and may start another change.
  if (!animating_) onSelectionChangeEnd.Invoke(target_);
}

}  // namespace Engine
