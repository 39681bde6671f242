/*
 * A background thread blocks in getline and queues each line under a mutex, while Next takes the
 * oldest one without waiting for input.
 */
#include "app/automation/CommandReader.h"

#include <istream>

namespace App {

CommandReader::CommandReader(std::istream& in) : shared_(std::make_shared<Shared>()) {
  thread_ = std::thread([shared = shared_, &in] {
    std::string line;
    while (std::getline(in, line)) {
      std::lock_guard lock(shared->mutex);
      shared->lines.push_back(std::move(line));
    }
    shared->ended = true;
  });
}

CommandReader::~CommandReader() {
  // Once `ended` is set the thread has no read left to do, so the join returns promptly.
  if (shared_->ended)
    thread_.join();
  else
    thread_.detach();
}

std::optional<std::string> CommandReader::Next() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->lines.empty()) return std::nullopt;
  std::string line = std::move(shared_->lines.front());
  shared_->lines.pop_front();
  return line;
}

bool CommandReader::Ended() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->ended && shared_->lines.empty();
}

}  // namespace App
