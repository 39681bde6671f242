/*
 * Holds the edited string and the caret, and turns the event system's callbacks and each frame's
 * key state into edits. Focus goes through the event system: activating the field makes its object
 * the selected one, and OnSelect and OnDeselect then switch the focus flag and SDL text input.
 * Caret positions count code points while the string stores UTF-8 bytes, so positions are
 * converted before the string is cut or spliced. Edits change only this state; LateUpdate copies
 * it to the text and placeholder components.
 */
#include "engine/ui/InputField.h"

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  // The high bits of the lead byte give the length: 0xE2 >> 4 is 0xE, so three bytes. A
  // continuation byte (10xxxxxx) matches no case and yields 0.
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
  // Tested before the loop so that a sequence cut off by the end of the string is not read past
  // it.
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// Live, usable input fields of every canvas, in drawing order.
std::vector<InputField*> FieldsInDrawingOrder(World& world) {
  std::vector<InputField*> out;
  for (Canvas* canvas : CanvasRegistry::Of(world).InDrawingOrder())
    WalkCanvas(*canvas, [&](const UiNode& node) {
      for (InputField* f : node.object.GetComponents<InputField>())
        if (f->IsActiveAndEnabled() && f->IsInteractable()) out.push_back(f);
      // Returning true keeps the walk going into the children.
      return true;
    });
  return out;
}

}  // namespace

std::string InputField::Sanitize(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(text, i);
    if (n == 0) {
      // Skips a single byte, so a valid character right after a broken one survives: 'a', 0xE2,
      // 'b' gives "ab".
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    // Line breaks and tabs are below 0x20, so "a\nb" becomes "ab" and a pasted paragraph stays on
    // one line.
    if (n > 1 || (c >= 0x20 && c != 0x7F)) out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

int InputField::Length() const {
  return CountCodePoints(text_);
}

void InputField::SetText(std::string text) {
  // Compares the stored text, after cleaning and cutting, so a call that ends in the same text
  // raises no event.
  const std::string before = text_;
  SetTextWithoutNotify(std::move(text));
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  // Cleans before cutting, so dropped characters don't use up the limit. The cut falls on a code
  // point boundary, and the caret is clamped last because the text may now be shorter.
  text_ = Sanitize(text);
  if (characterLimit > 0 && CountCodePoints(text_) > characterLimit)
    text_.resize(CodePointOffset(text_, characterLimit));
  caret_ = std::clamp(caret_, 0, Length());
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, Length());
  RestartBlink();
}

void InputField::ActivateInputField() {
  EventSystem::Of(GetWorld()).SetSelected(&GetGameObject());
}

void InputField::DeactivateInputField() {
  EventSystem& events = EventSystem::Of(GetWorld());
  // Leaves the selection alone when another object already holds it.
  if (events.Selected() == &GetGameObject()) events.SetSelected(nullptr);
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  caret_ = Length();
  RestartBlink();
  SDL_StartTextInput();
}

void InputField::OnDeselect() {
  // The flag lets onEndEdit fire once per focus, and not at all when OnSelect refused a
  // non-interactable field. It is cleared first, so handlers see the field as unfocused.
  if (!focused_) return;
  focused_ = false;
  SDL_StopTextInput();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (EventSystem* events = GetWorld().FindService<EventSystem>();
      events && events->Selected() == &GetGameObject())
    events->SetSelected(nullptr);
  focused_ = false;
}

void InputField::RestartBlink() {
  blinkStart_ = GetWorld().GetTime().RealTime();
}

bool InputField::CaretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  // At the default rate of 0.85 a period is about 1.18 s, with the caret shown for the first 0.59
  // s. RestartBlink sets elapsed back to 0, so the caret shows right after an edit or a move.
  const double period = 1.0 / caretBlinkRate;
  const double elapsed = GetWorld().GetTime().RealTime() - blinkStart_;
  return std::fmod(elapsed, period) < period / 2;
}

void InputField::Changed() {
  RestartBlink();
  onValueChanged.Invoke(text_);
}

void InputField::Insert(std::string_view typed) {
  std::string clean = Sanitize(typed);
  if (characterLimit > 0) {
    // With a limit of 5 and 3 characters present, room is 2 and typing "abcd" inserts "ab". The
    // max covers a limit lowered below the current length.
    const int room = std::max(0, characterLimit - Length());
    if (CountCodePoints(clean) > room) clean.resize(CodePointOffset(clean, room));
  }
  if (clean.empty()) return;
  text_.insert(CodePointOffset(text_, caret_), clean);
  caret_ += CountCodePoints(clean);
  Changed();
}

