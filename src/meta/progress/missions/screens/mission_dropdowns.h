#pragma once

#include "meta/progress/missions/missions_model.h"
#include "platform/base/color.h"
#include "ui/notices/dropdown.h"

namespace Brantel {
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class RichTextLocalized;

/// The views over which mission notices wait: those that show the missions themselves.
std::vector<ViewConfigId> MissionDropdownExclusions();

/// The notice of a completed mission.
struct MissionDropdownData final : DropdownData {
    static Shared<MissionDropdownData> From(const MissionEntry& entry);

    MissionEntry Entry;
};

class MissionDropdownVisuals final : public DropdownDataVisuals<MissionDropdownData> {
public:
    std::vector<ViewConfigId> ExclusionsIds() const override { return MissionDropdownExclusions(); }
    bool UsesSpecialSound() const override { return true; }

private:
    DESCRIBED(MissionDropdownVisuals);

    void OnInitialize(const MissionDropdownData& data) override;

    Ref<RichTextLocalized> _missionDescription;
    Color _missionTargetColor = Color::Yellow();
};

/// The notice of a completed set: a story set raises the multiplier, a repeatable one gives its reward.
struct MissionSetDropdownData final : DropdownData {
    static Shared<MissionSetDropdownData> From(const MissionSetData& set);

    MissionSetData MissionSet;
};

class MissionSetDropdownVisuals final : public DropdownDataVisuals<MissionSetDropdownData> {
public:
    std::vector<ViewConfigId> ExclusionsIds() const override { return MissionDropdownExclusions(); }

private:
    DESCRIBED(MissionSetDropdownVisuals);

    void OnInitialize(const MissionSetDropdownData& data) override;

    Ref<SceneObject> _storyReward;
    Ref<SceneObject> _repeatableReward;
};

}  // namespace Brantel::Vovezur
