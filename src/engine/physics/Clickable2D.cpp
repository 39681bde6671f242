/*
 * Asks for the world's click dispatcher on waking, so onClick gets raised.
 */
#include "engine/physics/Clickable2D.h"

#include "engine/core/World.h"
#include "engine/physics/ColliderClickDispatcher.h"

namespace Engine {

void Clickable2D::Awake() {
  ColliderClickDispatcher::Of(GetWorld());
}

}  // namespace Engine
