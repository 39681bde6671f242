/*
 * Makes missing main-story stages one by one on a worker thread and adds them to the store. Tick
 * counts down between looks, NextOrder picks the lowest missing order, and Start launches the
 * worker, which makes and writes the stage. The worker posts its Result to the main thread, where
 * TakeResult records the outcome and adds the entry. Members such as making_, ticks_ and givenUp_
 * need no lock because the worker gets copies and a const store pointer and leaves them alone.
 */
#include "content/made/MadeStageService.h"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <fmt/format.h>

#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/User.h"
#include "engine/log/Log.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace QuarvFindDifference::Common {

namespace fs = std::filesystem;

MadeStageService::MadeStageService(fs::path folder)
    : store_(std::make_unique<MadeStageStore>(std::move(folder))),
      inbox_(std::make_shared<Inbox>()) {
  inbox_->owner = this;
  // Loaded before it is made current, so the catalogue meets a filled store.
  store_->Load();
  store_->MakeCurrent();
}

MadeStageService::~MadeStageService() {
  // Cleared first so that a hand-over still queued finds no owner. The join must come before
  // store_ is destroyed, because the worker writes through a raw pointer to it.
  inbox_->owner = nullptr;
  if (worker_.joinable()) worker_.join();
  // Another service may have made its own store current meanwhile; that one is left in place.
  if (MadeStageStore::Current() == store_.get()) MadeStageStore::ClearCurrent();
}

// making_ stays set until the posted result is taken, so Tick starts nothing in between.
void MadeStageService::WaitForWorker() {
  if (worker_.joinable()) worker_.join();
}

bool MadeStageService::ReadPackagedLast() {
  if (packagedLast_ > 0) return true;
  DataService* service = GameDatabase::Service();
  if (!service || !service->IsOpen()) return false;
  int last = 0;
  // Made stages are merged into the same catalogue, and their ids start at kIdBase. Counting them
  // would move the packaged end: with 60 packaged stages and a made 61, the last must remain 60.
  for (const StageDataPtr& row : service->GetStoryStagesInOrder(MadeStageStore::kStory))
    if (row->id < MadeStageStore::kIdBase) last = std::max(last, row->order_in_story);
  if (last == 0) return false;
  packagedLast_ = last;
  // An update may have brought stages at orders made here before: the package's stage wins (the
  // player's save of that order stays theirs).
  store_->RetireUpTo(packagedLast_);
  return true;
}

int MadeStageService::ReachedOrder() const {
  int reached = 0;
  for (const auto& [key, save] : User::GetStorySave(MadeStageStore::kStory).stageSaves)
    if (save && (save->isUnlocked || save->isCompleted))
      reached = std::max(reached, save->orderInStory);
  return reached;
}

void MadeStageService::MakeUpTo(int order) {
  // The wish only grows; a smaller order later does not lower it.
  wanted_ = std::max(wanted_, order);
  ticks_ = 0;
}

// With 60 packaged stages and 59 reached, the target is 62 and 61 is made first; with 57 reached
// the target is 60 and nothing is due. The store's last entry counts too, so a gap below it is
// filled: 61 and 63 present gives 62. One order given up stops them all.
std::optional<int> MadeStageService::NextOrder() {
  if (!ReadPackagedLast() || !givenUp_.empty()) return std::nullopt;
  int target = std::max(ReachedOrder() + kAhead, wanted_);
  if (!store_->Entries().empty()) target = std::max(target, store_->Entries().back().order);
  for (int order = packagedLast_ + 1; order <= target; ++order)
    if (!store_->Find(order)) return order;
  return std::nullopt;
}

void MadeStageService::Tick() {
  if (making_) return;
  if (ticks_-- > 0) return;
  // Reset before mayMake is asked, so a refused look also waits a full interval.
  ticks_ = kTicksBetweenLooks;
  if (mayMake && !mayMake()) return;
  if (std::optional<int> next = NextOrder()) Start(*next);
}

void MadeStageService::Start(int order) {
  // Assigning to a std::thread that is still joinable ends the program, so the finished worker is
  // joined first.
  if (worker_.joinable()) worker_.join();
  making_ = order;
  Engine::Log::Info("Making stage 1_{} in the background", order);
  const fs::path scratch = store_->Folder() / ".work";
  MadeStageMaker::Tamper tamperCopy = tamper;
  std::weak_ptr<Inbox> inbox = inbox_;
  const MadeStageStore* store = store_.get();
  worker_ = std::thread([order, scratch, tamperCopy, inbox, store] {
#if defined(__linux__)
    // Below the frame loop: on a device with few cores the frames come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    const auto start = std::chrono::steady_clock::now();
    Result result;
    result.order = order;
    if (std::optional<MadeStageFiles> made =
            MadeStageMaker::Make(order, scratch, result.problems, tamperCopy)) {
      MadeStageEntry entry;
      entry.order = made->order;
      entry.picture_name = made->pictureName;
      entry.seed = made->seed;
      entry.attempt = made->attempt;
      entry.time_play_sec = made->timePlaySec;
      entry.star_require_to_unlock = made->starRequire;
      result.bytes = made->Bytes();
      std::string error;
      if (store->WriteStage(entry, made->files, error))
        result.entry = std::move(entry);
      else
        result.notSaved = error;
    }
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Every outcome is posted, failures included, since only TakeResult clears making_ and lets
    // Tick go on.
    Platform::PostToMainThread([inbox, result = std::move(result)]() mutable {
      if (auto alive = inbox.lock(); alive && alive->owner)
        alive->owner->TakeResult(std::move(result));
    });
  });
}

void MadeStageService::TakeResult(Result result) {
  making_.reset();
  for (const std::string& problem : result.problems)
    Engine::Log::Warning("Made stage refused: {}", problem);
  // Tested before the missing entry, because a failed write leaves the entry empty too. The order
  // is not given up: it is retried after 3600 ticks, about a minute at 60 frames a second.
  if (!result.notSaved.empty()) {
    Engine::Log::Error("Made stage 1_{} could not be saved ({}); it is made again later",
                       result.order, result.notSaved);
    ticks_ = kTicksAfterWriteFailure;
    return;
  }
  if (!result.entry) {
    Engine::Log::Error(
        "Stage 1_{} could not be made: every seed failed a check; no later stage "
        "is made in this run",
        result.order);
    givenUp_.insert(result.order);
    return;
  }
  Engine::Log::Info("Made stage 1_{} ({}, attempt {}) in {:.0f} ms, {} KB", result.order,
                    result.entry->picture_name, result.entry->attempt, result.milliseconds,
                    (result.bytes + 1023) / 1024);
  lastMade_ = Made{result.order, result.milliseconds, result.bytes};
  // Comes last because it moves the entry out, which the log line above still reads.
  store_->Add(std::move(*result.entry));
}

}  // namespace QuarvFindDifference::Common
