#pragma once

#include <string>

#include "ui/notices/dropdown.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class SimpleProgressBar;

/// The notice that an ad meter moved on.
struct AdMeterDropdownData final : DropdownData {
    static Shared<AdMeterDropdownData> From(std::string adMeterId);

    std::string AdMeterId;
};

/// Says that a video counted for the meter, or that its rewards are unlocked, with the meter's progress.
class AdMeterDropdownVisuals final : public DropdownDataVisuals<AdMeterDropdownData> {
public:
    static constexpr std::string_view adMeterWatchedLocalizationKey = "ui.adMeter.progressBar";
    static constexpr std::string_view adMeterRewardUnlockedLocalizationKey = "ui.adMeter.rewardUnlocked";

    void SetText(int current, int total);

private:
    DESCRIBED(AdMeterDropdownVisuals);

    void OnInitialize(const AdMeterDropdownData& data) override;

    Ref<TextLabel> _messageText;
    Ref<TextLabel> _progressionText;
    Ref<SimpleProgressBar> _progressBar;
};

}  // namespace Brantel::Vovezur
