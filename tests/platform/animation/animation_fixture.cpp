/*
 * Makes members of `Puppet` and `StateSpy` known by name, so that JSON content can set and call
 * them.
 */
#include "tests/platform/animation/animation_fixture.h"

#include "platform/base/describe.h"

namespace Brantel::Testing {

DESCRIBE(Puppet) {
    FIELD(tint);
    METHOD(Say);
    METHOD(Count);
    METHOD(Read);
    ON_CHANGED(NoteChange);
}

DESCRIBE(StateSpy) {
    FIELD(label);
    FIELD(logsMachine);
}

}  // namespace Brantel::Testing
