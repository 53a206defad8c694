#pragma once

#include "core/variables/string_enum_id.h"

namespace Brantel::Vovezur {

/// A view id as content writes it; two that differ only in case are equal. `ViewConfigIds` lists the ids.
struct ViewConfigId : StringEnumId {
    using StringEnumId::StringEnumId;
};

}  // namespace Brantel::Vovezur
