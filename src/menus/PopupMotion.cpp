/*
 * Switches the pop-up's animation between fade and its designed type, only while it is idle.
 */
#include "menus/PopupMotion.h"

#include "menus/AccessibilityOptions.h"

void PopupMotion::Follow() {
  Animation* a = animation.Get();
  if (!a || a->GetState() != Animation::State::IDLE) return;
  a->m_AnimationType =
      AccessibilityOptions::ReduceMotion() ? Animation::AnimationType::Fade : designed;
}
