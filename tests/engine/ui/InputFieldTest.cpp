/*
 * Drives text fields with simulated taps, typing and keys, and checks their text, caret, focus and
 * callbacks. The tests build fields on the fixture's canvas and mostly tap one first, because
 * typed text is ignored until a field has the focus. Caret positions count code points, not bytes,
 * while tap targets and drawn positions are in screen pixels. Checks on the placeholder and on
 * drawn pixels come after Steps, so that frames have run.
 */
#include "engine/ui/InputField.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using Testing::UiTest;

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() : canvas(MakeCanvas("Canvas")) {}

  // Wires a field up by hand: a panel with the component, and a text and a placeholder as
  // children, both inset by 10. The texts are not raycast targets, so a press over them is left to
  // the field's own panel. Fields in one test need tops at least 100 apart, or their panels
  // overlap.
  InputField& Field(const std::string& name, float top) {
    GameObject& o = Panel(canvas.GetGameObject(), name, {100, top, 800, 100}).GetGameObject();
    InputField& field = o.AddComponent<InputField>();
    Text& text = Box(o, "Text", {10, 10, 780, 80}).GetGameObject().AddComponent<Text>();
    text.raycastTarget = false;
    Text& hint = Box(o, "Placeholder", {10, 10, 780, 80}).GetGameObject().AddComponent<Text>();
    hint.SetText("Name...");
    hint.raycastTarget = false;
    field.textComponent = &text;
    field.placeholder = &hint;
    return field;
  }
  static Vec2 Centre(const InputField& f) {
    return f.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
  }

  Canvas& canvas;
};

TEST_F(InputFieldTest, ClickFocusesThenTypingAndEditingKeysChangeTheText) {
  InputField& field = Field("Name", 100);
  std::vector<std::string> changes;
  field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
  Type("ignored");  // not focused yet
  EXPECT_EQ(field.GetText(), "");
  Tap(Centre(field));
  EXPECT_TRUE(field.IsFocused());
  EXPECT_EQ(events.Selected(), &field.GetGameObject());
  Type("héllo");
  EXPECT_EQ(field.GetText(), "héllo");
  // Five code points, although "é" takes two bytes and the string is six bytes long.
  EXPECT_EQ(field.CaretPosition(), 5);
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field.GetText(), "héll");
  Key(SDLK_LEFT);
  Key(SDLK_LEFT);
  // The two Left keys moved the caret from 4 to 2, so Delete removes the "l" after it and the
  // caret stays put.
  Key(SDLK_DELETE);
  EXPECT_EQ(field.GetText(), "hél");
  EXPECT_EQ(field.CaretPosition(), 2);
  Key(SDLK_HOME);
  Type("X");
  EXPECT_EQ(field.GetText(), "Xhél");
  Key(SDLK_END);
  EXPECT_EQ(field.CaretPosition(), 4);
  Key(SDLK_RIGHT);
  EXPECT_EQ(field.CaretPosition(), 4);
  Key(SDLK_HOME);
  Key(SDLK_BACKSPACE);  // nothing before the caret
  EXPECT_EQ(field.GetText(), "Xhél");
  // One entry for each change, not for each character typed. The text typed without focus, the
  // caret moves and the Backspace at position 0 add nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll", "hél", "Xhél"}));
  // What is typed shows in the text, drawn without markup.
  EXPECT_EQ(field.textComponent->GetText(), "Xhél");
  EXPECT_FALSE(field.textComponent->richText);
  EXPECT_FALSE(field.textComponent->wrap);
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
  InputField& field = Field("Name", 100);
  Steps();
  EXPECT_TRUE(field.placeholder->Enabled());
  field.SetText("a");
  Steps();
  EXPECT_FALSE(field.placeholder->Enabled());
}

