/*
 * Places single track objects, or a short test route, in a scene and drives the runner's motor
 * past them to check how they react. Most tests go the same way: spawn from JSON, start or
 * teleport the motor, step motor and frames together, then read positions or active flags.
 * Spawning tests use the spawn system instead, whose record of earlier items carries over from one
 * fill to the next. Many tests also switch an object off and on, or clean its chunk, because
 * objects are used again and must come back as they were authored.
 */
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/random/brantel_random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "runner/character/input/brantel_input.h"
#include "runner/powers/pickups/pickup.h"
#include "runner/track/chunks/chunk_asset_placer.h"
#include "runner/track/entities/falling_train.h"
#include "runner/track/entities/moving_train.h"
#include "runner/track/entities/track_controller.h"
#include "runner/track/pads/character_trigger.h"
#include "runner/track/spawning/spawn_location.h"
#include "runner/track/spawning/spawner.h"
#include "runner/track/themes/themed_asset.h"
#include "runner/track/themes/themed_track.h"
#include "tests/runner/track/route_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class TrackObjectsTest : public RouteFixture {
protected:
    static ISpawnSystem& Spawns() { return *GetSystem<ISpawnSystem>(); }
    static CharacterMotor& Motor() { return *MainCharacterMotor(); }

    Ref<SceneObject> Place(std::string_view key, float z) {
        // The doubled braces are how fmt writes the JSON's own braces; only the key and the depth
        // are filled in.
        return SpawnJson(fmt::format(R"({{ "extends": "{}", "position": [0, 0, {}] }})", key, z));
    }

    /// Which of new locations at these positions get an item: 'x' or '-'.
    std::string Fill(std::initializer_list<float> positions, std::string_view key = "item_easy") {
        std::vector<Ref<SpawnLocation>> locations;
        for (const float z : positions) {
            locations.push_back(Place(key, z)->GetComponent<SpawnLocation>());
        }
        // One update comes after all the locations exist, so they are judged together and their
        // order in the list need not be the order along the track.
        Spawns().UpdateSpawns();
        std::string result;
        for (const Ref<SpawnLocation>& location : locations) {
            result += location->Spawner() ? 'x' : '-';
        }
        return result;
    }

    /// Leaves the game one set, which puts a key on easy locations at least 100 apart.
    static void UseOnlyKeys() {
        SpawnData& data = *GameDataManager::Instance().SpawnData();
        // Empties the game's own data in place, so the one set added below is all that is left to
        // choose from.
        data = {};
        SpawnGroupData& group = data.SpawnGroups["keys"];
        group.ID = "keys";
        group.ActivationMode = ActivationMode::Always;
        group.MinDistanceToPrevious = 100;
        const SpawnEntryData key{"spawn_key", 1, 0, {SpawnLocationGroup::Easy}};
        data.SpawnSets["set"] = {"set", "keys", {MakeShared<SpawnEntryData>(key)}};
        // The set is named by its id, so it must be in the data by now. The reset that follows
        // makes the controller start without a record of earlier items.
        Spawns().AddCustomSpawnSet("set");
        Spawns().ResetSpawnController();
    }

    void RunMotor(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The motor is stepped by hand before each frame, so the objects in that frame meet
            // the runner at the new position.
            Motor().UpdateMovement();
            RunFrames();
        }
    }
};

TEST(TrackControllerDynamic, ShadeEachPieceByItsNeighboursShadows) {
    using enum Vovezur::TrackType;
    struct Case {
        bool shadow, before, after;
        Vovezur::TrackType rails, ground;
    };
    // A piece without a shadow ignores its neighbours. A shadowed one gets an end on each side
    // where the neighbour has none: a shadow with nothing before it but one after it is a start.
    const Case cases[] = {
        {false, true, true, TrackNormal, GroundNormal},
        {true, true, true, TrackShadow, GroundShadow},
        {true, false, true, TrackShadowStart, GroundShadowStart},
        {true, true, false, TrackShadowEnd, GroundShadowEnd},
        {true, false, false, TrackShadowStartEnd, GroundShadowStartEnd},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.shadow << test.before << test.after);
        EXPECT_EQ(Vovezur::TrackControllerDynamic::GetTrackType(test.shadow, test.before, test.after, true),
                  test.rails);
        EXPECT_EQ(Vovezur::TrackControllerDynamic::GetTrackType(test.shadow, test.before, test.after, false),
                  test.ground);
    }
}

