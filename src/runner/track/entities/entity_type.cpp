/*
 * Lists the enum values and the EntityType fields by name for the describe macros; a value or
 * field added in the header has to be added here too if it is to be described.
 */
#include "runner/track/entities/entity_type.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(StumbleType, Normal, Minor, Boundary, Hard);
DESCRIBE_ENUM(EntityGameType, Unknown, Blocker, Bush, Dumpster, Gate, Ground, LightSignal, MovingTrain, StaticTrain,
              Platform, PowerBox, Ramp, SpawnLocation, Pillar);
DESCRIBE_ENUM(SurfaceKind, None, Default, TrainTop, Ground);
DESCRIBE_ENUM(CollisionDirectionForEntity, None, Left, Right, All);

DESCRIBE(EntityType) {
    FIELD(StumbleType);
    FIELD(GameType);
    FIELD(SurfaceKind);
    FIELD(ShouldClearOnRevive);
}

}  // namespace Brantel::Vovezur
