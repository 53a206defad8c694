/*
 * Tests object pools from spawning and parking instances to limits, preloading, culling and the
 * registry of pools by name. A SpawnPool holds a PrefabPool for each template in use, and
 * PoolManager finds pools and runs the balancing pass that preloads and culls over several frames.
 * Destroying an object takes effect only after a frame, so the tests run frames between a Destroy
 * and the checks on it. Expected errors are declared before the calls that log them.
 */
#include "core/pooling/pool_manager.h"
#include "core/time/time_behavior.h"
#include "platform/scene/transform.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

class Pools : public SceneFixture {
protected:
    // The body runs after the member initialisers below, so the pool and template already exist
    // when the balancing host and the time component are made.
    Pools() {
        PoolManager::PoolBalancingBehaviour = &SceneObject::Create("host")->GetTransform();
        SceneObject::Create("time")->AddComponent<TimeBehavior>();
    }

    Ref<SpawnPool> pool = PoolManager::Pools().Create("Coins");
    Ref<SceneObject> coin = SceneObject::Create("coin");
    // Must stay declared after pool and coin: members are initialised in declaration order, and
    // this one uses both.
    Shared<PrefabPool> coins = pool->GetPrefabPool(coin);
};

TEST_F(Pools, ReuseTheInstanceParkedLastAndReportMisuse) {
    pool->GetTransform().SetPosition({5, 0, 0});
    const auto first = pool->Spawn(coin);
    const auto second = pool->Spawn(coin);
    EXPECT_EQ(pool->ToString(), "coin(Clone)001, coin(Clone)002");
    EXPECT_EQ(first->GetTransform().Position().x, 5);

    pool->Despawn(second);
    PoolManager::Despawn(first);
    EXPECT_FALSE(first->IsActiveSelf());
    // The instance parked last is reused first: second was parked before first, so first comes
    // back. It is placed at 0 this time, not at the pool's position as when it was new.
    EXPECT_EQ(pool->Spawn(coin), first);
    EXPECT_EQ(first->GetTransform().Position().x, 0);

    const ExpectError twice("has already been despawned");
    const ExpectError unknown("coin not found in SpawnPool");
    // Misuse is logged and otherwise ignored. Neither a repeated despawn nor one of the template
    // itself changes the count, which stays at the one instance in use.
    pool->Despawn(second);
    pool->Despawn(coin);
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(Pools, ATemplatePoolDespawnsOnlyWhatItHasOut) {
    const auto instance = pool->Spawn(coin);
    EXPECT_TRUE(coins->DespawnInstance(*instance));
    EXPECT_FALSE(instance->IsActiveSelf());
    // The template's pool throws where the SpawnPool only logs, both for an instance already
    // parked and for an object it never made.
    EXPECT_THROW(coins->DespawnInstance(*instance), NotImplementedException);
    EXPECT_THROW(coins->DespawnInstance(*coin), NotImplementedException);

    const auto later = pool->Spawn(coin);
    pool->Despawn(later, &pool->GetTransform());
    EXPECT_FALSE(later->IsActiveSelf());
}

TEST_F(Pools, AtTheLimitRefuseOrTakeTheOldest) {
    coins->limitInstances = true;
    coins->limitAmount = 2;
    const auto oldest = pool->Spawn(coin);
    pool->Spawn(coin);
    // Two are out and the limit is 2, so the spawn gives an empty reference.
    EXPECT_FALSE(pool->Spawn(coin));
    coins->limitFIFO = true;
    // With limitFIFO the oldest instance is taken back and handed out again, even though it was
    // still in use.
    EXPECT_EQ(pool->Spawn(coin), oldest);
}

TEST_F(Pools, PreloadWithinTheBudgetOnceSwitchedOn) {
    // Makes each look at the time budget cost one millisecond of the test clock, so the budget
    // runs out without real waiting.
    TestClock().SetBudgetCheckCost(TimeSpan::FromMilliseconds(1));
    coins->preloadAmount = 30;
    std::vector<float> progress;
    PoolManager::BeginBalancing([&](float fraction) { progress.push_back(fraction); });
    // The pass has been asked for but must wait while balancing is off, so two frames create
    // nothing.
    RunFrames(2);
    EXPECT_EQ(coins->TotalCount(), 0);

    PoolManager::SetBalancingEnabled(true);
    ASSERT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    EXPECT_EQ(coins->DespawnedCount(), 30);
    // The 0 at the start, one after every five, and the 1 at the end.
    EXPECT_EQ(progress.size(), 8u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(Pools, AGoneTemplateStopsThePassUntilItsPoolIsRemoved) {
    const Ref<SceneObject> gem = SceneObject::Create("gem");
    const Shared<PrefabPool> gems = pool->GetPrefabPool(gem);
    const auto spawned = pool->Spawn(coin);
    coin->Destroy();
    // The template counts as gone only after this frame.
    RunFrames();
    gems->preloadAmount = 3;
    coins->preloadAmount = 3;
    std::vector<float> progress;
    PoolManager::BeginBalancing([&](float fraction) { progress.push_back(fraction); });
    PoolManager::SetBalancingEnabled(true);
    // The pass still has to end and report 1, even though it stops at the coins and never reaches
    // the gems.
    ASSERT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    EXPECT_EQ(gems->TotalCount(), 0) << "the pass goes no further than the pool whose template is gone";
    EXPECT_EQ(progress.back(), 1);

    PoolManager::Despawn(spawned);  // Takes the stale pool away.
    PoolManager::TriggerPoolBalancing();
    ASSERT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    EXPECT_EQ(gems->DespawnedCount(), 3);
}

TEST_F(Pools, ASurplusInUseDoesNotHoldTheFrameAndIsCulledLater) {
    coins->cullDespawned = true;
    coins->cullAbove = 1;
    for (int i = 0; i < 3; ++i) {
        // Three are in use and only one may be kept, but instances in use cannot be culled. The
        // frames below must still return while the pass waits.
        pool->Spawn(coin);
    }
    PoolManager::SetBalancingEnabled(true);
    RunFrames(3);
    // Once parked, the surplus can go, down to cullAbove, which is 1.
    pool->DespawnAll();
    ASSERT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    EXPECT_EQ(coins->TotalCount(), 1);
}

TEST_F(Pools, ARefusedDuplicateLeavesTheLivePoolRegistered) {
    const ExpectError duplicate("already exists");
    // Names are compared without regard to case and without the word Pool, so "coinsPool" clashes
    // with "Coins".
    EXPECT_FALSE(PoolManager::Pools().Create("coinsPool"));
    // This duplicate is refused too. When it is destroyed it must not take the live pool of the
    // same name out of the registry.
    Spawn<SpawnPool>("CoinsPool")->GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(PoolManager::Pools().Find("COINS"), pool);
}

TEST_F(Pools, LeavingTheRegistryIsAFailureOnlyForAPoolThatItNeverHeld) {
    Ref<SpawnPool> refused;
    {
        const ExpectError duplicate("already exists");
        refused = Spawn<SpawnPool>("CoinsPool");
    }
    // The registered pool leaves without an error. The scoped expectation above has already ended,
    // so it covers only the refused duplicate.
    pool->GetObject().Destroy();
    RunFrames();
    {
        const ExpectError lost("PoolManager: Unable to remove 'Coins'. Pool not in PoolManager");
        // The refused pool was never registered, and no pool of its name is left, so its removal
        // is reported.
        refused->GetObject().Destroy();
        RunFrames();
    }

    ASSERT_TRUE(PoolManager::Pools().Create("Keys"));
    ASSERT_TRUE(PoolManager::Pools().Create("Gems"));
    PoolManager::Pools().DestroyAll();
    RunFrames();
    EXPECT_EQ(PoolManager::Pools().Count(), 0);
    // DestroyAll has freed the names, so "Keys" can be used again.
    EXPECT_TRUE(PoolManager::Pools().Create("Keys"));
}

TEST_F(Pools, ANameWithTheReservedWordFindsThePoolThatItMade) {
    const Ref<SpawnPool> first = PoolManager::Pools().GetOrCreate("OffersWidgetPool");
    ASSERT_TRUE(first);
    // The lookup must strip the reserved word just as creation does. Otherwise the second call
    // would miss the pool and try to make a duplicate.
    EXPECT_EQ(PoolManager::Pools().GetOrCreate("OffersWidgetPool"), first);
    EXPECT_EQ(PoolManager::Pools().GetOrCreate("CoinsPool"), pool);
}

TEST_F(Pools, ADestroyedTemplateTakesItsPoolAlongAtTheNextDespawn) {
    const auto first = pool->Spawn(coin);
    const auto second = pool->Spawn(coin);
    coin->Destroy();
    RunFrames();
    // Despawning one instance reveals that the template is gone. The template's pool is then
    // removed together with second, which was still in use.
    PoolManager::Despawn(first);
    RunFrames();
    EXPECT_TRUE(pool->PrefabPools().empty());
    EXPECT_FALSE(second);
}

TEST_F(Pools, PoolsMadeWhilePlayingAreListedInTheRuntimeGroupUntilRemoved) {
    const Ref<SceneObject> gem = SceneObject::Create("gem");
    pool->CreateAndSetPreloadAmount(gem, 3);
    // A second pool for the same template is added, not merged: with the one for coins that makes
    // 3.
    pool->CreateAndSetPreloadAmount(gem, 4);
    ASSERT_EQ(pool->PrefabPoolCount(), 3);
    EXPECT_EQ(pool->GetPrefabPool(gem)->preloadAmount, 3);  // The first of the template's pools serves its spawns.
    EXPECT_TRUE(pool->HasPrefabPool(2));
    EXPECT_FALSE(pool->HasPrefabPool(3));

    const PrefabPoolGroup& runtime = pool->PrefabPoolGroups().back();
    EXPECT_EQ(runtime.name, "Runtime Group");
    ASSERT_EQ(runtime.prefabPools.size(), 3u);

    // Removes by template name, so both gem pools go and only the one for coins is left.
    pool->RemovePoolFor("gem");
    EXPECT_EQ(pool->PrefabPoolCount(), 1);
    EXPECT_EQ(pool->PrefabPoolGroups().back().prefabPools.size(), 2u);  // Only the first of the removed ones.

    const ExpectError missing("SpawnPool Coins: PrefabPool.prefabGO is null");
    coin->Destroy();
    RunFrames();
    // With its template destroyed, the pool logs the error and answers false instead of failing.
    EXPECT_FALSE(coins->Contains(gem));
}

TEST_F(Pools, TheListViewWalksEachTemplatePoolFromItsOldestInstance) {
    const Ref<SceneObject> gem = SceneObject::Create("gem");
    const auto firstCoin = pool->Spawn(coin);
    const auto firstGem = pool->Spawn(gem);
    const auto secondCoin = pool->Spawn(coin);
    ASSERT_EQ(pool->Count(), 3);
    // The index runs through one template's instances before the next template's. Both coins
    // precede the gem, although the gem was spawned between them.
    EXPECT_EQ((*pool)[0], firstCoin);
    EXPECT_EQ((*pool)[1], secondCoin);
    EXPECT_EQ((*pool)[2], firstGem);
    EXPECT_THROW((*pool)[3], std::out_of_range);
    EXPECT_THROW((*pool)[-1], std::out_of_range);

    pool->Despawn(secondCoin);
    pool->Despawn(firstCoin);
    // Parked instances are listed in the order of their despawning, not of their spawning.
    EXPECT_EQ(coins->Despawned(), (std::vector<Ref<SceneObject>>{secondCoin, firstCoin}));
}

TEST_F(Pools, ANewInstanceIsAnnouncedBeforeItIsNumberedAndAnAdoptedOneAfter) {
    std::vector<std::string> announced;
    PoolManager::OnObjectInstantiated.Add(pool.Get(),
                                          [&](Ref<SceneObject> instance) { announced.push_back(instance->Name()); });
    pool->Spawn(coin);
    // Adopts an existing object under the template named coin and parks it at once. As the second
    // instance it gets 002, and its listener call comes after that, while the spawned one was
    // announced before it got its number.
    pool->Add(*SceneObject::Create("loose"), "coin", true, true);
    EXPECT_EQ(announced, (std::vector<std::string>{"coin(Clone)", "loose002"}));
    EXPECT_EQ(coins->DespawnedCount(), 1);
}

}  // namespace
}  // namespace Brantel::Testing
