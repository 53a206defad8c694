/*
 * Draws one day of a calendar and answers taps on it. SetData stores the day, its calendar and the
 * schema, then Refresh redraws skin, picture, text and stars from them; a later claim redraws
 * through the same Refresh. The status is read from the shared state data at each use rather than
 * copied, and whether the day is today's gift is worked out from the current UTC time. Taps rest
 * on the same two facts: today's unclaimed gift goes straight to the calendar manager, a missed
 * one is packed into a state info for the claim popup, and claimed or locked days lead to a
 * tooltip.
 */
#include "meta/events/calendars/screens/daily_reward_widget.h"

#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/localization/localized_texts.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_widget_color_schema.h"
#include "meta/events/calendars/screens/claim_missed_reward_slice.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

// _renderCamera and _tooltipContainer are not listed, as they are passed in through
// SetRenderElements and SetTooltipContainer.
DESCRIBE(DailyRewardWidget) {
    FIELD(_button);
    FIELD(_reminderAnchor);
    FIELD(_tooltipAnchor);
    FIELD(_leftTooltipAnchor);
    FIELD(_rightTooltipAnchor);
    FIELD(_specialLockedLoader);
    FIELD(_lockedLoader);
    FIELD(_multipleUnclaimedLoader);
    FIELD(_multipleClaimedLoader);
    FIELD(_rewardWidget);
    FIELD(_itemRoot, OptionalReference());
    FIELD(_bottomDayText);
    FIELD(_bottomClaimedDayText);
    FIELD(_amountText);
    FIELD(_defaultGroupRoot);
    FIELD(_claimedGroupRoot);
    FIELD(_lockedGroupRoot);
    FIELD(_starsFx, OptionalReference());
    FIELD(_starsParticles, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// Lets callers switch objects that may be absent, such as the optional _starsFx, without a check
// at each call.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The day tile.

void DailyRewardWidget::OnCreated() {
    // The stars start hidden, since Refresh, which decides on them, does nothing until data has
    // arrived.
    SetActive(_starsFx, false);
    CalendarRewardTile::OnCreated();
}

void DailyRewardWidget::SetData(Shared<CalendarRewardStateData> state, Shared<CalendarInstanceData> instance,
                                Shared<UIColorSchema> schema, bool leftmost, bool rightmost) {
    _stateData = std::move(state);
    _calendarInstance = std::move(instance);
    _leftmost = leftmost;
    _rightmost = rightmost;
    // A missing state gives an empty list, so the tile keeps no rewards of the day it showed
    // before.
    _validRewards = _stateData ? CalendarManager::GetValidRewards(_stateData->Rewards) : RewardList();
    _colorSchema = schema.As<CalendarWidgetColorSchema>();
    Refresh();
}

// Asked afresh against the current time, so a tile left open past the end of the day can answer
// differently at the next tap or refresh.
bool DailyRewardWidget::IsDailyGift() const {
    return _stateData && _stateData->IsDailyGift(Now());
}

// Needs both the calendar and the state. Index counts from zero, so the first day is labelled 1
// unless the calendar shows real dates.
std::string DailyRewardWidget::DayLabel() const {
    LocalizationManager& localization = AppManagers::Localization();
    if (_calendarInstance->ShowRealDate) return localization.FormatDateSimplified(_stateData->ClaimDate);
    return localization.FormatString(CalendarDayKey, localization.FormatNumber(_stateData->Index + 1));
}

void DailyRewardWidget::Refresh() {
    if (!_calendarInstance || !_stateData) return;
    RefreshSkin();
    RefreshPicture();
    RefreshText();
    // A missed day is unclaimed too, but gets no stars: they are for today's gift only.
    ShowStars(IsDailyGift() && Status() != CalendarRewardStatus::Claimed);
}

// A locked day keeps the default group and adds the locked group to it; only a claimed day swaps
// the default group for another.
void DailyRewardWidget::RefreshSkin() {
    const CalendarRewardStatus status = Status();
    SetActive(_defaultGroupRoot, status != CalendarRewardStatus::Claimed);
    SetActive(_claimedGroupRoot, status == CalendarRewardStatus::Claimed);
    SetActive(_lockedGroupRoot, status == CalendarRewardStatus::Locked);
    // Without a schema the tile keeps the colours it already has.
    if (_colorSchema) {
        ApplyColors(_colorSchemaReceiver, _colorSchema->RegularReward, CalendarManager::GetSkinStateFromStatus(status));
    }
}

// Everything is hidden first, because the tile may still show the picture of an earlier status.
void DailyRewardWidget::RefreshPicture() {
    for (const Ref<SceneObject>& picture :
         {_specialLockedLoader, _lockedLoader, _multipleUnclaimedLoader, _multipleClaimedLoader}) {
        SetActive(picture, false);
    }
    SetActive(Ref<SceneObject>(&_rewardWidget->GetObject()), false);
    SetActive(Ref<SceneObject>(&_amountText->GetObject()), false);
    // Counts the raw rewards, not the filtered ones: an open day with two rewards, one of them
    // valid, still shows the picture for several, and the single reward stays hidden.
    const bool several = _stateData->Rewards.size() > 1;
    switch (Status()) {
        case CalendarRewardStatus::Claimed:
            SetActive(_multipleClaimedLoader, several);
            break;
        case CalendarRewardStatus::Unclaimed:
            SetActive(_multipleUnclaimedLoader, several);
            break;
        case CalendarRewardStatus::Locked:
            SetActive(_stateData->IsSpecial ? _specialLockedLoader : _lockedLoader, true);
            return;
    }
    if (several || _validRewards.empty()) return;
    const Shared<RewardItemData>& reward = _validRewards.front();
    _rewardWidget->GetObject().SetActive(true);
    _rewardWidget->SetRenderElements(_renderCamera, _itemRoot);
    _rewardWidget->SetData(reward);
    // Other kinds of reward leave the amount hidden, as it was set above.
    if (reward->IsCurrency() || reward->Type == RewardType::SeasonHuntToken) {
        _amountText->GetObject().SetActive(true);
        _amountText->SetText(AppManagers::Localization().FormatNumber(reward->Value));
    }
}

void DailyRewardWidget::RefreshText() {
    const bool today = IsDailyGift();
    // Whether the day is today is fixed at this refresh, while DayLabel reads the tile's fields
    // whenever the function is called.
    const auto text = [this, today]() { return today ? Translate(CalendarTodayKey) : DayLabel(); };
    _bottomDayText->SetText(text);
    _bottomClaimedDayText->SetText(text);
}

void DailyRewardWidget::OnClicked() {
    if (!_calendarInstance || !_stateData) return;
    if (Status() == CalendarRewardStatus::Unclaimed) {
        if (IsDailyGift())
            return Calendars().ClaimDailyGift(_calendarInstance, _stateData->Index, CalendarClaimMethod::Regular);
        // Nothing is claimed at this point: the popup receives the day, its valid rewards and the
        // prices, and makes the claim itself after a payment or an ad.
        auto info = MakeShared<ClaimMissedRewardStateInfo>();
        info->Index = _stateData->Index;
        info->CalendarInstanceData = _calendarInstance;
        info->Rewards = _validRewards;
        info->SkipPrices = Calendars().GetUnclaimedRewardCost(*_calendarInstance, _stateData->Index);
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiClaimCalendarRewardView, info);
    }
    ShowTooltip();
}

void DailyRewardWidget::ShowTooltip() {
    std::string text;
    LocalizationManager& localization = AppManagers::Localization();
    switch (Status()) {
        case CalendarRewardStatus::Claimed:
            text = Translate(CalendarRewardClaimedKey);
            break;
        case CalendarRewardStatus::Locked:
            text = _stateData->IsSpecial ? localization.FormatString(CalendarRewardTooltipLockedSpecialKey)
                                         : localization.FormatString(CalendarRewardTooltipLockedKey, DayLabel());
            break;
        case CalendarRewardStatus::Unclaimed:
            break;
    }
    // A tile at the left edge uses the right anchor and one at the right edge the left anchor. A
    // tile flagged as both uses the right one, as _leftmost is tested first.
    const Ref<SceneObject>& anchor = _leftmost ? _rightTooltipAnchor : _rightmost ? _leftTooltipAnchor : _tooltipAnchor;
    ShowTooltipText(anchor, std::move(text));
}

// Moves the arrow it is given rather than making one. The anchored position is relative to the
// parent, so it is zeroed only after the move.
void DailyRewardWidget::ShowClaimArrowOn(const Ref<Transform>& arrow) {
    arrow->SetParent(_reminderAnchor, Keep::LocalPose);
    if (const Ref<RectTransform> rect = arrow.As<RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

}  // namespace Brantel::Vovezur