TEST_F(TrackObjectsTest, ADynamicPieceTakesItsLanesOnlyWhileItIsEnabled) {
    const Ref<SceneObject> piece = SpawnJson(R"({ "extends": "track_piece" })");
    const auto controller = piece->GetComponent<TrackControllerDynamic>();
    std::vector<Ref<ChunkAssetPlacer>> lanes;
    for (const char* name : {"leftLane", "middleLane", "rightLane"}) {
        lanes.push_back(piece->Find(name)->GetComponent<ChunkAssetPlacer>());
        // Plays the part of the asset a lane would have spawned, so that the alert can be given by
        // hand at a chosen moment.
        SceneObject::Create("rails", lanes.back())->AddComponent<ThemedTrack>();
    }
    const auto spawnAll = [&] {
        for (const Ref<ChunkAssetPlacer>& lane : lanes) {
            lane->AlertOnAssetSpawned();
        }
    };
    spawnAll();
    EXPECT_TRUE(controller->IsDoneInitializing());

    piece->SetActive(false);
    EXPECT_FALSE(controller->IsDoneInitializing());
    spawnAll();  // Heard by nobody: the piece has let go of its lanes.
    piece->SetActive(true);
    // The three alerts given while the piece was off do not count later; after it is enabled, its
    // lanes have to report again.
    EXPECT_FALSE(controller->IsDoneInitializing());
    spawnAll();
    EXPECT_TRUE(controller->IsDoneInitializing());
}

TEST_F(TrackObjectsTest, ItemsKeepTheirDistanceAcrossFramesAndTheWorldReset) {
    UseOnlyKeys();
    // The location at 1000 gets a key, 1050 is only 50 past it, and 1100 is exactly 100 past it,
    // which is enough.
    EXPECT_EQ(Fill({1100, 1050, 1000}), "x-x");
    // Only 99 past the key at 1100.
    EXPECT_EQ(Fill({1199}), "-");
    // Far enough away, but the key's entry names easy locations only.
    EXPECT_EQ(Fill({2000}, "item_medium"), "-");
    Spawns().WorldReposition(1000);
    // The world moved back by 1000, so the key at 1100 now counts as being at 100. That makes 199
    // one too near and 200 just right.
    EXPECT_EQ(Fill({199, 200}), "-x");

    Spawns().ForceNextSpawn(Spawns().SpawnIDs()->GetAsset("spawn_magnet"));
    // The forced item goes to 210, the nearer location though listed second, and only 10 past the
    // key at 200 where the usual distance would refuse it.
    EXPECT_EQ(Fill({900, 210}), "-x");
    Motor().SetLastFlightMode(FlightMode::Jetpack);
    // Thousands past the last item, so distance cannot be the reason that this one stays empty.
    EXPECT_EQ(Fill({5000}), "-");
}

TEST_F(TrackObjectsTest, AppendedVisualsDoNotOutliveTheData) {
    // The key has one template; coins have two, chosen by weight.
    const Ref<SceneObject> key = Spawns().GetSpawnPrefab(SpawnerVisual::Key);
    SpawnVisualsOverride overrides;
    const Ref<SceneObject> other = SceneObject::Create("other");
    overrides.Entries = {{{SpawnerVisual::Key, {{other, 1}}}, true, 0}};
    Spawns().AddSpawnOverrides(overrides);
    EXPECT_EQ(Spawns().GetSpawnPrefab(SpawnerVisual::Key), other);

    const Ref<IGenericSystem> system = GetSystem<ISpawnSystem>().As<IGenericSystem>();
    // Loads the same data the route was built with, which drops the appended override and brings
    // the first template back.
    system->InitializeData(Route().WorkerQueue()->GetObject().Root().GetComponentInChildren<SystemDataContainer>());
    EXPECT_EQ(Spawns().GetSpawnPrefab(SpawnerVisual::Key), key);
}

