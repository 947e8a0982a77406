/*
 * Hands out pooled instances and checks their order, names and limits, and what pools do when set
 * up wrongly or robbed of an instance. Pools are registered under a unique name in PoolManager,
 * which can return all instances or destroy a pool. Names carry a running number, which lets the
 * tests tell a reused instance from a new one.
 */
#include "framework/pools/pool.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct Marble : Component {};

struct Pools : testing::Test {
    Stage stage;
    Prefab marble{"Marble", [](GameObject& root) { root.AddComponent<Marble>(); }};
    Prefab bare{"Bare", [](GameObject&) {}};
};

TEST_F(Pools, HandOutTheFirstFreeInstanceUpToTheCap) {
    Transform& bag = GameObject::Create("bag").GetTransform();
    PoolGeneric<Marble> pool(marble, &bag);
    pool.capSize = true;
    pool.maxSize = 3;
    Marble* first = pool.GetPooledComponent();
    // The instance already handed out counts towards the three, so only e1 and e2 are added, both
    // inactive.
    pool.CreatePoolObjects(3);
    EXPECT_FALSE(bag.Child(2).Object().ActiveSelf());
    EXPECT_EQ(pool.GetPooledObject()->name, "Marble e1");
    EXPECT_EQ(pool.GetPooledObject()->name, "Marble e2");
    EXPECT_EQ(pool.GetPooledObject(), nullptr);

    // Returning must also bring back an instance that was moved out of its container; being first
    // in line, it is then handed out next.
    first->GetTransform().SetParent(nullptr);
    PoolManager::ReturnToPool();
    EXPECT_EQ(first->GetTransform().Parent(), &bag);
    EXPECT_EQ(pool.GetPooledComponent(), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
}

TEST_F(Pools, AFaultyPoolSaysWhyAndLeavesTheRegistryAlone) {
    Pool holder(marble);
    Pool twin(marble);
    Pool nameless(marble, "");
    Pool empty(Prefab(), "Empty");
    PoolGeneric<Marble> mistyped(bare);
    for (const char* reason :
         {"'Marble' already exists", "A unique name", "no attached prefab at pool: Empty",
          "component (Marble) to prefab at pool: Bare"})
        EXPECT_EQ(stage.log.TakeErrors(reason), 1) << reason;

    // A rejected pool tries again on use and logs its reason again.
    EXPECT_EQ(twin.GetPooledObject(), nullptr);
    EXPECT_EQ(stage.log.TakeErrors("already exists"), 1);
    // Destroying the rejected twin must not remove the pool that holds the name they share.
    PoolManager::DestroyPool(&twin);
    EXPECT_EQ(&GetPool(marble), &holder);
    EXPECT_FALSE(PoolManager::HasPool("Bare"));
}

TEST_F(Pools, ALostInstanceIsReportedAndADestroyedPoolStartsAfresh) {
    Pool pool(marble);
    Destroy(pool.GetPooledObject());
    stage.Frame();
    const Ref<GameObject> second = pool.GetPooledObject();
    // The lost instance is dropped with one error and its number is not used again; only
    // destroying the pool restarts at e0.
    EXPECT_EQ(second->name, "Marble e1");
    EXPECT_EQ(stage.log.TakeErrors("destroyed externally"), 1);

    PoolManager::DestroyPool(&pool);
    stage.Frame();
    EXPECT_FALSE(second);
    EXPECT_FALSE(PoolManager::HasPool("Marble"));
    EXPECT_EQ(pool.GetPooledObject()->name, "Marble e0");
}

TEST_F(Pools, AMixedPoolDrawsByWeight) {
    PoolMultiple pool;
    pool.name = "Mixed";
    // A weight of 0 is never drawn, but asking for index 0 directly still gives that prefab.
    pool.multiPoolPrefabsList = {{bare, 0}, {marble, 2}};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool.GetPooledObject()->Source(), marble);
    EXPECT_EQ(pool.GetPooledObject(0)->name, "Mixed e0");
}

} // namespace
} // namespace Testing
