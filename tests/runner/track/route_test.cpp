/*
 * Tests the route as a whole, from its seed, world reset, landings and scenery to broken routes
 * and the choice of the city's theme. Some tests step the generation system through Start() and
 * Observe(); others go through RouteSystem with Generate() and wait for its task, which carries
 * success or failure. A few change loaded assets in place, which has to happen before the route or
 * city that uses them is asked for.
 */
#include <set>

#include <fmt/format.h>

#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "core/pooling/spawn_pool.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/vovezur_chunk.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/route/route_landing_info.h"
#include "runner/track/route/route_system.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"
#include "runner/track/themes/themed_asset.h"
#include "runner/track/world_constants.h"
#include "tests/runner/track/route_fixture.h"
#include "tests/support/expect_log.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class RouteTest : public RouteFixture {
protected:
    /// Every mesh along the first stretch of a route, with its place.
    std::set<std::string> SurveyRoute(uint64_t seed) {
        // Has to come before Start(), so that the whole route is drawn from this seed.
        SeedGlobalRandom(seed);
        Start("default_route_config");
        std::set<std::string> seen;
        for (float z = 0; z < 6000; z += 500) {
            Observe(z);
            for (const Ref<ThemedAsset>& asset :
                 Builder().LastChunk()->GetObject().Parent()->GetComponentsInChildren<ThemedAsset>()) {
                const Vector3 at = asset->GetTransform().Position();
                // A piece seen from several stops gives the same string and counts once, while
                // another model in the same place gives a different one.
                seen.insert(
                    fmt::format("{} {} {}", asset->ObjectName().substr(0, asset->ObjectName().find('(')), at.x, at.z));
            }
        }
        return seen;
    }

    // Sets the route's name on the scene's info before asking for the route. The outcome, a
    // failure included, shows once the caller passes the task to Finish().
    Task<bool> Generate(std::string route) {
        AppManagers::Scenes().GetInfo<BaseRunnerSceneInfo>()->RouteConfig = std::move(route);
        const TaskCompletionSource<bool> source;
        RouteSystem::Instance().GenerateRoute(false, source);
        return source.GetTask();
    }

    static Shared<CityEntry> City(std::string id) {
        const auto city = MakeShared<CityEntry>();
        city->Id = std::move(id);
        return city;
    }
};

TEST_F(RouteTest, OneSeedGivesOneRouteWhateverThePoolsHaveHeld) {
    const std::set<std::string> first = SurveyRoute(7);
    EXPECT_GT(first.size(), 200u);
    EXPECT_NE(SurveyRoute(8), first);
    // Two other routes have gone through the pools by now, so a route that depended on what they
    // hold would differ from the first.
    EXPECT_EQ(SurveyRoute(7), first);
}

TEST_F(RouteTest, TheWorldIsResetOnlyBeyondTheDistanceAndKeepsItsShape) {
    const float reset = Route().WorldResetDistance();
    const LogCapture log;
    for (float z = 0; z <= reset; z += 1000) {
        Observe(z);
    }
    EXPECT_FALSE(log.Contains("Using fallback"));
    // Exactly at the distance there is no reset yet; 0.01 more brings it about.
    Route().Process({0, 0, reset});
    EXPECT_FALSE(Route().ShouldResetWorld());

    const std::vector<std::string> before = PlacedChunks();
    const float firstZ = Builder().Chunks().front()->StartZ();
    Route().Process({0, 0, reset + 0.01f});
    ASSERT_TRUE(Route().ShouldResetWorld());
    Route().WorldReposition(reset);
    EXPECT_EQ(PlacedChunks(), before);
    EXPECT_EQ(Builder().Chunks().front()->StartZ(), firstZ - reset);
    EXPECT_EQ(Route().StartPos().z, -reset);

    Observe(1000);
    EXPECT_FALSE(Route().ShouldResetWorld());
    // The runner is at 1000 in the shifted world, so the route must reach at least 2000 ahead of
    // it.
    EXPECT_GE(Builder().NextAnchorPosition().z, 3000);
    ExpectNoGaps();
}