TEST_F(TrackObjectsTest, NowAndThenACoinOfTheRainbowComesAndEachTakesTheNextColour) {
    Ref<SceneObject> pride;
    int plain = 0;
    // The draws are left to chance, so the test asks only for bounds that 200 of them meet with
    // ease: at least one rainbow coin and more than 100 plain ones.
    for (int draw = 0; draw < 200; ++draw) {
        const Ref<SceneObject> coin = Spawns().GetSpawnPrefab(SpawnerVisual::Coin);
        if (coin->GetComponent<PrideCoinPickup>()) {
            pride = coin;
        } else {
            plain += coin->GetComponent<CoinPickup>() != nullptr;
        }
    }
    // The copies below are made from this coin, so the test cannot go on without one.
    ASSERT_TRUE(pride);
    EXPECT_GT(plain, 100);

    const auto colourOf = [](const Ref<SceneObject>& coin) {
        return coin->Find("rotator")->GetComponent<MeshRenderer>()->SharedMesh()->Name();
    };
    // The colour is taken as a copy is made, so three copies in a row must all differ. Which
    // colour comes first is left open; only the mesh name's prefix is checked.
    const std::string first = colourOf(Instantiate(pride));
    const std::string second = colourOf(Instantiate(pride));
    const std::string third = colourOf(Instantiate(pride));
    EXPECT_NE(first.find("coin_pride_"), std::string::npos) << first;
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
}

TEST_F(TrackObjectsTest, ACoinArcGrowsWithTheSpeedAndGoesBackToItsPool) {
    Motor().SetForwardSpeedTarget(2 * Motor().Config()->InitialTargetSpeed);
    const Ref<SceneObject> arc = Place("coins_arc", 1000);
    arc->GetComponent<SpawnLocation>()->Spawn();
    // Stops here if the count is wrong, because the children are read by index below, up to 13.
    ASSERT_EQ(arc->ChildCount(), 14);
    // The arc's location is at 1000, so at twice the initial speed the first coin lies 98 before
    // it.
    EXPECT_NEAR(arc->Child(0)->GetTransform().Position().z, 902, 0.01);
    EXPECT_NEAR(arc->Child(7)->GetTransform().Position().y, 18, 0.2);
    // Each coin keeps to its place on the curve as the speed changes, through the repositioner its pickup names.
    const float lastZ = arc->Child(13)->GetTransform().Position().z;
    Motor().SetForwardSpeedTarget(Motor().Config()->InitialTargetSpeed);
    // The event is what makes the coins move, and they do so while it is dispatched: no frame runs
    // before the next check.
    EventProvider::Game_SpeedChanged.DispatchEvent();
    // A slower runner covers less ground in a jump, so the arc shrinks and its last coin comes
    // nearer.
    EXPECT_LT(arc->Child(13)->GetTransform().Position().z, lastZ - 1);
    arc->GetComponent<SpawnLocation>()->Despawn();
    EXPECT_EQ(arc->ChildCount(), 0);
}

TEST_F(TrackObjectsTest, ASignalTurnsRedOnceTheRunnerIsPastItAndClearsForItsNextUse) {
    const Ref<SceneObject> signal = SpawnJson(R"({ "extends": "art_signal", "position": [0, 0, 500] })");
    RunFrames();
    const Ref<SceneObject> go = signal->Find("go");
    const Ref<SceneObject> stop = signal->Find("stop");
    EXPECT_TRUE(go->IsActiveSelf() && !stop->IsActiveSelf());

    Motor().StartMotor(0);
    // Starts 20 short of the signal and off to its side, so the run below has to carry the runner
    // past 500.
    Motor().Teleport({-20, 0, 480});
    RunMotor(30);
    EXPECT_TRUE(!go->IsActiveSelf() && stop->IsActiveSelf());

    signal->SetActive(false);
    // Switching off and on stands for the next use. The runner is still beyond the signal, so the
    // green light comes from the switch and not from the runner's position.
    signal->SetActive(true);
    RunFrames();
    EXPECT_TRUE(go->IsActiveSelf() && !stop->IsActiveSelf());
}

TEST_F(TrackObjectsTest, TheTownShowsAdvertsOnlyToPlayersOldEnoughForThem) {
    const Ref<ThemedAsset> street =
        SpawnJson(R"({ "extends": "art_town_street_a_right" })")->GetComponent<ThemedAsset>();
    const Ref<ThemedAsset> station =
        SpawnJson(R"({ "extends": "art_town_station_left" })")->GetComponent<ThemedAsset>();
    BrantelRandom random(1);
    // The same two objects go from adult to child, so the second pass must also undo what the
    // first one showed.
    for (const int age : {30, 9}) {
        // The age is set asynchronously; without the wait the randomizers could still see the one
        // before.
        Await(AppManagers::DataProtection().SetUserAge(age));
        street->ApplyRandomizers(random);
        station->ApplyRandomizers(random);
        const bool adult = age == 30;
        EXPECT_EQ(street->GetObject().Find("billboard/poster_ad")->IsActiveSelf(), adult) << age;
        EXPECT_EQ(street->GetObject().Find("billboard/poster_kids")->IsActiveSelf(), !adult) << age;
        EXPECT_EQ(station->GetObject().Find("adverts")->Child(0)->IsActiveSelf(), adult) << age;
    }
}

