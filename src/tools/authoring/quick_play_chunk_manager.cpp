/*
 * Describes the `_asset` field that each quick-play manager inherits from its template base.
 */
#include "tools/authoring/quick_play_chunk_manager.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(QuickPlayChunkManager) {
    FIELD(_asset);
}

DESCRIBE(QuickPlaySectionConfigManager) {
    FIELD(_asset);
}

}  // namespace Brantel::Vovezur
