#include "round/WantedHiddenObjectDisplay.h"

#include "engine/core/GameObject.h"

namespace QuarvFindDifference::Common {

void WantedHiddenObjectDisplay::Setup(const PictureData*, HiddenObjectDataPtr data) {
  objData = std::move(data);
}

void WantedHiddenObjectDisplay::Start() {
  FindToggle();
}

Engine::Toggle* WantedHiddenObjectDisplay::FindToggle() {
  if (!m_Toggle) m_Toggle = GetGameObject().GetComponentInChildren<Engine::Toggle>(true);
  return m_Toggle.Get();
}

void WantedHiddenObjectDisplay::OnCorrect() {
  // A tick can land before the entry's first frame (a very quick find); look the box up now.
  if (Engine::Toggle* toggle = FindToggle()) toggle->SetIsOn(true);
}

}  // namespace QuarvFindDifference::Common
