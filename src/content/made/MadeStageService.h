#pragma once
// Keeps the main story from running out: while the player is on the map or in a round and has
// come within kAhead stages of the story's last one, the next stage is made on a worker thread,
// written to the store, and handed to the main thread through the dispatcher, where it joins
// the catalogue. One stage is made at a time; the frame loop never waits for it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/MadeStageStore.h"
#include "content/made/MadeStageMaker.h"

namespace QuarvFindDifference::Common {

class MadeStageService {
 public:
  static constexpr int kAhead = 3;
  // Ticks between looks at the player's progress (the look reads the catalogue).
  static constexpr int kTicksBetweenLooks = 30;
  // Ticks before a stage that could not be written (a full disk) is tried again.
  static constexpr int kTicksAfterWriteFailure = 3600;

  // Loads the store in `folder` and makes it the one the catalogue merges in.
  explicit MadeStageService(std::filesystem::path folder);
  // Waits for a stage being made.
  ~MadeStageService();
  MadeStageService(const MadeStageService&) = delete;
  MadeStageService& operator=(const MadeStageService&) = delete;

  MadeStageStore& Store() { return *store_; }
  const MadeStageStore& Store() const { return *store_; }

  // Whether the player is where stages may be made (the map or a round); always, when unset.
  std::function<bool()> mayMake;
  // Called with each attempt before it is checked (tests damage stages here).
  MadeStageMaker::Tamper tamper;

  // Main thread, once a frame.
  void Tick();
  // Main thread: makes stages up to `order` whatever the player's progress.
  void MakeUpTo(int order);
  // Main thread: waits until the stage being made is written; it joins the catalogue at the
  // dispatcher's next pump.
  void WaitForWorker();

  // The order being made now.
  std::optional<int> Making() const { return making_; }
  // Orders whose every seed failed a check (this run); nothing after one is made.
  const std::set<int>& GivenUp() const { return givenUp_; }
  // The last order of the packaged main story (0 before the catalogue was read).
  int PackagedLast() const { return packagedLast_; }
  // The next order to make now, if any.
  std::optional<int> NextOrder();
  // Figures of the latest stage made this run.
  struct Made {
    int order = 0;
    double milliseconds = 0;
    std::size_t bytes = 0;
  };
  std::optional<Made> LastMade() const { return lastMade_; }

 private:
  struct Result {
    std::optional<MadeStageEntry> entry;
    std::vector<std::string> problems;
    std::string notSaved;  // why a stage that passed its checks could not be written
    int order = 0;
    double milliseconds = 0;
    std::size_t bytes = 0;
  };
  // Shared with the worker's posted hand-over, which finds it gone once the service is.
  struct Inbox {
    MadeStageService* owner = nullptr;
  };

  bool ReadPackagedLast();
  int ReachedOrder() const;
  void Start(int order);
  void TakeResult(Result result);

  std::unique_ptr<MadeStageStore> store_;
  std::shared_ptr<Inbox> inbox_;
  std::thread worker_;
  std::optional<int> making_;
  std::set<int> givenUp_;
  std::optional<Made> lastMade_;
  int packagedLast_ = 0;
  int wanted_ = 0;
  int ticks_ = 0;
};

}  // namespace QuarvFindDifference::Common
