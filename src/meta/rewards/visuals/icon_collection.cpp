/*
 * Finds a sprite by its string id in a config-fed list, and logs a warning when no entry has that
 * id.
 */
#include "meta/rewards/visuals/icon_collection.h"

#include "app/app_managers.h"
#include "core/assets/asset_loaders.h"
#include "libs/core/logging/log.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/visuals/item_visual_set.h"
#include "meta/widgets/flying_sprite.h"
#include "platform/base/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_template.h"

namespace Brantel::Vovezur {

DESCRIBE(IDReferencedIcon) {
    FIELD(Id, "id");
    FIELD(Icon, "icon");
}

DESCRIBE(IconCollection) {
    FIELD(_icons, "icons");
}

Shared<Sprite> IconCollection::GetIcon(std::string_view id) const {
    // Ids are compared exactly and the first match wins, so a later entry with the same id is
    // never returned. A matched entry that has no sprite gives null without a warning.
    for (const IDReferencedIcon& icon : _icons) {
        if (icon.Id == id) return icon.Icon;
    }
    ItemVisualsLog().Warning(fmt::format("No icon found for id {} in collection {}", id, Name()));
    return nullptr;
}

}  // namespace Brantel::Vovezur
