#include "menus/PopupController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "menus/UiKit.h"

namespace {

const PopupData* DataOf(const std::any& data) {
  if (const auto* value = std::any_cast<PopupData>(&data)) return value;
  if (const auto* shared = std::any_cast<std::shared_ptr<PopupData>>(&data)) return shared->get();
  return nullptr;
}

void Relabel(Engine::Button* button, const std::string& label) {
  if (!button) return;
  if (Engine::Text* text = UiKit::ButtonLabel(*button)) text->SetText(label);
}

// What fits the box at its smallest size; a longer message (an ad network's error, say) is cut
// at a character boundary and ends with an ellipsis.
std::string Fitted(const std::string& text) {
  constexpr std::size_t kMaxBytes = 400;
  if (text.size() <= kMaxBytes) return text;
  std::size_t cut = kMaxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "\u2026";
}

void Wire(Engine::Button* button, PopupController& owner, void (PopupController::*action)()) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add([&owner, action] { (owner.*action)(); }, &owner);
}

}  // namespace

void PopupController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  if (const PopupData* given = DataOf(data)) {
    m_PopupData = *given;
    const bool yesNo = given->type == PopupType::YES_NO;
    if (m_OkButton) m_OkButton->GetGameObject().SetActive(!yesNo);
    if (m_YesButton) m_YesButton->GetGameObject().SetActive(yesNo);
    if (m_NoButton) m_NoButton->GetGameObject().SetActive(yesNo);
    if (m_Title) m_Title->SetText(given->title);
    if (m_Text) m_Text->SetText(Fitted(given->text));
    if (!given->okText.empty()) {
      Relabel(m_YesButton.Get(), given->okText);
      Relabel(m_OkButton.Get(), given->okText);
    }
    if (!given->cancelText.empty()) Relabel(m_NoButton.Get(), given->cancelText);
  } else {
    m_PopupData.reset();
  }
  Wire(m_OkButton.Get(), *this, &PopupController::OnOkButton);
  Wire(m_YesButton.Get(), *this, &PopupController::OnOkButton);
  Wire(m_NoButton.Get(), *this, &PopupController::OnCancelButton);
}

void PopupController::Close(bool ok) {
  if (m_Closing) return;
  m_Closing = true;
  m_OkTapped = ok;
  Ovix::View::Manager::Close();
}

void PopupController::OnOkButton() {
  Close(true);
}

void PopupController::OnCancelButton() {
  Close(false);
}

void PopupController::OnBackgroundTap() {
  // Without data the box is whatever its layout shows, an OK box by default.
  const PopupType type = m_PopupData ? m_PopupData->type : PopupType::OK;
  if (type == PopupType::OK) OnOkButton();
}

void PopupController::OnHidden() {
  Controller::OnHidden();
  if (!m_PopupData) return;
  // Copied: the action may add a pop-up or load a screen, which must not pull the data away.
  const Ovix::View::Manager::Callback action =
      m_OkTapped ? m_PopupData->onOk : m_PopupData->onCancel;
  if (action) action();
}
