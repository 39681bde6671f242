#pragma once
// Children in one row or column with spacing between. Controlling the child size along the row
// shares the room equally; across it, stretches each child over the room. Fitting the content
// sizes the group along the row to hold its children and padding.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool fitContent = false;

  void ApplyLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

}  // namespace Engine
