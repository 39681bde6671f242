#include "engine/storage/FileFaults.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int> writeFault{0};
// Per thread: a worker's failed write is not the reason the main thread's save failed.
thread_local int lastError = 0;
}  // namespace

void FileFaults::FailWrites(int error) {
  writeFault.store(error);
}

int FileFaults::WriteFault() {
  return writeFault.load(std::memory_order_relaxed);
}

void FileFaults::Note(int error) {
  lastError = error;
}

int FileFaults::LastError() {
  return lastError;
}

void FileFaults::ClearLastError() {
  lastError = 0;
}

}  // namespace Engine
