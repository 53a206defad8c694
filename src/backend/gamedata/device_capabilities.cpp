#include "backend/gamedata/device_capabilities.h"

#include "backend/requirements/requirements_collection.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(DeviceCapabilityOs) {
    FIELD(Whitelist);
    FIELD(Blacklist);
    FIELD(BlacklistStartsWith);
    FIELD(BlacklistContains);
    FIELD(BlacklistEndsWith);
    FIELD(Requirements);
}

DESCRIBE(DeviceCapabilityFeature) {
    FIELD(Android);
    FIELD(Ios);
}

DESCRIBE(DeviceCapabilities) {
    FIELD(Share);
    FIELD(Record);
    FIELD(Ar);
    FIELD(Gallery);
}

}  // namespace Brantel::Vovezur
