/*
 * Passes each call to the animations gathered in Awake, skipping those that no longer exist.
 * GetAnimBase gives the first live one, so its AnimTime is not necessarily the longest when custom
 * times differ.
 */
#include "round/MgObject.h"

#include "engine/core/GameObject.h"

void MgObject::Awake() {
  m_AnimList.clear();
  for (MgAnimBase* anim : GetGameObject().GetComponents<MgAnimBase>())
    m_AnimList.emplace_back(anim);
}

void MgObject::Show(bool immediately) {
  for (const auto& anim : m_AnimList)
    if (MgAnimBase* a = anim.Get()) a->Show(immediately);
}

void MgObject::Hide(bool immediately) {
  for (const auto& anim : m_AnimList)
    if (MgAnimBase* a = anim.Get()) a->Hide(immediately);
}

void MgObject::ToggleShow(bool value) {
  if (value)
    Show(false);
  else
    Hide(false);
}

MgAnimBase* MgObject::GetAnimBase() const {
  for (const auto& anim : m_AnimList)
    if (MgAnimBase* a = anim.Get()) return a;
  return nullptr;
}