TEST_F(RouteTest, ALandingIsPutInAtTheNextSeamAndAnnounced) {
    const Object listener;
    float landingZ = 0;
    EventProvider::Route_LandingPlaced.AddListener(&listener,
                                                   [&](const RouteLandingInfo& info) { landingZ = info.Position; });
    // The end of the second chunk. A landing wanted 100 before it goes in at this seam and becomes
    // the third chunk, hence the insertion at begin() + 2.
    const float seam = Builder().Chunks()[1]->ExitAnchorWorldPosition().z;
    std::vector<std::string> expected = PlacedChunks();
    expected.insert(expected.begin() + 2, "chunk_landing_jetpack");

    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Jetpack(seam - 100));
    Observe(0);
    EXPECT_EQ(PlacedChunks(), expected);
    EXPECT_EQ(landingZ, seam + 90);
    ExpectNoGaps();

    // The runner still stands at 0, yet the route has to be built out past 6000, with the landing
    // as its last chunk.
    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Headstart(6000));
    Observe(0);
    EXPECT_EQ(PlacedChunks().back(), "chunk_landing_headstart");
    EXPECT_GT(landingZ, 6000);
}

// A tunnel chunk between streets: its scenery is laid one model per kind's cell depth, and a portal stands where the
// tunnel begins and where it ends.
TEST_F(RouteTest, SceneryFillsItsStreaksAndMarksWhereItsKindChanges) {
    Start("test_route_tunnels");
    Observe(0);
    ASSERT_GE(Builder().Chunks().size(), 2u);
    const Ref<VovezurChunk> chunk = Builder().Chunks()[1].As<VovezurChunk>();
    ASSERT_TRUE(chunk && chunk->GraphicsSpawned);

    std::vector<std::string> left;
    std::vector<std::string> portals;
    for (const Ref<SceneObject>& child : chunk->GetObject().Children()) {
        const Ref<ThemedAsset> asset = child->GetComponent<ThemedAsset>();
        if (!asset) continue;
        const std::string name = asset->ObjectName().substr(0, asset->ObjectName().find('('));
        // Turns the place along the chunk into a cell number; rounding keeps a small float error
        // from giving the cell before.
        const int cell = Math::RoundToInt(asset->GetTransform().LocalPosition().z / WorldConstants::CellDepth);
        const std::string entry = fmt::format("{}@{}", name, cell);
        if (name.ends_with("_left")) left.push_back(entry);
        if (name.find("tunnel_entry") != std::string::npos || name.find("tunnel_exit") != std::string::npos)
            portals.push_back(entry);
    }
    const auto joined = [](const std::vector<std::string>& entries) {
        std::string text;
        for (const std::string& entry : entries)
            text += entry + " ";
        return text;
    };
    const auto cells = [&](std::string_view kind) {
        std::vector<int> found;
        for (const std::string& entry : left) {
            if (entry.find(kind) != std::string::npos) found.push_back(std::stoi(entry.substr(entry.find('@') + 1)));
        }
        return found;
    };
    // The models stand 8 cells apart. Those of the tunnel, from 16 to 40, reach up to 48, where
    // the street resumes, so the portals belong at 16 and 48.
    EXPECT_EQ(cells("street"), (std::vector<int>{0, 8, 48, 56})) << joined(left);
    EXPECT_EQ(cells("tunnel"), (std::vector<int>{16, 24, 32, 40})) << joined(left);
    EXPECT_EQ(portals, (std::vector<std::string>{"art_town_tunnel_entry@16", "art_town_tunnel_exit@48"}));

    // Under the tunnel the rails show their shadows; outside it, and past the chunk's end, they do not.
    EXPECT_FALSE(chunk->GetBoundaryInfoAt(100).ShowShadows);
    EXPECT_TRUE(chunk->GetBoundaryInfoAt(200).ShowShadows);
    EXPECT_FALSE(chunk->GetBoundaryInfoAt(600).ShowShadows);
    EXPECT_TRUE(chunk->GetBoundaryInfoAt(chunk->Depth() + 0.01f).SpawnTracks);
}

TEST_F(RouteTest, ARouteThatIsReplacedHalfBuiltLeavesNoArtBehind) {
    // Seeding anew makes the route and its count of pooled art the same on each call, so art left
    // over from a dropped build would show as a difference.
    const auto artOfSeed = [&] {
        SeedGlobalRandom(3);
        Start("default_route_config");
        return Route().Context().ThemeAssetsPool->Count();
    };
    const int expected = artOfSeed();
    // The first route gets 0, 1, 2 and then 3 frames before it is replaced, so the break falls at
    // different stages.
    for (int frames = 0; frames < 4; ++frames) {
        ASSERT_TRUE(Route().PrepareRoute(*Assets::Load<RouteConfig>("default_route_config")));
        RunFrames(frames);
        EXPECT_EQ(artOfSeed(), expected) << frames;
    }
}

TEST_F(RouteTest, BrokenChunksGiveWayToTheFallbackSection) {
    const ExpectError missing("returned null chunk");
    const ExpectError flat("has no depth");
    EXPECT_TRUE(Finish(Generate("test_route_broken")));
    EXPECT_GE(Builder().NextAnchorPosition().z, 2000);
    EXPECT_EQ(PlacedChunks().back(), "chunk_fallback");
    ExpectNoGaps();
}

