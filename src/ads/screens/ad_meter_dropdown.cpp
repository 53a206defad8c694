/*
 * Queues a notice when an ad meter moves on, and fills it with the meter's progress. The notice
 * carries only the meter's id; the visuals look up the count and the target when they are
 * initialized.
 */
#include "ads/screens/ad_meter_dropdown.h"

#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/translate.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE(AdMeterDropdownVisuals) {
    FIELD(_messageText);
    FIELD(_progressionText);
    FIELD(_progressBar);
}

Shared<AdMeterDropdownData> AdMeterDropdownData::From(std::string adMeterId) {
    const auto data = MakeShared<AdMeterDropdownData>();
    data->AdMeterId = std::move(adMeterId);
    return data;
}

void AdMeterDropdownVisuals::OnInitialize(const AdMeterDropdownData& data) {
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    const Shared<AdMeterData> meter = ads.GetAdsMeterData(data.AdMeterId);
    // For an unknown id the texts and the bar keep what they had.
    if (!meter) return;
    SetText(ads.GetCurrentMeter(*meter), meter->AdsRequired);
}

void AdMeterDropdownVisuals::SetText(int current, int total) {
    // With 2 of 5 ads the text says watched, the count reads "2/5" and the bar stands at 0.4; at 5
    // of 5 the reward text appears and the bar is full.
    _messageText->SetText(
        Translate(current < total ? adMeterWatchedLocalizationKey : adMeterRewardUnlockedLocalizationKey));
    _progressionText->SetText(std::to_string(current) + "/" + std::to_string(total));
    // A meter that asks for no ads would divide by zero, and a bar filled to NaN or infinity draws nothing sane.
    _progressBar->SetValue(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f);
}

namespace {

const DropdownSource kAdMeterNotices("AdMeters", 170, [](DropdownPanel& panel) {
    AppManagers::AdPlacements().OnAdMeterProgressUpdated.Add(&panel, [&panel](const std::string& meterId) {
        // A meter at 0 has no progress to show. While one of these notices is still queued,
        // another update adds none.
        if (AppManagers::AdPlacements().GetCurrentMeterById(meterId) > 0 &&
            !panel.ContainesQueuedData<AdMeterDropdownData>()) {
            panel.QueueDropdown(AdMeterDropdownData::From(meterId));
        }
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
