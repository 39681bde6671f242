#pragma once
// Files in the data folder are durable once written on the desktop. In the browser the data
// folder is a copy in memory of the page's IndexedDB storage, so each finished save is also
// copied out, or a closed tab would lose it.
namespace Engine::PersistentStorage {

// Starts copying the data folder to lasting storage (the browser); returns at once. Copies
// asked for while one runs are folded into one more.
void Flush();

}  // namespace Engine::PersistentStorage
