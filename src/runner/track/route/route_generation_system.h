#pragma once

#include <cstdint>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class BrantelRandom;
class SpawnPool;
class WorkerQueue;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ChunkBuilder;
class RouteConfig;
class ThemeConfig;
class ThemedAssetOnDemandSpawner;

/// All null until the system is set up.
struct RouteContext {
    Shared<Vovezur::ChunkBuilder> ChunkBuilder;
    /// Every choice of section, chunk and art draws from it, so that a route follows from its seed.
    Shared<BrantelRandom> Random;
    Ref<SpawnPool> ThemeAssetsPool;
    Ref<SpawnPool> ChunkPool;
};

/// Builds the endless track ahead of an observer, a few milliseconds in each frame. New routes are asked of the
/// `RouteSystem`.
class RouteGenerationSystem {
public:
    virtual ~RouteGenerationSystem() = default;

    virtual Ref<Brantel::WorkerQueue> WorkerQueue() const = 0;
    /// Where the first chunk goes.
    virtual Vector3 Origin() const = 0;
    /// What route distances are measured from. It moves back with the world, until `ResetStartPos`.
    virtual Vector3 StartPos() const = 0;
    virtual void ResetStartPos() = 0;
    virtual const RouteContext& Context() const = 0;
    virtual uint32_t CurrentSeed() const = 0;
    /// Whether the current section is used up.
    virtual bool DidSpawnAllChunks() const = 0;
    virtual bool IsWorking() const = 0;

    virtual void PrepareTheme(Shared<ThemeConfig> themeConfig) = 0;
    /// Takes the old route away and starts one from a new seed. False if there is nothing to start it with.
    virtual bool PrepareRoute(const RouteConfig& routeConfig) = 0;
    virtual void UnloadTheme() = 0;

    /// Call it each frame.
    virtual void Process(Vector3 observerPosition) = 0;
    /// Set by `Process`: everything must be moved back by `WorldResetDistance` in this frame.
    virtual bool ShouldResetWorld() const = 0;
    virtual float WorldResetDistance() const = 0;
    virtual void WorldReposition(float amount) = 0;

    /// The start of the next chunk.
    virtual Vector3 FindReviveSpot(Vector3 position) const = 0;
    virtual void SpawnThemedAssets(ThemedAssetOnDemandSpawner& spawner) = 0;
};

}  // namespace Brantel::Vovezur
