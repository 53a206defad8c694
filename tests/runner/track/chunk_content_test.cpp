/*
 * Checks the track's chunks as data: a runner can get through them, moving trains have a free way,
 * and both city themes supply assets for the placers. Chunks come from a route's scheduler without
 * repeats. For the first two checks their colliders are reduced to stretches of z on a lane, which
 * are then searched or compared. The clearances at the two ends of a chunk let chunks be judged
 * one by one and still follow one another in any order.
 */
#include <array>
#include <set>

#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk_asset_placer.h"
#include "runner/track/entities/moving_train.h"
#include "runner/track/sections/base_scheduler.h"
#include "runner/track/themes/theme.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/world_constants.h"
#include "tests/runner/track/route_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

constexpr int kLanes = 3;
constexpr float kCarLength = 67.5f;
/// Twice the way that a change of lane takes.
constexpr float kSwerveLength = 50;
/// Between the obstacles of two chunks there is then more than a jump at top speed.
constexpr float kClearStart = 135;
// Together with the clear start, this leaves at least 90 + 135 = 225 between the obstacles of
// neighbouring chunks, apart from a blocker's thickness.
constexpr float kClearEnd = 90;
/// Beyond this the fog hides an oncoming train.
constexpr float kSight = 1050;

// One obstacle as a stretch of z on a lane from 0 to 2. The express reference is empty unless the
// entity is a moving train.
struct Obstacle {
    int lane;
    float from;
    float to;
    EntityGameType type;
    Ref<MovingTrain> express;

    // Both comparisons are strict, so stretches that merely touch do not overlap: 100 to 190
    // leaves 190 to 240 free.
    bool Overlaps(int otherLane, float start, float end) const { return lane == otherLane && from < end && start < to; }
};

/// The obstacles of every variant that the chunk's randomizers may choose.
std::vector<Obstacle> ObstaclesOf(const Chunk& chunk) {
    std::vector<Obstacle> obstacles;
    for (const Ref<BoxCollider>& box : chunk.GetComponentsInChildren<BoxCollider>(Inactive::Include)) {
        const Ref<VovezurEntity> entity = box->GetComponentInParent<VovezurEntity>();
        if (box->IsTrigger() || !entity) continue;
        const EntityGameType type = entity->GetEntityType()->GameType;
        if (type == EntityGameType::Ground || type == EntityGameType::LightSignal) continue;
        const Vector3 at = entity->GetTransform().Position();
        // The start comes from the entity and the length from its box, except for a ramp, which
        // counts as 90 long whatever its box measures.
        const float length = type == EntityGameType::Ramp ? 90 : box->Size().z;
        obstacles.push_back(
            {WorldConstants::GetLanePosition(at.x) + 1, at.z, at.z + length, type, entity.As<MovingTrain>()});
    }
    return obstacles;
}

/// Whether it can be neither jumped, rolled under nor reached by a ramp.
bool IsWall(const Obstacle& obstacle, const std::vector<Obstacle>& all) {
    const bool hasRamp = std::ranges::any_of(all, [&](const Obstacle& ramp) {
        // The ends are compared exactly. A ramp from 200 to 290 opens a train that starts at 290,
        // but with any gap between them the train remains a wall.
        return ramp.type == EntityGameType::Ramp && ramp.lane == obstacle.lane && ramp.to == obstacle.from;
    });
    using enum EntityGameType;
    return obstacle.type == MovingTrain || obstacle.type == Pillar || (obstacle.type == StaticTrain && !hasRamp);
}

// Searches in steps of 50 for a way from z to the end, either staying in the lane or moving to a
// neighbouring one. Each call goes one step further, so the recursion ends: a depth of 120 is
// passed at 150.
bool IsPassable(const std::vector<Obstacle>& obstacles, int lane, float z, float end) {
    if (z >= end) return true;
    const float next = z + kSwerveLength;
    const auto blocks = [&](int inLane, bool wallsOnly) {
        return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
            return obstacle.Overlaps(inLane, z, next) && (!wallsOnly || IsWall(obstacle, obstacles));
        });
    };
    if (!blocks(lane, true) && IsPassable(obstacles, lane, next, end)) return true;
    return std::ranges::any_of(std::array{lane - 1, lane + 1}, [&](int other) {
        // Staying is refused only by walls, but a change of lane needs both lanes free of all
        // obstacles, even those that could be jumped.
        if (other < 0 || other >= kLanes || blocks(lane, false) || blocks(other, false)) return false;
        return IsPassable(obstacles, other, next, end);
    });
}

