/*
 * Builds the notices for completed missions and completed sets and feeds them to the dropdown
 * panel. A source registered at start-up listens to the MissionsManager events, wraps what they
 * carry in a data object and queues it; the visuals later fill their widgets from that object.
 */
#include "meta/progress/missions/screens/mission_dropdowns.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/progress/missions/missions_manager.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"

namespace Brantel::Vovezur {

DESCRIBE(MissionDropdownVisuals) {
    FIELD(_missionDescription);
    FIELD(_missionTargetColor);
}

DESCRIBE(MissionSetDropdownVisuals) {
    FIELD(_storyReward);
    FIELD(_repeatableReward);
}

std::vector<ViewConfigId> MissionDropdownExclusions() {
    return {ViewConfigIds::UiPauseView, ViewConfigIds::UiMissionsView, ViewConfigIds::UiAchievementsView,
            ViewConfigIds::UiDebugView};
}

// Copies the entry, so a notice that waits in the queue still describes the mission as it was on
// completion.
Shared<MissionDropdownData> MissionDropdownData::From(const MissionEntry& entry) {
    auto data = MakeShared<MissionDropdownData>();
    data->Entry = entry;
    return data;
}

void MissionDropdownVisuals::OnInitialize(const MissionDropdownData& data) {
    // The function takes its own copy of the entry and does not depend on how long the notice's
    // data lives.
    _missionDescription->SetText([entry = data.Entry, color = _missionTargetColor] {
        return LocalizationHelper::GetMissionDescription(entry, color);
    });
}

Shared<MissionSetDropdownData> MissionSetDropdownData::From(const MissionSetData& set) {
    auto data = MakeShared<MissionSetDropdownData>();
    data->MissionSet = set;
    return data;
}

// Exactly one of the two reward groups is on.
void MissionSetDropdownVisuals::OnInitialize(const MissionSetDropdownData& data) {
    _storyReward->SetActive(data.MissionSet.IsStory());
    _repeatableReward->SetActive(!data.MissionSet.IsStory());
}

namespace {

// Both listeners are registered under the panel's address, which is the key for removing them.
const DropdownSource kMissionNotices("Missions", 30, [](DropdownPanel& panel) {
    AppManagers::Missions().OnMissionCompleted.Add(
        &panel, [&panel](const MissionEntry& entry) { panel.QueueDropdown(MissionDropdownData::From(entry)); });
    AppManagers::Missions().OnMissionSetCompleted.Add(
        &panel, [&panel](const MissionSetData& set) { panel.QueueDropdown(MissionSetDropdownData::From(set)); });
});

}  // namespace

}  // namespace Brantel::Vovezur
