#pragma once
// Marks a canvas whose camera the screen stack's start-up must leave alone.
#include "engine/core/Component.h"

namespace Ovix::View {

class DontChangeCanvasCamera final : public Engine::Component {};

}  // namespace Ovix::View
