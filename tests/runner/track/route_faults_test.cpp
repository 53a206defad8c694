/*
 * Covers the awkward corners of route building: a scheduler released while events still come, a
 * landing without a section, scenery sides that one route forces and the next does not, and a kind
 * of asset without models. A recurring concern is that loaded configs and templates are shared, so
 * the tests compare what was placed with the asset behind it. Work that goes through the route's
 * queue may be read only after it has drained.
 */
#include <set>

#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "core/pooling/spawn_pool.h"
#include "core/random/brantel_random.h"
#include "runner/track/chunks/chunk_theme_asset_renderer.h"
#include "runner/track/route/route_landing_info.h"
#include "runner/track/sections/schedulers.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/themes/theme.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"
#include "runner/track/themes/themed_asset.h"
#include "runner/track/themes/themed_asset_on_demand_spawner.h"
#include "runner/track/themes/themed_asset_type.h"
#include "tests/runner/track/route_fixture.h"
#include "tests/support/expect_log.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class RouteFaultsTest : public RouteFixture {};

TEST_F(RouteFaultsTest, ASchedulerHearsLandingsOnlyWhileItLives) {
    Shared<BaseScheduler> scheduler = MakeShared<SequentialScheduler>();
    scheduler->Prepare();
    BrantelRandom random(1);
    EXPECT_FALSE(scheduler->GetNextSection(0, random).Section);  // The intro, which this one lacks.
    ASSERT_FALSE(scheduler->HasQueuedSection());
    // Nothing was queued a line earlier, so the section must come from this event.
    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Jetpack(3000));
    EXPECT_TRUE(scheduler->HasQueuedSection());

    // Released like any asset that nobody holds: the bus must neither keep it alive nor call it afterwards.
    const Weak<BaseScheduler> released = scheduler;
    // This drops the test's own reference; if the bus held another, the weak one would still test
    // as true.
    scheduler = nullptr;
    EXPECT_FALSE(released);
    // Has no result to check: a handler left registered would run here on a destroyed scheduler.
    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Headstart(4000));
}

TEST_F(RouteFaultsTest, AQueuedEntryWithoutASectionGivesNoSection) {
    const auto scheduler = Assets::Load<BaseScheduler>("test_scheduler_broken");
    scheduler->Prepare();
    BrantelRandom random(1);
    EXPECT_EQ(scheduler->GetNextSection(0, random).Section->Name(), "section_intro");
    // The landing goes ahead of the next regular section. Its entry is used up although it has no
    // section, so the call after it moves on to test_section_empty instead of meeting the same
    // entry again.
    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Jetpack(0));
    const ScheduledSection landing = scheduler->GetNextSection(0, random);
    EXPECT_FALSE(landing.Section) << "it has no landing section";
    EXPECT_EQ(scheduler->GetNextSection(0, random).Section->Name(), "test_section_empty");
}

TEST_F(RouteFaultsTest, ForcedScenerySidesStayWithTheSectionForItsInstanceAndNoLonger) {
    const auto parkLeft = Assets::Load<BoundarySlotAssetType>("side_park_left");
    const auto parkRight = Assets::Load<BoundarySlotAssetType>("side_park_right");
    const auto streetLeft = Assets::Load<BoundarySlotAssetType>("side_street_left");
    const auto streetRight = Assets::Load<BoundarySlotAssetType>("side_street_right");
    const auto streets = Assets::Load<SectionConfig>("test_section_streets");
    const auto bare = Assets::Load<SectionConfig>("test_section_bare");
    BrantelRandom random(1);

    // This route forces the park pair, so the chunks must report it in place of the sides of their
    // own sections.
    Start("test_route_forced_parks");
    Observe(3000);
    ASSERT_GE(Builder().Chunks().size(), 4u);
    for (const Ref<Chunk>& chunk : Builder().Chunks()) {
        const ConstraintPair& used = chunk->ChunkThemeAssetRenderer().Constraints;
        EXPECT_EQ(used.Left, parkLeft) << chunk->ObjectName();
        EXPECT_EQ(used.Right, parkRight) << chunk->ObjectName();
    }
    EXPECT_EQ(streets->GetConstraints(random).Left, parkLeft) << "the section keeps the forced sides";
    EXPECT_EQ(bare->GetConstraints(random).Right, parkRight);

    // The next run, on a route that forces nothing, sees the sections as they were authored: the bare one, which has
    // no pair of its own, gets no scenery again, and says so.
    const ExpectError noSides("Couldn't find a Boundary asset for side");
    Start("test_route_sides");
    Observe(3000);
    // Plain pointers, so that a chunk without a pair shows up as nullptr among the sides.
    std::set<const BoundarySlotAssetType*> lefts;
    for (const Ref<Chunk>& chunk : Builder().Chunks()) {
        const ConstraintPair& used = chunk->ChunkThemeAssetRenderer().Constraints;
        lefts.insert(used.Left.Get());
        EXPECT_NE(used.Left, parkLeft) << chunk->ObjectName();
        EXPECT_NE(used.Right, parkRight) << chunk->ObjectName();
    }
    EXPECT_TRUE(lefts.contains(streetLeft.Get()));
    EXPECT_TRUE(lefts.contains(nullptr));
    // A fresh instance answers from the authored section: the street side for one, nothing for the
    // other.
    EXPECT_EQ(SectionConfig::MakeInstance(streets, random).Config->GetConstraints(random).Right, streetRight);
    EXPECT_FALSE(SectionConfig::MakeInstance(bare, random).Config->GetConstraints(random).Left);
}

