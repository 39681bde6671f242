#include "engine/storage/PersistentStorage.h"

#include <emscripten.h>

namespace Engine::PersistentStorage {

void Flush() {
  // The file system lives on the page's thread; the page's script does the copying (pre.js).
  MAIN_THREAD_ASYNC_EM_ASM({
    if (Module.doubleTakeFlush) Module.doubleTakeFlush();
  });
}

}  // namespace Engine::PersistentStorage
