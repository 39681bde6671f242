#pragma once
// A one-line text entry (its text never wraps). A press focuses it (it becomes the event system's
// selected object); while focused it takes typed text, Backspace, Delete, Left, Right, Home and
// End, pastes with Ctrl/Cmd+V, submits on Enter (and lets go of the keyboard) and moves the focus
// on Tab to `nextField`, or else to the next input field in drawing order. The caret blinks in real
// time. The text shown is `textComponent` (drawn without markup, clipped to its rectangle and
// scrolled to keep the caret in view); `placeholder` shows while empty.
#include <string>

#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  // Most code points the text may hold; 0 for no limit.
  int characterLimit = 0;
  // Blinks per second; 0 keeps the caret on.
  float caretBlinkRate = 0.85f;
  Color caretColor{0.1f, 0.1f, 0.1f, 1};
  float caretWidth = 3;
  Ref<InputField> nextField;

  HandlerList<const std::string&> onValueChanged;
  HandlerList<const std::string&> onSubmit;
  // When the field loses the focus (after a submit too).
  HandlerList<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // In code points, 0..length.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  // Whether the caret is drawn at this moment.
  bool CaretVisible() const;

  // Keeps what can be typed into one line: valid UTF-8 without control characters.
  static std::string Sanitize(std::string_view text);

  void OnPointerDown(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Insert(std::string_view text);
  void Erase(int from, int to);
  void Changed();
  void FocusNext();
  void RestartBlink();
  // Scrolls a text longer than its box so the caret stays inside.
  void KeepCaretInView(Text& text) const;
  int Length() const;

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
};

}  // namespace Engine
