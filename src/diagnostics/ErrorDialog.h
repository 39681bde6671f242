#pragma once
// A dialog of error text that stays up across screen changes until closed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Pellion {

class ErrorDialog final : public Engine::Component {
 public:
  static constexpr int kSortingOrder = 30000;

  Engine::Ref<Engine::Text> errorText;

  void SetText(const std::string& text);
  void AddText(const std::string& text);
  void Close();
  std::string GetText() const { return errorText ? errorText->GetText() : std::string(); }

  // The dialog that is up, or a new one from the "ErrorDialog" template.
  static ErrorDialog& Show(Engine::World& world);

 protected:
  void Start() override;
};

// The "ErrorDialog" template: a top canvas with a panel, the text and a close button.
void BuildErrorDialog(Engine::GameObject& root);

}  // namespace Pellion
