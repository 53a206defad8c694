/*
 * Shows a calendar's mega reward with its progress counter, and claims it when tapped. SetData
 * stores the calendar and resolves the prize, then Refresh copies the status and switches between
 * the claimed and the default group. The counter is updated apart from that: a first draw sets it
 * at once, while a regular claim redraws the rest and lets the count follow when the animation
 * ends. As _status is a copy, taps and texts see a change only after the next Refresh.
 */
#include "meta/events/calendars/screens/mega_reward_widget.h"

#include <vector>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_widget_color_schema.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "privacy/localization/localization_manager.h"
#include "ui/translate.h"
#include "ui/widgets/animation/ui_animation.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

// The camera and the tooltip container are listed as fields here, whereas the daily tile receives
// them through setters.
DESCRIBE(MegaRewardWidget) {
    FIELD(_button);
    FIELD(_tooltipAnchor);
    FIELD(_tooltipContainer, OptionalReference());
    FIELD(_renderCamera, OptionalReference());
    FIELD(_rewardWidget);
    FIELD(_itemRoot, OptionalReference());
    FIELD(_claimedText);
    FIELD(_notClaimedText);
    FIELD(_defaultGroupRoot);
    FIELD(_claimedGroupRoot);
    FIELD(_counterBackground);
    FIELD(_counterText);
    FIELD(_counterFormat);
    FIELD(_animation, OptionalReference());
    FIELD(_bounceAmount);
    FIELD(_bounceTime);
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_starsFx, OptionalReference());
    FIELD(_starsParticles, OptionalReference());
}

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

}  // namespace

// The mega reward's tile.

void MegaRewardWidget::SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init) {
    _instanceData = std::move(instance);
    _reward = _instanceData ? CalendarManager::ResolveMegaReward(_instanceData->MegaReward) : nullptr;
    if (_megaRewardString.empty() && _instanceData) {
        const std::string name = CalendarManager::GetMegaRewardNameLocalized(*_instanceData);
        _megaRewardString = AppManagers::Localization().FormatString(MegaRewardOwnedKey, name);
    }
    _colorSchema = schema.As<CalendarWidgetColorSchema>();
    Refresh(init);
}

// The locked text names the full number of claims needed, not those left: with 20 needed and 5
// made, it still says 20.
std::string MegaRewardWidget::ButtonText() const {
    if (_status == CalendarRewardStatus::Unclaimed) return Translate(MegaRewardCollectKey);
    return AppManagers::Localization().FormatString(
        MegaRewardLockedKey, AppManagers::Localization().FormatNumber(_instanceData->TotalClaimsToUnlockMegaReward),
        CalendarManager::GetMegaRewardNameLocalized(*_instanceData));
}

// With init false the counter and the prize keep what they show, so the old count stays visible
// until OnRegularRewardClaimed moves it.
void MegaRewardWidget::Refresh(bool init) {
    if (!_instanceData) return;
    _status = _instanceData->MegaRewardStatus;
    _defaultGroupRoot->SetActive(false);
    _claimedGroupRoot->SetActive(false);
    if (_status == CalendarRewardStatus::Claimed) {
        _claimedGroupRoot->SetActive(true);
        _counterBackground->SetActive(false);
        _claimedText->SetText([text = _megaRewardString] { return text; });
    } else {
        _defaultGroupRoot->SetActive(true);
        // This function calls back into the tile and reads the status when it runs, whereas the
        // claimed text above carries its own copy of the string.
        _notClaimedText->SetText([this] { return ButtonText(); });
        _counterBackground->SetActive(true);
        if (init) UpdateCounter();
    }
    if (_colorSchema) {
        ApplyColors(_colorReceiver, _colorSchema->MegaReward,
                    CalendarManager::GetMegaRewardSkinStateFromStatus(_status));
    }
    ShowStars(_status == CalendarRewardStatus::Unclaimed);
    if (init && _reward) {
        _rewardWidget->SetRenderElements(_renderCamera, _itemRoot);
        _rewardWidget->SetData(_reward);
    }
}

void MegaRewardWidget::UpdateCounter() {
    if (!_instanceData) return;
    const int needed = _instanceData->TotalClaimsToUnlockMegaReward;
    // Claims can go on past the goal, so the count is capped: 23 claims with 20 needed read 20/20
    // in the default format.
    const int claimed = std::min(_instanceData->TotalRegularRewardsClaimed(), needed);
    LocalizationManager& localization = AppManagers::Localization();
    // The format is a field and known only at run time, hence fmt::runtime; a malformed one makes
    // fmt throw.
    _counterText->SetText(fmt::format(fmt::runtime(_counterFormat), localization.FormatNumber(claimed),
                                      localization.FormatNumber(needed)));
}

void MegaRewardWidget::OnRegularRewardClaimed() {
    if (!_instanceData) return;
    Refresh(false);
    // With 20 needed, the 20th claim still plays the animation, while the 21st would leave the
    // counter unchanged and stops here.
    if (_instanceData->TotalRegularRewardsClaimed() > _instanceData->TotalClaimsToUnlockMegaReward) return;
    // A tile without the animation would otherwise keep its old count, as the count moves when the clip ends.
    if (!_animation) return UpdateCounter();
    // A claim made while the clip is running starts it again from the beginning. The count is read
    // when the clip ends, so it includes both claims.
    _animation->Stop();
    _animation->Rewind();
    _animation->Play({}, [this] {
        Tweens::PunchScale(Ref<Transform>(&_counterText->GetTransform()), Vector3{1, 1, 1} * _bounceAmount, _bounceTime,
                           1, 0.7f)
            .SetUnscaled();
        UpdateCounter();
    });
}

void MegaRewardWidget::OnClicked() {
    if (!_instanceData) return;
    if (_status == CalendarRewardStatus::Unclaimed) {
        Calendars().ClaimMegaReward(_instanceData);
        // Rereads the status from the calendar, as _status still holds the one from before the
        // claim.
        return Refresh(false);
    }
    ShowTooltip();
}

// Has words for the claimed and locked states only; a caller can ask ShouldShowTooltip first.
void MegaRewardWidget::ShowTooltip() {
    if (!_instanceData) return;
    std::string text;
    if (_status == CalendarRewardStatus::Claimed) text = Translate(MegaRewardTooltipOwnedKey);
    if (_status == CalendarRewardStatus::Locked) {
        LocalizationManager& localization = AppManagers::Localization();
        text = localization.FormatString(MegaRewardTooltipLockedKey,
                                         localization.FormatNumber(_instanceData->TotalClaimsToUnlockMegaReward),
                                         CalendarManager::GetMegaRewardNameLocalized(*_instanceData));
    }
    ShowTooltipText(_tooltipAnchor, std::move(text));
}

}  // namespace Brantel::Vovezur
