#include "menus/LargerTextFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "menus/AccessibilityOptions.h"

float LargerTextFit::Larger(float designed) {
  return designed * AccessibilityOptions::kLargerTextScale;
}

void LargerTextFit::Start() {
  // Taken here, after the builder has set best fit and its range.
  if (const auto* text = GetGameObject().GetComponent<Engine::Text>()) {
    design_ = {text->fontSize, text->minSize, text->maxSize, text->bestFit};
    captured_ = true;
  }
  if (AccessibilityOptions::LargerText()) Apply(true);
}

void LargerTextFit::LateUpdate() {
  if (!captured_) return;
  const bool larger = AccessibilityOptions::LargerText();
  if (larger != appliedLarger_) Apply(larger);
}

void LargerTextFit::Apply(bool larger) {
  auto* text = GetGameObject().GetComponent<Engine::Text>();
  if (!text || !captured_) return;
  appliedLarger_ = larger;
  if (!larger) {
    text->fontSize = design_.fontSize;
    text->minSize = design_.minSize;
    text->maxSize = design_.maxSize;
    text->bestFit = design_.bestFit;
    return;
  }
  text->fontSize = Larger(design_.fontSize);
  text->bestFit = true;
  if (design_.bestFit) {
    text->minSize = design_.minSize;
    text->maxSize = Larger(design_.maxSize);
  } else {
    // Never below what it was drawn at before: a text too long for its box stays as it was.
    text->minSize = design_.fontSize;
    text->maxSize = Larger(design_.fontSize);
  }
  text->minSize = std::min(text->minSize, text->maxSize);
}
