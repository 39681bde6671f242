#pragma once
// Shows and hides other MgObjects along with its own: each linked object gets the same call,
// in order, passing `immediately` on. A chain that loops back is cut where it returns.
#include <vector>

#include "engine/core/Ref.h"
#include "round/MgAnimBase.h"

class MgObject;

class MgAnimLink : public MgAnimBase {
 public:
  std::vector<Engine::Ref<MgObject>> linkedObjects;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;

 private:
  // A link that reaches back to its own object would call itself for ever.
  bool passing_ = false;
};
