/*
 * The passing_ flag stays up during the loop, so a chain from A to B and back stops at A.
 */
#include "round/MgAnimLink.h"

#include "round/MgObject.h"

void MgAnimLink::Show(bool immediately) {
  if (passing_) return;
  passing_ = true;
  for (const auto& linked : linkedObjects)
    if (MgObject* o = linked.Get()) o->Show(immediately);
  passing_ = false;
}

void MgAnimLink::Hide(bool immediately) {
  if (passing_) return;
  passing_ = true;
  for (const auto& linked : linkedObjects)
    if (MgObject* o = linked.Get()) o->Hide(immediately);
  passing_ = false;
}
