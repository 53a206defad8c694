/*
 * Describes the scene component's chaser reference under its field name.
 */
#include "runner/character/scene/enemy_system.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MainEnemySystemData) {
    FIELD(Enemy);
}

}  // namespace Brantel::Vovezur
