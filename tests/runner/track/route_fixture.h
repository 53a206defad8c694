/*
 * Lets a test build a route step by step: Start() prepares it, Observe() moves the runner and the
 * route's viewpoint along together, and both wait in Drain() until the worker queue is empty, so
 * that the chunks can be read right after.
 */
#pragma once

#include <string>
#include <vector>

#include "core/async/worker_queue.h"
#include "core/systems/system_provider.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/chunks/chunk_builder.h"
#include "runner/track/chunks/vovezur_chunk.h"
#include "runner/track/route/route_config.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/spawning/spawn_system.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {

/// The booted game, with the route driven by hand.
class RouteFixture : public GameFixture {
protected:
    static Vovezur::RouteGenerationSystem& Route() { return *GetSystem<Vovezur::RouteGenerationSystem>(); }
    static Vovezur::ChunkBuilder& Builder() { return *Route().Context().ChunkBuilder; }

    void SetUp() override { Boot(); }

    // Runs the game until no work is queued. A failed assertion leaves just this function, so the
    // caller still goes on.
    void Drain() {
        ASSERT_TRUE(RunUntil([] { return !Route().WorkerQueue()->HasQueuedWork(); }));
    }

    /// The runner goes along, high above all triggers, because the menu follows it with the route too.
    void Observe(float z) {
        Vovezur::MainCharacterMotor()->Teleport({0, 500, z});
        Route().Process({0, 0, z});
        Drain();
    }

    // Puts the runner back at the origin before the route is prepared, wherever the last one left
    // it.
    void Start(const char* route) {
        Vovezur::MainCharacterMotor()->Teleport(Math::kZero);
        ASSERT_TRUE(Route().PrepareRoute(*Assets::Load<Vovezur::RouteConfig>(route)));
        Drain();
    }

    /// The names of the placed chunks' templates.
    static std::vector<std::string> PlacedChunks() {
        std::vector<std::string> names;
        for (const Ref<Vovezur::Chunk>& chunk : Builder().Chunks()) {
            // Cuts the name at its first bracket; without one, find gives npos and substr keeps
            // the whole name.
            names.push_back(chunk->ObjectName().substr(0, chunk->ObjectName().find('(')));
        }
        return names;
    }

    // Needs at least one chunk, because it ends on front() and back(). Seams must match exactly,
    // without a tolerance.
    static void ExpectNoGaps() {
        const auto& chunks = Builder().Chunks();
        for (std::size_t i = 1; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i]->StartZ(), chunks[i - 1]->ExitAnchorWorldPosition().z);
            EXPECT_TRUE(chunks[i]->Previous == chunks[i - 1] && chunks[i - 1]->Next() == chunks[i]);
        }
        EXPECT_FALSE(chunks.front()->Previous || chunks.back()->Next());
    }
};

}  // namespace Brantel::Testing