TEST_F(RouteFaultsTest, TheOnDemandSpawnerSkipsAKindWithoutModelsAndRandomizesWhatItPlaced) {
    const Ref<SceneObject> root = SpawnJson(R"({ "extends": "test_lamp_spawner" })");
    const Ref<ThemedAssetOnDemandSpawner> spawner = root->GetComponent<ThemedAssetOnDemandSpawner>();
    const auto theme = MakeShared<RunnerCoreThemeAdapter>(*Assets::Load<Theme>("test_theme_lamps"));
    {
        // The expected error has to stay in scope until Drain() has seen the spawning through, and
        // the block then keeps the later checks outside it.
        const ExpectError noModel("Invalid asset array");
        Route().WorkerQueue()->Enqueue(
            spawner->SpawnThemeAssets(theme, Route().Context().ThemeAssetsPool, MakeShared<BrantelRandom>(3)));
        Drain();
    }

    // The kind without models leaves its place empty and does not keep the lamp beside it from
    // being spawned.
    EXPECT_EQ(root->Find("empty")->ChildCount(), 0);
    const Ref<SceneObject> lamp = root->Find("lamp");
    ASSERT_EQ(lamp->ChildCount(), 1);
    const Ref<ThemedAsset> placed = lamp->Child(0)->GetComponent<ThemedAsset>();
    ASSERT_TRUE(placed);
    // The random numbers are seeded with 3 above, which makes the outcome for this copy
    // repeatable: its lamp is off.
    EXPECT_FALSE(placed->GetObject().Find("lamp")->IsActiveSelf());
    // The template is shared by every later use, so its lamp must keep the state that it was authored with.
    const Ref<ThemedAsset> model = theme->RequestAssets(Assets::Load<ThemedAssetType>("kind_test_lamp").Get()).at(0);
    EXPECT_TRUE(model->GetObject().Find("lamp")->IsActiveSelf());
}

TEST_F(RouteFaultsTest, SceneryIsVariedWhereItIsPlacedAndItsModelStaysAsAuthored) {
    Start("default_route_config");
    // Goes along in steps of 500 up to 7500, so the route is built bit by bit as the runner comes
    // nearer.
    for (float z = 0; z < 8000; z += 500) {
        Observe(z);
    }
    const auto kind = Assets::Load<BoundarySlotAssetType>("side_street_right");
    const RunnerCoreThemeAdapter theme(*ThemeSystem::Instance().Theme()->Theme);
    // The model is matched by its full name, while the placed copies are matched further down by
    // how their names begin.
    const Ref<ThemedAsset> model = Lists::FirstOrDefault(
        theme.RequestAssets(kind.Get()),
        [](const Ref<ThemedAsset>& asset) { return asset->ObjectName() == "art_town_street_a_right"; });
    ASSERT_TRUE(model);
    // The street's billboard shows one of its two posters, chosen by the player's age wherever it is placed.
    EXPECT_TRUE(model->GetObject().Find("billboard/poster_ad")->IsActiveSelf());
    EXPECT_TRUE(model->GetObject().Find("billboard/poster_kids")->IsActiveSelf());
    // Counted because the loop would check nothing if no copy of this model had been placed.
    int placed = 0;
    for (const Ref<ThemedAsset>& asset :
         Builder().Chunks().front()->GetObject().Parent()->GetComponentsInChildren<ThemedAsset>()) {
        if (!asset->ObjectName().starts_with("art_town_street_a_right")) continue;
        ++placed;
        EXPECT_TRUE(asset->GetObject().Find("billboard/poster_ad")->IsActiveSelf());
        EXPECT_FALSE(asset->GetObject().Find("billboard/poster_kids")->IsActiveSelf());
    }
    EXPECT_GT(placed, 0);
}

}  // namespace
}  // namespace Brantel::Testing
