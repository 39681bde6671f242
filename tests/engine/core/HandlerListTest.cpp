/*
 * Drives HandlerList through Add, Invoke, Remove and Count: handlers run in the order they were
 * added, the list may be changed from inside a running handler, and a handler tied to an owner
 * object goes when that object is destroyed. The first two tests need no world; the last one steps
 * a world so that the deferred destroy takes effect.
 */
#include "engine/core/HandlerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"

namespace Engine {
namespace {

TEST(HandlerListTest, InvokesInSubscriptionOrderAndToleratesChangesWhileRunning) {
  HandlerList<const std::string&, int> list;
  std::vector<std::string> calls;
  HandlerId second = 0;
  list.Add([&](const std::string& s, int v) { calls.push_back("a" + s + std::to_string(v)); });
  list.Add([&](const std::string&, int) {
    calls.push_back("b");
    list.Remove(second);  // not yet reached: skipped
    list.Add([&](const std::string&, int) { calls.push_back("late"); });  // next time
  });
  // The handler above captured the variable by reference, so it sees this id although it was added
  // earlier.
  second = list.Add([&](const std::string&, int) { calls.push_back("c"); });
  list.Add([&](const std::string&, int) { calls.push_back("d"); });

  list.Invoke("x", 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "b", "d"}));
  calls.clear();
  // One "late" runs, the one added during the first Invoke; this call adds another, which would
  // first run in a third.
  list.Invoke("y", 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"ay2", "b", "d", "late"}));
}

TEST(HandlerListTest, AHandlerMayRemoveItself) {
  HandlerList<> list;
  int calls = 0;
  HandlerId id = 0;
  id = list.Add([&] {
    ++calls;
    list.Remove(id);
  });
  list.Invoke();
  list.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(list.Count(), 0u);
}

class HandlerOwnerTest : public Testing::WorldTest {};

TEST_F(HandlerOwnerTest, HandlersOfADestroyedOwnerAreDropped) {
  HandlerList<int> list;
  int calls = 0;
  GameObject& owner = world.CreateObject("Owner");
  list.Add([&](int) { ++calls; }, &owner);
  list.Invoke(1);
  world.Destroy(&owner);
  Steps(1);
  list.Invoke(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace Engine