TEST_F(InputFieldTest, EnterSubmitsAndLetsGo) {
  InputField& field = Field("Name", 100);
  std::vector<std::string> submitted, ended;
  field.onSubmit.Add([&](const std::string& t) { submitted.push_back(t); });
  field.onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
  Tap(Centre(field));
  Type("Ann");
  // Enter fires both callbacks once and also clears the selection, so the text typed afterwards
  // has no field to go to.
  Key(SDLK_RETURN);
  EXPECT_EQ(submitted, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(events.Selected(), nullptr);
  Type("more");
  EXPECT_EQ(field.GetText(), "Ann");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
  InputField& field = Field("Name", 100);
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
  Tap(Centre(field));
  Type("Bo");
  Tap({500, 1500});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
  // A press inside the field (on its text) keeps it focused.
  Tap(Centre(field));
  Tap(Centre(field) + Vec2{300, 0});
  EXPECT_TRUE(field.IsFocused());
}

TEST_F(InputFieldTest, TabMovesTheFocusOnInDrawingOrderOrToTheNextField) {
  InputField& a = Field("A", 100);
  InputField& b = Field("B", 300);
  InputField& c = Field("C", 500);
  Tap(Centre(a));
  Key(SDLK_TAB);
  EXPECT_TRUE(b.IsFocused());
  EXPECT_FALSE(a.IsFocused());
  Type("b");  // the keys of one frame go to one field only
  EXPECT_EQ(b.GetText(), "b");
  Key(SDLK_TAB);
  EXPECT_TRUE(c.IsFocused());
  Key(SDLK_TAB);
  EXPECT_TRUE(a.IsFocused());  // wraps around
  // An explicit nextField wins over the drawing order: from A the focus now goes to C, not to B.
  a.nextField = &c;
  Key(SDLK_TAB);
  EXPECT_TRUE(c.IsFocused());
  // A switched-off field is skipped.
  c.interactable = false;
  c.nextField = nullptr;
  Tap(Centre(b));
  Key(SDLK_TAB);
  EXPECT_TRUE(a.IsFocused());
}

TEST_F(InputFieldTest, PasteInsertsTheClipboardAsOneLine) {
  InputField& field = Field("Name", 100);
  // The newline, the tab and the control character are dropped, not turned into spaces, so the
  // words run together.
  events.clipboardReader = [] { return std::string("two\nlines\t\x01ok"); };
  Tap(Centre(field));
  Type("<");
  Key(SDLK_v, KMOD_CTRL);
  EXPECT_EQ(field.GetText(), "<twolinesok");
  // Without Ctrl/Cmd, v is just a key.
  Key(SDLK_v);
  EXPECT_EQ(field.GetText(), "<twolinesok");
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
  InputField& field = Field("Name", 100);
  field.characterLimit = 4;
  Tap(Centre(field));
  // Three code points in six bytes leave room for one more, so only the "x" of "xyz" gets in.
  // SetText is cut to the same limit.
  Type("ééé");
  Type("xyz");
  EXPECT_EQ(field.GetText(), "éééx");
  field.SetText("abcdefg");
  EXPECT_EQ(field.GetText(), "abcd");
  // 0xff and 0xfe never occur in UTF-8, and 0xe2 0x82 is a three-byte sequence missing its last
  // byte. The literal is split because "b" is a hex digit and would otherwise become part of the
  // \xfe escape.
  EXPECT_EQ(InputField::Sanitize("a\xff\xfe"
                                 "b\xe2\x82"),
            "ab");  // broken UTF-8 is dropped
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInsideTheField) {
  InputField& field = Field("Name", 100);  // text box from x 110 to 890
  field.textComponent->fontSize = 60;
  field.textComponent->color = {1, 1, 1, 1};
  Tap(Centre(field));
  Type("The quick brown fox jumps over the lazy dog");
  Steps();
  Text& text = *field.textComponent;
  // Takes the caret's position in the text's local space to a screen x, so scrolling is included.
  // It reads the caret afresh on each call.
  auto caretScreenX = [&] {
    return text.GetRectTransform()
        .LocalPointToScreenPoint(text.CaretLocalLine(field.CaretPosition()).first)
        .x;
  };
  EXPECT_GT(text.scrollX, 0);
  EXPECT_LE(caretScreenX(), 890.5f);
  EXPECT_GT(caretScreenX(), 800);
  // Nothing is drawn past the field.
  for (int x = 905; x < 1080; x += 3)
    for (int y = 110; y < 190; y += 3)
      ASSERT_EQ(Pixel(x, y), (Testing::Rgba{0, 0, 0, 255})) << x << "," << y;
  Key(SDLK_HOME);
  EXPECT_FLOAT_EQ(text.scrollX, 0);
  EXPECT_NEAR(caretScreenX(), 110, 0.5);
  // Deleting pulls the text back so no room is wasted past its end.
  Key(SDLK_END);
  // Leaves 13 of the 43 characters, which fit in the 780 wide box, so the scroll must return to 0.
  for (int i = 0; i < 30; ++i) Key(SDLK_BACKSPACE);
  EXPECT_FLOAT_EQ(text.scrollX, 0);
}

TEST_F(InputFieldTest, CaretBlinksInRealTimeAndRestartsOnEdits) {
  InputField& field = Field("Name", 100);
  world.GetTime().SetTimeScale(0);  // a paused game still blinks
  Tap(Centre(field));
  EXPECT_TRUE(field.CaretVisible());
  Steps(40);  // 0.67 s: past half a blink period of 1/0.85 s
  EXPECT_FALSE(field.CaretVisible());
  Type("a");
  EXPECT_TRUE(field.CaretVisible());
  // 71 frames at 60 a second are 1.183 s, just over the period of 1.176 s, so the caret has only
  // just come on again.
  Steps(71);  // one whole period later: on again
  EXPECT_TRUE(field.CaretVisible());
  field.DeactivateInputField();
  EXPECT_FALSE(field.CaretVisible());
}

}  // namespace
}  // namespace Engine
