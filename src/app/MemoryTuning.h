#pragma once

namespace App {

// Tunes the allocator for a game that loads and drops large pictures; first thing in main.
void TuneMemory();

}  // namespace App
