#pragma once
// The file layer's steps while a test runs, to tell whether a file was written durably: its new
// bytes synced, renamed over it, and its folder synced after the rename.
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/storage/FileSystem.h"

namespace Platform::Firebase::Testing {

class DurableSteps : public Engine::FileOperationRecorder {
 public:
  DurableSteps() { previous_ = Engine::FileSystem::SetRecorder(this); }
  ~DurableSteps() override { Engine::FileSystem::SetRecorder(previous_); }
  DurableSteps(const DurableSteps&) = delete;
  DurableSteps& operator=(const DurableSteps&) = delete;

  void Record(const Engine::FileOperation& operation) override {
    std::lock_guard lock(mutex_);
    steps_.push_back(operation);
  }

  bool WroteDurably(const std::filesystem::path& file) const {
    using Kind = Engine::FileOperation::Kind;
    const std::filesystem::path temporary = Engine::FileSystem::WithSuffix(file, ".tmp");
    std::lock_guard lock(mutex_);
    int stage = 0;  // 0: want the sync, 1: the rename, 2: the folder sync
    for (const Engine::FileOperation& step : steps_) {
      if (stage == 0 && step.kind == Kind::Sync && step.path == temporary) stage = 1;
      if (stage == 1 && step.kind == Kind::Rename && step.path == temporary && step.target == file)
        stage = 2;
      if (stage == 2 && step.kind == Kind::SyncFolder && step.path == file.parent_path())
        return true;
    }
    return false;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Engine::FileOperation> steps_;
  Engine::FileOperationRecorder* previous_ = nullptr;
};

}  // namespace Platform::Firebase::Testing
