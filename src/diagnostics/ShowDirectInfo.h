#pragma once
// A small text label that follows its object (debug read-outs over game objects). It stays
// upright whatever the object's rotation.
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Pellion::Helper {

class ShowDirectInfo final : public Engine::Component {
 public:
  static constexpr const char* kCanvasTemplate = "ShowDirectInfoCanvas";
  using Template = std::function<void(Engine::GameObject&)>;

  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::Ref<Engine::Text> m_Text;
  // Copied under this object when it has no canvas; the packaged template when not set.
  Template canvasTemplate;
  std::string currentText;

  // The label on the object of `sender`, added there when it has none.
  static ShowDirectInfo& MakeCanvas(Engine::Component& sender);

  void SetText(const std::string& str);
  void SetText(const char* str) { SetText(std::string(str)); }
  template <typename T>
  void SetText(const T& value) {
    SetText(fmt::format("{}", value));
  }

 protected:
  void Awake() override;
  void LateUpdate() override;
};

// The packaged "ShowDirectInfoCanvas" template: a canvas holding one centred text.
void BuildShowDirectInfoCanvas(Engine::GameObject& root);

}  // namespace Pellion::Helper
