/*
 * Converts view ids to and from text; reading always yields an id, so unknown text is not rejected
 * here.
 */
#include "ui/navigation/view_config_id.h"

#include <optional>
#include <string_view>

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ViewConfigId) {
    type.TextForm([](const ViewConfigId& id) { return id.value; },
                  [](std::string_view text) { return std::optional(ViewConfigId(std::string(text))); });
}

}  // namespace Brantel::Vovezur
