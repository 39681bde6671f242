/*
 * Flush is empty here; Save's own syncs do the work.
 */
#include "engine/storage/PersistentStorage.h"

namespace Engine::PersistentStorage {

void Flush() {}

}  // namespace Engine::PersistentStorage
