/*
 * Binds the mission structs to the JSON keys of the game data and registers them as a data section
 * through the static `kMissionsSection`. The descriptions nest: the section holds story and
 * repeatable sets, a set holds missions and perhaps a reward, and a separate list maps targets to
 * icons. The two lookups at the end read that list on the loaded data.
 */
#include "meta/progress/missions/missions_data.h"

#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(LocalizationFiller, None, GetCurrentCity);

DESCRIBE(MissionData) {
    FIELD(Target, "target", kEnumAsString, kRequired, kForceSerialize);
    FIELD(Condition, "condition", kEnumAsString);
    // Zero passes this minimum. A mission with a goal of 0 is met by a progress of 0, so
    // `MissionsManager::ActivateMissionSet` completes it as soon as its set becomes active.
    FIELD(Goal, "goal", kRequired, kForceSerialize, MinimumValueAttribute(0));
    FIELD(Icon, "icon");
    FIELD(TargetFiller, "targetFiller", kEnumAsString);
}

DESCRIBE(MissionSetData) {
    FIELD(Missions, "missionSet", kRequired, kForceSerialize);
    // Not required: a set without this key keeps a null reward, which is how `IsStory` tells a
    // story set.
    FIELD(Reward, "reward");
}

DESCRIBE(TargetIconMapping) {
    FIELD(Target, "target", kEnumAsString);
    FIELD(Icon, "icon");
}

DESCRIBE(MissionsData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(StorySets, "story", kRequired, kForceSerialize);
    FIELD(RepeatableSets, "repeatable", kRequired, kForceSerialize);
    FIELD(SkipPriceMin, "skipPriceMin", MinimumValueAttribute(0));
    FIELD(SkipPriceMax, "skipPriceMax", MinimumValueAttribute(0));
    FIELD(SkipInflation, "skipInflation", MinimumValueAttribute(0));
    FIELD(Icons, "targetIconMapping");
    FIELD(CompletedMissionsAdsHoursInterval, "completedMissionsAdsHoursInterval", kForceSerialize);
}

const GameDataSection<MissionsData> kMissionsSection;

std::string MissionsData::GetIconId(MissionTarget target) const {
    // The first match wins, so a second mapping for the same target has no effect.
    for (const TargetIconMapping& mapping : Icons) {
        if (mapping.Target == target) return mapping.Icon;
    }
    return {};
}

std::string MissionsData::GetFallbackIcon() const {
    return GetIconId(MissionTarget::None);
}

}  // namespace Brantel::Vovezur
