#pragma once
// Gives a text the player's text size (AccessibilityOptions::LargerText) and follows changes of
// it. Larger, the text grows up to 1.3 times its designed size, only as far as its box has room:
// it is fitted between its designed size (or its designed best-fit range) and the larger one, so
// a text that fitted before still fits. The UI kit adds it to every text it builds.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class LargerTextFit final : public Engine::Component {
 public:
  // The larger size for a text designed at `designed` points.
  static float Larger(float designed);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Design {
    float fontSize, minSize, maxSize;
    bool bestFit;
  };
  void Apply(bool larger);

  Design design_{};
  bool captured_ = false;
  bool appliedLarger_ = false;
};