TEST_F(TrackObjectsTest, AnArrowStripPushesTheRunnerOnNoFurtherThanTheBoostLimit) {
    // Keeps the highest speed of all the frames, since the speed at the last one may have dropped
    // again.
    const auto fastestOver = [this](int frames) {
        float fastest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Motor().UpdateMovement();
            RunFrames();
            fastest = std::max(fastest, Motor().Velocity.z);
        }
        return fastest;
    };
    const float limit = Motor().Config()->SpeedBoostMaxSpeed;
    Place("pad_surge", 300);
    Motor().StartMotor(0);
    EXPECT_NEAR(fastestOver(240), Motor().Config()->InitialTargetSpeed + 60, 2);
    // Makes sure that the runner really crossed the strip at 300, without which the peak above
    // would say little.
    ASSERT_GT(Motor().WorldPlacerPosition().z, 320);

    Place("pad_surge", 700);
    Motor().Teleport({0, 0, 690});
    // From 10 below the limit, the push of 60 seen above would end 50 over it, so a peak of
    // exactly the limit shows the cap at work.
    Motor().SetForwardSpeedTarget(limit - 10);
    EXPECT_EQ(fastestOver(12), limit);
}

TEST_F(TrackObjectsTest, TrainsMoveWithTheRunnerAndAreRestoredForTheNextUse) {
    Start("test_route_trains");
    const Ref<Chunk> chunk = Builder().Chunks().front();
    const Ref<MovingTrain> express = chunk->GetComponentInChildren<MovingTrain>();
    Transform& falling = chunk->GetComponentInChildren<FallingTrain>()->GetTransform();
    // Where the test route puts the falling train within its chunk; both checks after the clean-up
    // compare with it.
    const Vector3 authored(20, 600, 400);
    const Ref<Chunk> unspawned = Builder().LastChunk();
    Motor().StartMotor(0);
    RunSeconds(3);
    const float ahead = express->GetTransform().Position().z - Motor().WorldBodyCenterPosition().z;
    // The offset is the distance still ahead times the train's speed factor: 100 ahead at 0.5
    // would be 50. It shrinks to nothing as the runner arrives, so train and runner meet at the
    // authored place.
    EXPECT_FLOAT_EQ(express->Displacement(), ahead * express->Speed());
    EXPECT_NEAR(falling.Position().y, 0, 0.5);

    // The chunk's objects outlive the cleaning, as both trains are read again afterwards and must
    // be back where they began.
    Builder().CleanAllChunks();
    EXPECT_EQ(express->Displacement(), 0);
    EXPECT_EQ(falling.LocalPosition(), authored);
    // This chunk was not yet in use, so its train may be inactive and a plain search would pass
    // over it. Cleaning must not move a train that never fell.
    EXPECT_EQ(unspawned->GetComponentInChildren<FallingTrain>(Inactive::Include)->GetTransform().LocalPosition(),
              authored);
}

TEST_F(TrackObjectsTest, RampsAndJumpPadsLeadOntoTheRoof) {
    for (const char* way : {"obs_ramp", "pad_jump"}) {
        const Ref<SceneObject> wayUp = Place(way, 45);
        const Ref<SceneObject> train = Place("obs_train_5", 135);
        Motor().Teleport(Math::kZero);
        Motor().StartMotor(0);
        RunMotor(180);
        // A height of 28 is the roof of the train; the depth check below shows that the runner got
        // along it and was not stopped at its front.
        EXPECT_NEAR(Motor().WorldPlacerPosition().y, 28, 0.5) << way;
        EXPECT_GT(Motor().WorldPlacerPosition().z, 280) << way;
        // The next way up is placed at the same spots, so this pair has to be out of its path.
        wayUp->SetActive(false);
        train->SetActive(false);
    }
}