TEST_F(RouteTest, ARouteThatCannotGoOnStillBecomesReady) {
    const ExpectError missing("returned null chunk");
    EXPECT_TRUE(Finish(Generate("test_route_hopeless")));
}

TEST_F(RouteTest, ARouteThatCannotStartGivesWayToTheDefaultOrFails) {
    const ExpectError reported("has no section to start with");
    for (const char* route : {"test_route_unscheduled", "no_such_route"}) {
        EXPECT_TRUE(Finish(Generate(route)));
        EXPECT_EQ(PlacedChunks().front(), "chunk_intro");
    }
    *Assets::Load<RouteConfig>("default_route_config") = RouteConfig();
    // The default was just emptied in the loaded asset itself, so there is nothing left to fall
    // back on, and Finish() passes the failure on as an exception.
    EXPECT_THROW(Finish(Generate("default_route_config")), std::exception);
    EXPECT_FALSE(RouteSystem::Instance().RouteReady());
}

TEST_F(RouteTest, ThemesFallBackAlongTheWholeChain) {
    ThemeSystem& themes = ThemeSystem::Instance();
    const ExpectError artless("has no theme");
    // Left unfinished, so that the second load replaces it; the cancellation must show before
    // another frame has run.
    const Task<bool> superseded = themes.LoadCityAsync(City("newYork"));
    // The chain in order: a city that does not exist, one without a theme, and the built-in one,
    // which ends up loaded.
    ThemeLoadedInfo info = ThemeLoadedInfo::FromSimple(City("nowhere"));
    info.FeaturedCity = City("test_artless");
    info.BuiltInCity = City("FrostPeak");
    const Task<bool> load = themes.LoadCityAsync(info);
    EXPECT_TRUE(superseded.IsCanceled());
    EXPECT_EQ(themes.Theme()->Name(), "newyork_config");

    EXPECT_TRUE(Finish(load));
    EXPECT_EQ(AppManagers::Cities().GetLoadedCityId(), "FrostPeak");
    EXPECT_TRUE(Finish(Generate("default_route_config")));

    EXPECT_THROW(Finish(themes.LoadCityAsync(City("nowhere"))), std::exception);
    EXPECT_EQ(themes.Theme()->Name(), "frostpeak_config");
}

TEST_F(RouteTest, SceneryWithoutDepthIsSkipped) {
    // Models are laid one cell depth after another, so a depth of 0 would get nowhere; the kind is
    // reported and the route still completes.
    Assets::Load<BoundarySlotAssetType>("side_street_left")->CellDepth = 0;
    const ExpectError reported("incompatible cell depth");
    EXPECT_TRUE(Finish(Generate("default_route_config")));
}

TEST_F(RouteTest, TheSceneBootsInTheBuiltInCityWhenTheFeaturedOneIsMissing) {
    CitiesManager& cities = AppManagers::Cities();
    // Twenty days on, frostpeak is featured. It has to differ from the built-in newYork, or the
    // fallback could not be told apart.
    TestClock().AdvanceSeconds(20 * 24 * 3600);
    cities.DetermineCurrentlyFeaturedCity();
    ASSERT_EQ(cities.GetFeaturedOrBuiltInCityId(), "frostpeak");
    cities.GetFeaturedOrBuiltInCity()->AddressablesKey = "nowhere";

    SceneLoadingDefault::Load();
    // A route that is still ready from Boot() would satisfy the second wait at once, so readiness
    // must first be seen to go.
    ASSERT_TRUE(RunUntil([] { return !RouteSystem::Instance().RouteReady(); }));
    ASSERT_TRUE(RunUntil([] { return RouteSystem::Instance().RouteReady(); }));
    EXPECT_EQ(cities.GetLoadedCityId(), "newYork");
}

TEST_F(RouteTest, TheFeaturedCityFollowsItsTimeSlot) {
    CitiesManager& cities = AppManagers::Cities();
    std::set<std::string> seen;
    for (int week = 0; week < 5; ++week) {
        // Asked before the clock moves on, so the five samples begin with the starting date and
        // lie a week apart.
        cities.DetermineCurrentlyFeaturedCity();
        seen.insert(cities.GetFeaturedOrBuiltInCityId());
        EXPECT_TRUE(Assets::Exists(cities.GetCityIcon("unknown")));
        TestClock().AdvanceSeconds(7 * 24 * 3600);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"newYork", "frostpeak"}));
}

}  // namespace
}  // namespace Brantel::Testing
