#pragma once
// The pop-up that asks the player once to accept the privacy policy ("PolicyAgreement"). The game
// screen adds it while the player has not accepted; only the accept button closes it.
#include <string>

#include "screenstack/Controller.h"

class PolicyAgreementController : public Ovix::View::Controller {
 public:
  static constexpr const char* POLICYAGREEMENT_SCENE_NAME = "PolicyAgreement";
  static constexpr const char* PREF_HAS_ACCEPTED_POLICY = "HasAcceptedPolicy";

  std::string SceneName() const override { return POLICYAGREEMENT_SCENE_NAME; }
  // The back key cannot dismiss it.
  void OnKeyBack() override {}
  void OnAccept();

  static bool HasAccepted();

 private:
  // A second tap while the pop-up closes must not close the screen below.
  bool closing_ = false;
};

namespace Engine {
class Scene;
}
void BuildPolicyAgreementScene(Engine::Scene& scene);