TEST_F(TrackObjectsTest, ALaunchPadHoldsTheRunnerUntilATap) {
    Place("pad_launch", 45);
    Motor().StartMotor(0);
    RunMotor(150);
    // The pad stands at 45 and holds the runner 5.625 further on; a runner who was not held would
    // be far beyond that after 150 frames.
    EXPECT_NEAR(Motor().WorldPlacerPosition().z, 50.625, 0.01);
    BrantelInput::Instance()->OnSingleTap();
    RunMotor(30);
    // The tap alone makes the difference: half a second after it the runner is over 30 high.
    EXPECT_GT(Motor().WorldPlacerPosition().y, 30);
}

TEST_F(TrackObjectsTest, TriggersFireOnceAndCompleteWhenSwitchedOff) {
    const Ref<SceneObject> object = SpawnJson(R"({ "position": [0, 0, 30],
        "components": { "CharacterTrigger": { "colliderType": "LowCell", "forceComplete": true } } })");
    CharacterTrigger& trigger = *object->GetComponent<CharacterTrigger>();
    std::string calls;
    trigger.OnCharacterEnter.Add(&trigger, [&](Ref<CharacterMotor>) { calls += "in "; });
    trigger.OnCharacterExit.Add(&trigger, [&](Ref<CharacterMotor>) { calls += "out "; });
    // The motor is not stepped here, so the teleport alone carries the runner in and out.
    const auto visit = [&](float z) {
        Motor().Teleport({0, 0, z});
        RunFrames(2);
    };
    Motor().StartMotor(0);
    // 35 lies inside the trigger and 60 outside. The second round trip adds nothing, as the
    // trigger is spent after the first.
    for (const float z : {35.0f, 60.0f, 35.0f, 60.0f}) {
        visit(z);
    }
    EXPECT_EQ(calls, "in out ");

    object->SetActive(false);
    // Enabling it again arms it for one more visit.
    object->SetActive(true);
    visit(35);
    // The runner is still inside, so this exit comes from the switching off, as forceComplete
    // asks.
    object->SetActive(false);
    EXPECT_EQ(calls, "in out in out ");
}

// The wall hears any collider that crosses it, and hands on the motor when the collider has one.
TEST_F(TrackObjectsTest, AProximityTriggerHearsEveryColliderAndPassesTheRunnersMotor) {
    const Ref<SceneObject> object =
        SpawnJson(R"({ "position": [0, 0, 100], "components": { "ProximityTrigger": { "distance": 20 } } })");
    std::vector<Ref<CharacterMotor>> entries;
    object->GetComponent<ProximityTrigger>()->OnCharacterEnter.Add(
        object.Get(), [&](Ref<CharacterMotor> motor) { entries.push_back(motor); });
    const Ref<SceneObject> probe = SpawnJson(R"({ "layer": "Character", "position": [0, 0, 60],
        "components": { "BoxCollider": { "size": [10, 10, 10] } } })");
    probe->GetComponent<BoxCollider>()->SetMover(true);
    // Each step of 5 is half the probe's depth of 10, so its successive positions overlap and it
    // cannot skip over the wall between two frames.
    for (float z = 60; z <= 100; z += 5) {
        probe->GetTransform().SetPosition({0, 0, z});
        RunFrames();
    }
    // One entry for the whole crossing, however many frames the probe touches the wall.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0]);
    // Removed so that any further entry can only be the runner's.
    probe->Destroy();

    Motor().Teleport({0, 0, 60});
    Motor().StartMotor(0);
    RunMotor(40);
    EXPECT_GT(Motor().WorldPlacerPosition().z, 90);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1], &Motor());
}

TEST_F(TrackObjectsTest, MirroringIsUndoneForTheNextUse) {
    const Ref<SceneObject> layout = SpawnJson(R"({ "components": { "MirrorRandomizer": {} },
                                                   "children": { "wall": { "position": [20, 0, 5] } } })");
    BrantelRandom random(1);
    // Starts from the same seed and draws once for each use, so it foretells which way the layout
    // will turn.
    BrantelRandom twin(1);
    for (int use = 0; use < 10; ++use) {
        layout->GetComponent<ChunkRandomizer>()->ApplyRandomizer(random);
        // A draw of at most 0.5 puts the wall at -20, any other at 20. Were the last mirroring not
        // undone first, two such draws in a row would turn the wall back to 20.
        EXPECT_EQ(layout->Child(0)->GetTransform().Position(), Vector3(twin.Value() <= 0.5f ? -20 : 20, 0, 5));
    }
}

}  // namespace
}  // namespace Brantel::Testing