void InputField::Erase(int from, int to) {
  // Clamping lets callers pass ranges beyond the ends: Backspace at the start asks for -1..0,
  // which becomes empty and returns without an event.
  from = std::clamp(from, 0, Length());
  to = std::clamp(to, 0, Length());
  if (from >= to) return;
  const std::size_t a = CodePointOffset(text_, from), b = CodePointOffset(text_, to);
  text_.erase(a, b - a);
  caret_ = from;
  Changed();
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const Input& input = Input::Of(GetWorld());
  // A paste takes the place of text typed in the same frame, so the V of the shortcut is not
  // inserted as well.
  if (input.CommandHeld() && input.KeyPressed(SDLK_v)) {
    EventSystem& events = EventSystem::Of(GetWorld());
    if (events.clipboardReader) Insert(events.clipboardReader());
  } else if (!input.TypedText().empty()) {
    Insert(input.TypedText());
  }
  if (input.KeyPressed(SDLK_BACKSPACE)) Erase(caret_ - 1, caret_);
  if (input.KeyPressed(SDLK_DELETE)) Erase(caret_, caret_ + 1);
  if (input.KeyPressed(SDLK_LEFT)) SetCaretPosition(caret_ - 1);
  if (input.KeyPressed(SDLK_RIGHT)) SetCaretPosition(caret_ + 1);
  if (input.KeyPressed(SDLK_HOME)) SetCaretPosition(0);
  if (input.KeyPressed(SDLK_END)) SetCaretPosition(Length());
  if (input.KeyPressed(SDLK_RETURN) || input.KeyPressed(SDLK_KP_ENTER)) {
    // Passes a copy, because a handler may call SetText, for instance to clear the field, while
    // later handlers still read the submitted string.
    const std::string submitted = text_;
    onSubmit.Invoke(submitted);
    DeactivateInputField();
    return;
  }
  if (input.KeyPressed(SDLK_TAB)) FocusNext();
}

void InputField::FocusNext() {
  InputField* next = nextField.Get();
  if (!next || !next->IsActiveAndEnabled() || !next->IsInteractable()) {
    next = nullptr;
    // Wraps around: with fields A, B and C, Tab in C goes to A. A field that is not in the list,
    // or is alone in it, keeps the focus.
    const std::vector<InputField*> fields = FieldsInDrawingOrder(GetWorld());
    const auto it = std::find(fields.begin(), fields.end(), this);
    if (it != fields.end() && fields.size() > 1)
      next = std::next(it) == fields.end() ? fields.front() : *std::next(it);
  }
  if (next && next != this) next->ActivateInputField();
}

void InputField::KeepCaretInView(Text& text) const {
  const float box = text.GetRectTransform().Rect().width;
  // Adding the current scroll back makes caretX a distance from the start of the unscrolled box,
  // comparable with any new scroll value.
  const float origin = text.GetRectTransform().Rect().x - text.scrollX;
  const float caretX = text.CaretLocalLine(caret_).first.x - origin;
  const auto [left, right] = text.LaidExtent();
  float scroll = text.scrollX;
  // With a box of 100, a caret 3 wide and caretX 150, scroll becomes 53 and the caret fills the
  // last 3 units. The left edge is tested second, so it wins when the box is narrower than the
  // caret.
  if (caretX - scroll > box - caretWidth) scroll = caretX - box + caretWidth;
  if (caretX - scroll < 0) scroll = caretX;
  // No empty room past the end of the text while it is longer than the box.
  scroll = std::clamp(scroll, std::min(0.f, left), std::max(0.f, right + caretWidth - box));
  text.scrollX = scroll;
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (Text* t = textComponent.Get()) {
    t->richText = false;
    t->wrap = false;
    t->clipToRect = true;
    // The text must be set before KeepCaretInView, which measures the laid-out text.
    t->SetText(text_);
    KeepCaretInView(*t);
    if (CaretVisible())
      t->SetCaret(caret_, caretColor, caretWidth);
    else
      t->SetCaret(std::nullopt);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace Engine
