/*
 * Tests the shared helpers for timed routines, pooled objects, log lines, shuffling and JSON
 * arrays. The routines count how often they reach their end, and Wait moves time on, so the
 * clock's result depends on the order of the starts and waits.
 */
#include <set>
#include <vector>

#include "foundation/common/clock.h"
#include "foundation/common/json_ex.h"
#include "foundation/common/list_extensions.h"
#include "foundation/common/pool_manager.h"
#include "foundation/common/utils.h"
#include "support/device_test.h"

namespace potluck {
namespace {

using CommonTest = DeviceTest;

Routine CountAfter(float seconds, int* count) {
  co_await Seconds(seconds);
  ++*count;
}

Routine Restart(Clock* clock, Component* host, int* count) {
  clock->Start(*host, CountAfter(1, count));
  co_await CountAfter(0.5f, count);
}

TEST_F(CommonTest, AClockRunsOnlyItsLatestRoutineAndKeepsItsTime) {
  auto& owner = Spawn<Component>();
  Clock clock;
  int count = 0;
  clock.Start(owner, CountAfter(0.2f, &count));
  // Replaces the 0.2 s routine before it can count. Restart then replaces itself from within, so
  // its own 0.5 s count is lost as well and only the 1 s routine reaches its end: count is 1, and
  // elapseTime stays near 1 although 1.9 s have passed.
  clock.Start(owner, Restart(&clock, &owner, &count));
  Wait(0.9);
  EXPECT_TRUE(clock.isRunning());
  Wait(1);
  EXPECT_FALSE(clock.isRunning());
  EXPECT_EQ(count, 1);
  EXPECT_NEAR(clock.elapseTime, 1, 0.04);
}

TEST_F(CommonTest, APoolReusesLiveObjectsAndDestroysStrangers) {
  Spawn<PoolManager>();
  const Template spark = DefineTemplate("Spark", [](Object&) {});
  Object& parent = NewObject();
  Object* first = PoolManager::Spawn(spark, &parent);
  Object* second = PoolManager::Spawn(spark, &parent);
  PoolManager::Despawn(first);
  PoolManager::Despawn(second);
  EXPECT_EQ(parent.childCount(), 0);
  // Destroyed while it lies in the pool, so the next Spawn has to pass over it and hand out
  // second.
  first->Destroy();
  EXPECT_EQ(PoolManager::Spawn(spark, &parent), second);
  EXPECT_TRUE(second->activeInHierarchy());

  // The pool never spawned parent, so Despawn destroys it instead of keeping it.
  PoolManager::Despawn(&parent);
  EXPECT_TRUE(parent.isDestroyed());
  EXPECT_TRUE(Spawn<PoolManager>().object().isDestroyed());
}

TEST_F(CommonTest, ALogLineNamesTheObjectAndItsClass) {
  Utils::Log("Hello", &Spawn<PoolManager>());
  EXPECT_EQ(host.log.back().text, "<color=#A1A1A1>[Object] Hello (PoolManager)</color>");
}

TEST_F(CommonTest, AShuffleKeepsTheItemsAndReachesEveryOrder) {
  std::vector<int> one{7};
  ListExtensions::Shuffle(one);
  EXPECT_THAT(one, testing::ElementsAre(7));

  std::set<std::vector<int>> orders;
  for (int run = 0; run < 200; ++run) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Shuffle(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
    orders.insert(list);
  }
  // If the six orders are equally likely, 200 runs miss one with a chance of about 6 * (5/6)^200,
  // far below one in a billion.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(JsonEXTest, ReadsBareArraysAndTakesBadTextForEmpty) {
  EXPECT_THAT(JsonEX::ArrayWrapper(R"(["a","b"])"), testing::ElementsAre("a", "b"));
  EXPECT_TRUE(JsonEX::JsonToArray<int>("").empty());
  EXPECT_EQ(JsonEX::ArrayToJson(std::vector<int>()), "[]");
}

}  // namespace
}  // namespace potluck
