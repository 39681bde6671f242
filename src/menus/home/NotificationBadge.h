#pragma once
// The dot on the daily tab that tells the player there are missed days to unlock.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NotificationBadge : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> badgeObj;

  void Toggle(bool isEnable) {
    if (Engine::GameObject* badge = badgeObj.Get()) badge->SetActive(isEnable);
  }
  bool IsShown() const { return badgeObj && badgeObj->ActiveSelf(); }
};
