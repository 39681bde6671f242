#pragma once
// The link to the game's own store page: the store app first, its web page after.
#include <string>

#include "menus/OpenUrlScript.h"

class OpenUrlMyStore final : public OpenUrlScript {
 public:
  static std::string PLAY_STORE_APP_URL();
  static std::string PLAY_STORE_URL();

  // Set at once too, so a click in the object's first frame already goes to the store.
  OpenUrlMyStore();

 protected:
  void Start() override;
};
