/*
 * Checks how work and results cross threads: a queue of jobs that runs when the main thread pumps
 * it, and a promise and future pair that carries one answer. Jobs may be posted from any thread
 * but run inside Pump(), on the thread that calls it. A future's callbacks run on the thread that
 * completes the promise, so code that needs the main thread posts from the callback to the
 * dispatcher, as the last test does. The tests join their worker before they look at shared
 * variables, which therefore need no lock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "platform/dispatch/Future.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace Platform {
namespace {

TEST(DispatcherTest, RunsPostedWorkInPostingOrderOncePerPump) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
  dispatcher.Post([&] { ran.push_back("a"); });
  dispatcher.Post([&] {
    ran.push_back("b");
    // Posted while pumping: waits for the next frame.
    dispatcher.Post([&] { ran.push_back("later"); });
  });
  dispatcher.Post([&] { ran.push_back("c"); });
  // Pump() returns how many jobs it ran. The job posted by "b" is not among the three, so a job
  // that keeps posting itself again cannot hold a frame up for ever.
  EXPECT_EQ(dispatcher.Pump(), 3u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(dispatcher.Pending(), 1u);
  EXPECT_EQ(dispatcher.Pump(), 1u);
  EXPECT_EQ(ran.back(), "later");
  EXPECT_EQ(dispatcher.Pump(), 0u);
}

TEST(DispatcherTest, WorkFromOtherThreadsRunsOnThePumpingThread) {
  MainThreadDispatcher dispatcher;
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::vector<int> order;
  std::thread worker([&] {
    // The job takes its own copy of i, because it runs at the pump, long after the loop variable
    // is gone.
    for (int i = 0; i < 3; ++i)
      dispatcher.Post([&, i] {
        ranOn.push_back(std::this_thread::get_id());
        order.push_back(i);
      });
  });
  worker.join();
  // The worker has finished, yet nothing has run: posting only queues.
  EXPECT_TRUE(ranOn.empty());
  dispatcher.Pump();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST(DispatcherTest, FailingWorkIsLoggedAndTheRestStillRuns) {
  Engine::LogCapture log;
  MainThreadDispatcher dispatcher;
  bool after = false;
  dispatcher.Post([] { throw std::runtime_error("boom"); });
  dispatcher.Post([&] { after = true; });
  // The job that threw counts as run, so the result is 2 and not 1.
  EXPECT_EQ(dispatcher.Pump(), 2u);
  EXPECT_TRUE(after);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Work posted to the main thread failed: boom"));
}

TEST(DispatcherTest, PostingWithoutALiveDispatcherDropsTheWorkWithAnError) {
  Engine::LogCapture log;
  bool ran = false;
  {
    MainThreadDispatcher dispatcher;
    dispatcher.MakeCurrent();
    // The free function finds its dispatcher through Current(), so MakeCurrent() has to come
    // first.
    PostToMainThread([&] { ran = true; });
    EXPECT_EQ(MainThreadDispatcher::Current(), &dispatcher);
    dispatcher.Pump();
    EXPECT_TRUE(ran);
  }
  EXPECT_EQ(MainThreadDispatcher::Current(), nullptr);
  // Cleared because the first job set it; otherwise the check below could not tell that the second
  // job was dropped.
  ran = false;
  PostToMainThread([&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "No main-thread dispatcher is running; a completion was dropped"));
}

TEST(FutureTest, StatusErrorAndResultFollowTheCompletion) {
  Future<int> invalid;
  // A future that came from no promise is Invalid rather than Pending, so waiting for it can be
  // told apart from waiting for an answer.
  EXPECT_EQ(invalid.Status(), FutureStatus::Invalid);
  EXPECT_EQ(invalid.Result(), nullptr);

  Promise<int> ok;
  Future<int> a = ok.GetFuture();
  EXPECT_EQ(a.Status(), FutureStatus::Pending);
  EXPECT_EQ(a.Result(), nullptr);
  ok.Complete(7);
  // The first answer wins: the result below stays 7.
  ok.Complete(8);  // a second answer is ignored
  EXPECT_EQ(a.Status(), FutureStatus::Complete);
  EXPECT_EQ(a.Error(), 0);
  EXPECT_FALSE(a.Failed());
  ASSERT_NE(a.Result(), nullptr);
  EXPECT_EQ(*a.Result(), 7);

  // A failure is one whatever its code: the ad network numbers its internal error 0.
  for (const int code : {3, 0}) {
    SCOPED_TRACE(code);
    Promise<int> failing;
    Future<int> b = failing.GetFuture();
    EXPECT_FALSE(b.Failed());  // pending
    failing.Fail(code, "no network");
    failing.Complete(9);  // too late
    EXPECT_EQ(b.Status(), FutureStatus::Complete);
    // With code 0, Error() looks the same as after a success. Failed(), or a null Result(), is
    // what tells the two apart.
    EXPECT_TRUE(b.Failed());
    EXPECT_EQ(b.Error(), code);
    EXPECT_EQ(b.ErrorMessage(), "no network");
    EXPECT_EQ(b.Result(), nullptr);
  }
}

TEST(FutureTest, CallbacksRunOnTheCompletingThreadOrAtOnceWhenAlreadyDone) {
  Promise<std::string> promise;
  Future<std::string> future = promise.GetFuture();
  std::vector<std::string> seen;
  std::thread::id calledOn;
  // Both callbacks are registered before the answer exists, and they run in the order of
  // registration.
  future.OnCompletion([&](const Future<std::string>& f) {
    calledOn = std::this_thread::get_id();
    seen.push_back("first " + *f.Result());
  });
  future.OnCompletion(
      [&](const Future<std::string>& f) { seen.push_back("second " + *f.Result()); });
  std::thread worker([&] { promise.Complete("token"); });
  // Taken before join(), since a joined thread no longer has an id to compare with.
  const auto workerId = worker.get_id();
  worker.join();
  EXPECT_EQ(calledOn, workerId);
  EXPECT_EQ(seen, (std::vector<std::string>{"first token", "second token"}));

  bool late = false;
  // The promise is already complete, so the callback runs inside this call, on the caller's own
  // thread.
  future.OnCompletion([&](const Future<std::string>&) { late = true; });
  EXPECT_TRUE(late);
}

TEST(FutureTest, ACompletionHandedToTheMainThreadRunsAtTheNextPump) {
  MainThreadDispatcher dispatcher;
  Promise<int> promise;
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> onMain;
  bool handedOnMain = false;
  promise.GetFuture().OnCompletion([&](const Future<int>& f) {
    // The value is copied out of the future here, so the posted job does not depend on the
    // reference f, which is good only during the callback.
    const int value = *f.Result();
    dispatcher.Post([&, value] {
      handedOnMain = std::this_thread::get_id() == mainThread;
      onMain.push_back(value);
    });
  });
  std::thread worker([&] { promise.Complete(42); });
  worker.join();
  EXPECT_TRUE(onMain.empty());
  dispatcher.Pump();
  EXPECT_EQ(onMain, std::vector<int>{42});
  EXPECT_TRUE(handedOnMain);
}

}  // namespace
}  // namespace Platform
