#pragma once
// The generic message box: an OK box or a yes/no box over whatever screen is below, added with
// Manager::Add(POPUP_SCENE_NAME, PopupData(...)). Closing it runs the caller's OK or cancel
// action once the hide animation has ended; the back key never closes it.
#include <any>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/PopupData.h"
#include "screenstack/Controller.h"

inline constexpr const char* POPUP_SCENE_NAME = "Popup";

class PopupController : public Ovix::View::Controller {
 public:
  Engine::Ref<Engine::Text> m_Title;
  Engine::Ref<Engine::Text> m_Text;
  Engine::Ref<Engine::Button> m_OkButton;
  Engine::Ref<Engine::Button> m_YesButton;
  Engine::Ref<Engine::Button> m_NoButton;

  std::string SceneName() const override { return POPUP_SCENE_NAME; }
  // Takes a PopupData (or a shared pointer to one); anything else keeps the layout's texts.
  void OnActive(const std::any& data) override;
  // Runs the action matching how the box was closed.
  void OnHidden() override;
  void OnKeyBack() override {}

  // Bound to OK and yes.
  virtual void OnOkButton();
  // Bound to no.
  virtual void OnCancelButton();
  // Bound to the dimmed area around the box: closes an OK box as OK, ignored on a yes/no box.
  virtual void OnBackgroundTap();

  // The data shown, or none.
  std::optional<PopupData> m_PopupData;
  // True when closed by OK, yes or a background tap; false when closed by no.
  bool m_OkTapped = false;

 private:
  void Close(bool ok);

  // A second press while the box is leaving would close the screen below it.
  bool m_Closing = false;
};
