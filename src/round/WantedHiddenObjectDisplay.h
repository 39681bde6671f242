#pragma once
// One entry of the wanted list: a check box ticked when its difference is found. Matched to its
// difference by the identity of the record object.
#include "content/PictureData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "round/HiddenObject.h"

namespace QuarvFindDifference::Common {

class WantedHiddenObjectDisplay : public Engine::Component {
 public:
  const HiddenObjectDataPtr& ObjData() const { return objData; }
  Engine::Toggle* CheckBox() const { return m_Toggle.Get(); }

  void Setup(const PictureData* picData, HiddenObjectDataPtr data);
  void OnCorrect();

 protected:
  void Start() override;

 private:
  Engine::Toggle* FindToggle();
  Engine::Ref<Engine::Toggle> m_Toggle;
  HiddenObjectDataPtr objData;
};

}  // namespace QuarvFindDifference::Common
