#pragma once

#include <string>

#include "core/data_assets/data_asset_with_name.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class StumbleType { Normal, Minor, Boundary, Hard };

enum class EntityGameType {
    Unknown,
    Blocker,
    Bush,
    Dumpster,
    Gate,
    Ground,
    LightSignal,
    MovingTrain,
    StaticTrain,
    Platform,
    PowerBox,
    Ramp,
    SpawnLocation,
    Pillar,
};

enum class SurfaceKind { None, Default, TrainTop, Ground };

/// The corners of an obstacle's front that count as corners; a set of bits.
enum class CollisionDirectionForEntity { None = 0, Left = 1, Right = 2, All = -1 };

/// What a thing on the track is, to collisions, stumbles and revives. Compare two with `SameName`.
class EntityType : public KeyDataAsset {
public:
    Vovezur::StumbleType StumbleType = Vovezur::StumbleType::Normal;
    EntityGameType GameType = EntityGameType::Unknown;
    /// What the runner stands on when on top of it.
    Vovezur::SurfaceKind SurfaceKind = Vovezur::SurfaceKind::Default;
    bool ShouldClearOnRevive = false;
};

/// The component beside a collider that says what the collider belongs to.
class IEntityProvider {
public:
    virtual ~IEntityProvider() = default;

    virtual Shared<EntityType> GetEntityType() const = 0;
    virtual CollisionDirectionForEntity CollisionDirections() const = 0;
    virtual std::string AnalyticsId() const = 0;
};

}  // namespace Brantel::Vovezur