class ChunkContentTest : public SceneFixture {
protected:
    /// The routes of the game modes that bring chunks of their own.
    static constexpr const char* kModeRoutes[] = {"mystery_hurdles_route_config"};

    static ChunkList PoolChunks(const char* route = "default_route_config") {
        const ChunkList all = Assets::Load<RouteConfig>(route)->Scheduler()->GetAllChunkPrefabs();
        ChunkList distinct;
        // The filter counts in the list that is being filled, so a chunk is taken at its first
        // appearance and later repeats are dropped.
        std::ranges::copy_if(all, std::back_inserter(distinct),
                             [&](const auto& chunk) { return std::ranges::count(distinct, chunk) == 0; });
        return distinct;
    }
};

TEST_F(ChunkContentTest, EveryChunkCanBePassedFromAnyLaneAndAfterAnyOther) {
    // Guards the loops below, which would pass without checking anything if the pool came back
    // empty.
    ASSERT_GE(PoolChunks().size(), 40u);
    ChunkList chunks = PoolChunks();
    for (const char* route : kModeRoutes) {
        std::ranges::copy(PoolChunks(route), std::back_inserter(chunks));
    }
    for (const Ref<Chunk>& chunk : chunks) {
        SCOPED_TRACE(chunk->ObjectName());
        const std::vector<Obstacle> obstacles = ObstaclesOf(*chunk);
        for (int lane = 0; lane < kLanes; ++lane) {
            EXPECT_TRUE(IsPassable(obstacles, lane, 0, chunk->Depth())) << "from lane " << lane;
        }
        for (const Obstacle& obstacle : obstacles) {
            EXPECT_GE(obstacle.from, kClearStart);
            // A blocker's own thickness does not count.
            EXPECT_LE(obstacle.to - 2, chunk->Depth() - kClearEnd);
        }
    }
}

TEST_F(ChunkContentTest, NoTrainDrivesThroughAnotherObstacleInSight) {
    for (const Ref<Chunk>& chunk : PoolChunks()) {
        const std::vector<Obstacle> obstacles = ObstaclesOf(*chunk);
        for (const Obstacle& train : obstacles) {
            if (!train.express) continue;
            const float speed = train.express->Speed();
            // The runner and the train share the distance in sight, the runner at speed 1. At
            // speed 1 the train's share is 525, so two wagons starting at 300 sweep to 300 + 135 +
            // 525 = 960.
            const float sweptTo = train.from + train.express->Wagons() * kCarLength + kSight * speed / (1 + speed);
            // The sweep may run into the next chunk, but no further than the start that is kept
            // clear there.
            EXPECT_LE(sweptTo, chunk->Depth() + kClearStart) << chunk->ObjectName();
            for (const Obstacle& other : obstacles) {
                // Addresses are compared to leave out the train itself; this works because both
                // loops refer to elements of the same vector.
                EXPECT_TRUE(&other == &train || !other.Overlaps(train.lane, train.from - 90, sweptTo))
                    << chunk->ObjectName();
            }
        }
    }
}

TEST_F(ChunkContentTest, BothCitiesHaveArtForEveryPlacer) {
    for (const char* city : {"newYork_config", "frostpeak_config"}) {
        const RunnerCoreThemeAdapter theme(*Assets::Load<ThemeConfig>(city)->Theme);
        for (const Ref<Chunk>& chunk : PoolChunks()) {
            for (const Ref<ChunkAssetPlacer>& placer :
                 chunk->GetComponentsInChildren<ChunkAssetPlacer>(Inactive::Include)) {
                EXPECT_FALSE(theme.RequestAssets(placer->AssetType().Get()).empty())
                    << city << placer->GetObject().Path();
            }
        }
    }
}

}  // namespace
}  // namespace Brantel::Testing
