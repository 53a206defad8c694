/*
 * Spawns an `AppCore` object through its loader and adds a `TimeBehavior` to that same object.
 */
#include "tests/support/game/app_fixture.h"

#include "app/app_core_loader.h"
#include "core/time/time_behavior.h"

namespace Brantel::Testing {

AppFixture::AppFixture() {
    Spawn<Vovezur::AppCoreLoader>("AppCore")->GetObject().AddComponent<TimeBehavior>();
}

}  // namespace Brantel::Testing
