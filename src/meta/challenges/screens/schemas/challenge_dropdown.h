#pragma once

#include "meta/challenges/milestone_display_data.h"
#include "ui/notices/dropdown.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class MilestoneColorReceiver;
struct ChallengeData;

/// The notice of a challenge milestone reached in a run.
struct ChallengeDropdownData final : DropdownData {
    ChallengeDropdownData(Shared<ChallengeData> challenge, MilestoneDisplayData displayData)
        : DisplayData(std::move(displayData)), Challenge(std::move(challenge)) {}
    static Shared<ChallengeDropdownData> From(Shared<ChallengeData> challenge, MilestoneDisplayData displayData) {
        return MakeShared<ChallengeDropdownData>(std::move(challenge), std::move(displayData));
    }

    MilestoneDisplayData DisplayData;
    Shared<ChallengeData> Challenge;
};

/// Fills a challenge notice: the milestone's text (with the challenge's title, but for the default challenge), its
/// icon, and the icon's background in the milestone's schema. It plays the special notice sound.
class ChallengeDropdownVisuals final : public DropdownDataVisuals<ChallengeDropdownData> {
public:
    bool UsesSpecialSound() const override { return true; }

protected:
    void OnInitialize(const ChallengeDropdownData& data) override;

private:
    DESCRIBED(ChallengeDropdownVisuals);

    Ref<TextLabel> _infoText;
    Ref<ImageLoader> _iconLoader;
    Ref<MilestoneColorReceiver> _milestoneColorReceiver;
};

}  // namespace Brantel::Vovezur
