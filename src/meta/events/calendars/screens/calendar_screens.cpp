/*
 * Runs the calendar's screens: the menu's entry opens the popup, the popup makes one tile for each
 * day, and a tap on a tile claims its gift, explains its state or opens the claim of a missed day.
 * Claims go through the calendar manager, whose events make the entry, the popup and the tiles
 * redraw. The widgets share one calendar instance by pointer, so a redraw reads its present state.
 * Subscriptions made on creation or preparation are taken back on destruction or hiding. The popup
 * openings at the end reach the same calendar through a shortcut.
 */
#include "meta/events/calendars/screens/calendar_screens.h"

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/menu/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/ui_manager.h"
#include "ui/widgets/animation/ui_animation.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/shared_color_receivers.h"

namespace Brantel::Vovezur {

DESCRIBE(CalendarWidgetColorSchema) {
    FIELD(TopRibbonHeader, "topRibbonHeader");
    FIELD(BodyText, "bodyText");
    FIELD(MegaReward, "megaReward");
    FIELD(RegularReward, "regularReward");
    FIELD(CompletedOverlay, "completedOverlay");
    FIELD(MenuButtonBackground, "menuButtonBackground");
}

DESCRIBE(CalendarWidgetColorReceiver) {
    FIELD(_backgroundLabelReceiver, OptionalReference());
    FIELD(_bodyText, OptionalReference());
    FIELD(_completedOverlayReceiver, OptionalReference());
}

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

DESCRIBE(CalendarPopupSlice) {
    FIELD(_renderCamera, OptionalReference());
    FIELD(_topImageLoader);
    FIELD(_claimArrowRoot);
    FIELD(_claimText);
    FIELD(_dayTileTemplate);
    FIELD(_megaRewardWidget);
    FIELD(_calendarGridRoot);
    FIELD(_completedStateRoot);
    FIELD(_colorSchemaReceiver, OptionalReference());
    FIELD(_columns);
    FIELD(_tooltipContainer, OptionalReference());
}

DESCRIBE(ClaimMissedRewardSlice) {
    FIELD(_skipPriceDisplay);
    FIELD(_payWithCurrencyButton);
    FIELD(_infoButton);
    FIELD(_rewardWidgets);
    FIELD(_adsButton);
    FIELD(_adsRoot);
    METHOD(HandleInfoButtonClicked);
}

DESCRIBE(CalendarAccessWidget) {
    FIELD(_visualsRoot);
    FIELD(_iconLoader);
    FIELD(_defaultIcon);
    FIELD(_defaultBackground);
    FIELD(_goldBackground);
    FIELD(_notification, OptionalReference());
    FIELD(_button);
    METHOD(Open);
}

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// Accepts a missing object, so the day tile can switch its groups and pictures without testing
// each one.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Returns the id by which HideTooltip can close the tooltip, or nothing for an empty text, which
// opens none. Without a container the anchor takes that part too.
std::optional<int> ShowTooltip(const Ref<SceneObject>& anchor, const Ref<SceneObject>& container, std::string text) {
    if (text.empty()) return std::nullopt;
    auto data = MakeShared<GenericRawTextTooltipData>();
    data->RawText = std::move(text);
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    return AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, anchor,
                                                    container ? container : anchor, data);
}

// Takes the id by reference and clears it, so a second call with the same variable does nothing.
void HideTooltip(std::optional<int>& instanceId) {
    if (instanceId) AppManagers::Tooltips().HideTooltip(*instanceId);
    instanceId.reset();
}

/// The entries of a list of state colours, for a receiver that picks by state.
std::vector<const StateColorData*> StateColors(const std::vector<Shared<SkinRewardColorData>>& colors) {
    // The pointers are borrowed from `colors`, so the result must not outlive that list. Null
    // entries are left out.
    std::vector<const StateColorData*> entries;
    for (const Shared<SkinRewardColorData>& entry : colors) {
        if (entry) entries.push_back(entry.Get());
    }
    return entries;
}

}  // namespace

Shared<CalendarStateInfo> CalendarStateInfo::FromCalendarId(std::string_view calendarId) {
    // When the lookup finds no instance, the state info holds null, and the popup's OnPrepare
    // answers that by closing.
    return MakeShared<CalendarStateInfo>(Calendars().GetCalendar(calendarId));
}

// Colours the popup's own parts only. The tiles get the same schema through SetData and take their
// reward colours from it themselves.
void CalendarWidgetColorReceiver::OnApplySchema(const CalendarWidgetColorSchema& schema) {
    if (_backgroundLabelReceiver)
        ApplyReceiverData(Ref<ElementColorReceiver>(_backgroundLabelReceiver), schema.TopRibbonHeader);
    ApplyColor(Ref<Graphic>(_bodyText), schema.BodyText);
    if (_completedOverlayReceiver) {
        ApplyReceiverData(Ref<ElementColorReceiver>(_completedOverlayReceiver), schema.CompletedOverlay);
    }
}

// The day tile.

void DailyRewardWidget::OnCreated() {
    // The stars stay off until SetData brings a day, as only then can RefreshEffect tell whether
    // they belong.
    SetActive(_starsFx, false);
    Calendars().OnRegularRewardClaimed.Add(this, &DailyRewardWidget::Refresh);
    _button->OnClick.Add(this, &DailyRewardWidget::OnClicked);
    _subscribed = true;
}

void DailyRewardWidget::OnDestroyed() {
    Dismiss();
}

void DailyRewardWidget::Dismiss() {
    // The popup dismisses its tiles when it hides and OnDestroyed calls this again later; the flag
    // lets only the first call unsubscribe.
    if (!std::exchange(_subscribed, false)) return;
    if (AppManagers::HasInstance()) Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button) _button->OnClick.RemoveAll(this);
}

void DailyRewardWidget::SetData(Shared<CalendarRewardStateData> state, Shared<CalendarInstanceData> instance,
                                Shared<UIColorSchema> schema, bool leftmost, bool rightmost) {
    _stateData = std::move(state);
    _calendarInstance = std::move(instance);
    _leftmost = leftmost;
    _rightmost = rightmost;
    _validRewards = _stateData ? CalendarManager::GetValidRewards(_stateData->Rewards) : RewardList();
    _colorSchema = schema.As<CalendarWidgetColorSchema>();
    // Comes last, because the refresh reads the fields set above. A null schema is allowed and
    // leaves the tile's colours as they are.
    Refresh();
}

bool DailyRewardWidget::IsDailyGift() const {
    // Judged against the present time at each call, so a tile can count as today's gift at one
    // refresh and as a missed day at a later one.
    return _stateData && _stateData->IsDailyGift(Now());
}

std::string DailyRewardWidget::DayLabel() const {
    LocalizationManager& localization = AppManagers::Localization();
    if (_calendarInstance->ShowRealDate) return localization.FormatDateSimplified(_stateData->ClaimDate);
    // Index counts from zero and the label from one, so index 0 reads as day 1. Callers must have
    // checked both the instance and the state, since neither is tested here.
    return localization.FormatString(CalendarDayKey, localization.FormatNumber(_stateData->Index + 1));
}

void DailyRewardWidget::Refresh() {
    if (!_calendarInstance || !_stateData) return;
    RefreshSkin();
    RefreshPicture();
    RefreshText();
    RefreshEffect();
}

void DailyRewardWidget::RefreshSkin() {
    const CalendarRewardStatus status = Status();
    // The groups are not exclusive: a locked day shows the default group with the locked group,
    // while a claimed day shows only the claimed one.
    SetActive(_defaultGroupRoot, status != CalendarRewardStatus::Claimed);
    SetActive(_claimedGroupRoot, status == CalendarRewardStatus::Claimed);
    SetActive(_lockedGroupRoot, status == CalendarRewardStatus::Locked);
    if (_colorSchema && !_colorSchema->RegularReward.empty() && _colorSchemaReceiver) {
        const std::vector<const StateColorData*> colors = StateColors(_colorSchema->RegularReward);
        _colorSchemaReceiver->ApplyStateColorData(colors, CalendarManager::GetSkinStateFromStatus(status));
    }
}

void DailyRewardWidget::RefreshPicture() {
    // Everything is switched off first, so the cases below only turn on what the present status
    // needs and nothing stays from the status before.
    for (const Ref<SceneObject>& picture :
         {_specialLockedLoader, _lockedLoader, _multipleUnclaimedLoader, _multipleClaimedLoader}) {
        SetActive(picture, false);
    }
    SetActive(Ref<SceneObject>(&_rewardWidget->GetObject()), false);
    SetActive(Ref<SceneObject>(&_amountText->GetObject()), false);
    // Counted over all the day's rewards and not over the valid ones: a day with two rewards, of
    // which one is valid, still gets the picture for several.
    const bool several = _stateData->Rewards.size() > 1;
    switch (Status()) {
        case CalendarRewardStatus::Claimed:
            SetActive(_multipleClaimedLoader, several);
            break;
        case CalendarRewardStatus::Unclaimed:
            SetActive(_multipleUnclaimedLoader, several);
            break;
        case CalendarRewardStatus::Locked:
            // A locked day hides what it holds, so the method ends here, before the reward and its
            // amount are drawn.
            SetActive(_stateData->IsSpecial ? _specialLockedLoader : _lockedLoader, true);
            return;
    }
    // Several rewards have their common picture by now. The test for an empty list also guards the
    // front() below.
    if (several || _validRewards.empty()) return;
    const Shared<RewardItemData>& reward = _validRewards.front();
    _rewardWidget->GetObject().SetActive(true);
    _rewardWidget->SetRenderElements(_renderCamera, _itemRoot);
    _rewardWidget->SetData(reward);
    // The amount is written only for currencies and this token; other rewards show their picture
    // alone.
    if (reward->IsCurrency() || reward->Type == RewardType::SeasonHuntToken) {
        _amountText->GetObject().SetActive(true);
        _amountText->SetText(AppManagers::Localization().FormatNumber(reward->Value));
    }
}

void DailyRewardWidget::RefreshText() {
    const bool today = IsDailyGift();
    // `today` is fixed when the tile refreshes, while DayLabel runs when the label asks for its
    // text. The word for today therefore stays until the next Refresh, even if the day changes
    // meanwhile.
    const auto text = [this, today]() { return today ? Translate(CalendarTodayKey) : DayLabel(); };
    _bottomDayText->SetText(text);
    _bottomClaimedDayText->SetText(text);
}

void DailyRewardWidget::RefreshEffect() {
    if (!_starsFx) return;
    // Only today's gift gets stars, and only until it is claimed. A missed day gets none, although
    // it can still be claimed.
    const bool show = IsDailyGift() && Status() != CalendarRewardStatus::Claimed;
    _starsFx->SetActive(show);
    if (!_starsParticles) return;
    show ? _starsParticles->Play() : _starsParticles->Stop();
}

void DailyRewardWidget::OnClicked() {
    if (!_calendarInstance || !_stateData) return;
    if (Status() == CalendarRewardStatus::Unclaimed) {
        // Today's gift is claimed on the spot. A missed day claims nothing yet: its index, valid
        // rewards and prices go to the claim view, where the player chooses how to pay.
        if (IsDailyGift())
            return Calendars().ClaimDailyGift(_calendarInstance, _stateData->Index, CalendarClaimMethod::Regular);
        auto info = MakeShared<ClaimMissedRewardStateInfo>();
        info->Index = _stateData->Index;
        info->CalendarInstanceData = _calendarInstance;
        info->Rewards = _validRewards;
        info->SkipPrices = Calendars().GetUnclaimedRewardCost(*_calendarInstance, _stateData->Index);
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiClaimCalendarRewardView, info);
    }
    // Reached for a missed day as well. ShowTooltip has no text for an unclaimed day, so there it
    // only closes the tile's earlier tooltip.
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
    // A tile in the first column uses its right anchor and one in the last column its left, which
    // turns the tooltip towards the middle of the grid. In a grid of one column both flags are set
    // and the first test wins.
    const Ref<SceneObject>& anchor = _leftmost ? _rightTooltipAnchor : _rightmost ? _leftTooltipAnchor : _tooltipAnchor;
    // The old tooltip must go before the new id is stored; once its id is overwritten, this tile
    // could no longer close it.
    HideTooltip(_tooltipInstanceId);
    // The namespace is needed, because the member of the same name hides the free function here.
    _tooltipInstanceId = Vovezur::ShowTooltip(anchor, _tooltipContainer, std::move(text));
}

void DailyRewardWidget::HideTooltips() {
    HideTooltip(_tooltipInstanceId);
}

void DailyRewardWidget::ShowClaimArrowOn(const Ref<Transform>& arrow) {
    // One arrow serves all the tiles and moves by changing its parent. The zero position then sets
    // it on this tile's anchor, wherever it stood under the last one.
    arrow->SetParent(_reminderAnchor, Keep::LocalPose);
    if (const Ref<RectTransform> rect = arrow.As<RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

// The mega reward's tile.

void MegaRewardWidget::OnCreated() {
    Calendars().OnRegularRewardClaimed.Add(this, &MegaRewardWidget::OnRegularRewardClaimed);
    _button->OnClick.Add(this, &MegaRewardWidget::OnClicked);
    _subscribed = true;
}

void MegaRewardWidget::OnDestroyed() {
    if (!std::exchange(_subscribed, false)) return;
    if (AppManagers::HasInstance()) Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button) _button->OnClick.RemoveAll(this);
}

void MegaRewardWidget::SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init) {
    _instanceData = std::move(instance);
    _reward = _instanceData ? CalendarManager::ResolveMegaReward(_instanceData->MegaReward) : nullptr;
    // Made at the first call that brings an instance and then kept, so the refreshes after each
    // claim do not build the text again.
    if (_megaRewardString.empty() && _instanceData) {
        const std::string name = CalendarManager::GetMegaRewardNameLocalized(*_instanceData);
        _megaRewardString = AppManagers::Localization().FormatString(MegaRewardOwnedKey, name);
    }
    _colorSchema = schema.As<CalendarWidgetColorSchema>();
    Refresh(init);
}

std::string MegaRewardWidget::ButtonText() const {
    // Reads _status when the label asks for its text, so Refresh has to store the new status
    // before it sets the label.
    if (_status == CalendarRewardStatus::Unclaimed) return Translate(MegaRewardCollectKey);
    return AppManagers::Localization().FormatString(
        MegaRewardLockedKey, AppManagers::Localization().FormatNumber(_instanceData->TotalClaimsToUnlockMegaReward),
        CalendarManager::GetMegaRewardNameLocalized(*_instanceData));
}

// With `init` false, the counter and the reward's picture are left alone. After a regular claim,
// OnRegularRewardClaimed moves the counter itself, so that the number can change along with the
// animation instead of ahead of it.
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
        _notClaimedText->SetText([this] { return ButtonText(); });
        _counterBackground->SetActive(true);
        if (init) UpdateCounter();
    }
    if (_colorSchema && !_colorSchema->MegaReward.empty() && _colorReceiver) {
        // The mega reward has its own mapping from status to skin state, separate from the one
        // that the day tiles use.
        const std::vector<const StateColorData*> colors = StateColors(_colorSchema->MegaReward);
        _colorReceiver->ApplyStateColorData(colors, CalendarManager::GetMegaRewardSkinStateFromStatus(_status));
    }
    RefreshEffect();
    if (init && _reward) {
        _rewardWidget->SetRenderElements(_renderCamera, _itemRoot);
        _rewardWidget->SetData(_reward);
    }
}

void MegaRewardWidget::UpdateCounter() {
    if (!_instanceData) return;
    const int needed = _instanceData->TotalClaimsToUnlockMegaReward;
    // Held at the needed count, so the counter never reads above its goal: with 20 needed and 23
    // claimed it shows 20 of 20.
    const int claimed = std::min(_instanceData->TotalRegularRewardsClaimed(), needed);
    LocalizationManager& localization = AppManagers::Localization();
    // The pattern is a field of the widget, so fmt can check it only at run time. It may refer to
    // two arguments, the claimed count first and the needed count second.
    _counterText->SetText(fmt::format(fmt::runtime(_counterFormat), localization.FormatNumber(claimed),
                                      localization.FormatNumber(needed)));
}

void MegaRewardWidget::OnRegularRewardClaimed() {
    if (!_instanceData) return;
    Refresh(false);
    // Once the goal is passed the counter has nothing new to show. With 20 needed, the 20th claim
    // still plays the animation and the 21st returns here.
    if (_instanceData->TotalRegularRewardsClaimed() > _instanceData->TotalClaimsToUnlockMegaReward) return;
    if (!_animation) return UpdateCounter();
    // A claim can come while the animation of the last one is running; stopping and rewinding
    // makes it start from the beginning.
    _animation->Stop();
    _animation->Rewind();
    // The new number is set in the callback together with the punch, so the two are seen as one
    // change. Without an animation the line above sets it at once.
    _animation->Play({}, [this] {
        Tweens::PunchScale(Ref<Transform>(&_counterText->GetTransform()), Vector3{1, 1, 1} * _bounceAmount, _bounceTime,
                           1, 0.7f)
            .SetUnscaled();
        UpdateCounter();
    });
}

void MegaRewardWidget::RefreshEffect() {
    if (!_starsFx) return;
    const bool show = _status == CalendarRewardStatus::Unclaimed;
    _starsFx->SetActive(show);
    if (!_starsParticles) return;
    show ? _starsParticles->Play() : _starsParticles->Stop();
}

void MegaRewardWidget::OnClicked() {
    if (!_instanceData) return;
    if (_status == CalendarRewardStatus::Unclaimed) {
        Calendars().ClaimMegaReward(_instanceData);
        // This tile subscribes only to regular claims, so it redraws itself after claiming the
        // mega reward. False keeps the counter and the picture as they are.
        return Refresh(false);
    }
    ShowTooltip();
}

void MegaRewardWidget::ShowTooltip() {
    if (!_instanceData) return;
    // Stays empty for an unclaimed reward, which a tap claims instead of explaining; an empty text
    // opens no tooltip.
    std::string text;
    if (_status == CalendarRewardStatus::Claimed) text = Translate(MegaRewardTooltipOwnedKey);
    if (_status == CalendarRewardStatus::Locked) {
        LocalizationManager& localization = AppManagers::Localization();
        text = localization.FormatString(MegaRewardTooltipLockedKey,
                                         localization.FormatNumber(_instanceData->TotalClaimsToUnlockMegaReward),
                                         CalendarManager::GetMegaRewardNameLocalized(*_instanceData));
    }
    HideTooltip(_tooltipInstanceId);
    _tooltipInstanceId = Vovezur::ShowTooltip(_tooltipAnchor, _tooltipContainer, std::move(text));
}

void MegaRewardWidget::HideTooltips() {
    HideTooltip(_tooltipInstanceId);
}

// The popup.

void CalendarPopupSlice::OnPrepare(CalendarStateInfo& info) {
    // Leaves before anything is subscribed or drawn, since the rest of the popup relies on having
    // an instance.
    if (!info.InstanceData) return CloseForLackOfStateInfo();
    _calendarInstance = info.InstanceData;
    if (const Shared<CalendarUI>& ui = _calendarInstance->UIData) {
        Popup().SetTitleTextKey(ui->HeaderTitleKey, ui->SubtitleKey);
    }
    _deactivationTime = _calendarInstance->DeactivationDate();
    _expirationCheck = 0;
    // Cleared at each preparation, so that a calendar found completed shows its completed state in
    // this opening too.
    _completedShown = false;
    Calendars().OnMegaRewardClaimed.Add(this, [this] { Refresh(false); });
    Calendars().OnRegularRewardClaimed.Add(this, [this] { Refresh(false); });
    Refresh(true);
}

void CalendarPopupSlice::Refresh(bool init) {
    if (!_calendarInstance) return;
    if (_calendarInstance->UIData) _topImageLoader->Request(_calendarInstance->UIData->HeaderImage);
    PopulateTiles();
    PlaceClaimArrow();
    const bool hasMegaReward = _calendarInstance->MegaReward != nullptr;
    _megaRewardWidget->GetObject().SetActive(hasMegaReward);
    // Runs after every claim, not just at the opening. `init` tells the tile whether to draw its
    // counter and picture or leave them.
    if (hasMegaReward) _megaRewardWidget->SetData(_calendarInstance, ResolveColorSchema(), init);
    if (_calendarInstance->IsCompleted()) {
        // Both claim events lead here, so a completed calendar may be refreshed repeatedly. The
        // exchange lets only the first of these refreshes start the delayed routine.
        if (!std::exchange(_completedShown, true)) StartRoutine(ShowCompleted());
    } else {
        _completedStateRoot->SetActive(false);
    }
    if (const Shared<CalendarWidgetColorSchema> schema = ResolveColorSchema()) {
        if (_colorSchemaReceiver) {
            _colorSchemaReceiver->TryApplySchema(*schema);
        } else {
            UiLog().Warning(
                " Missing reference for the ColorSchemaReceiver. Please, check the widget and fix "
                "the null ref in case you want to apply color schemas!");
        }
    }
}

void CalendarPopupSlice::PopulateTiles() {
    // Tiles that exist are refreshed in place, which keeps their order and the arrow that may hang
    // under one of them.
    if (!_regularRewards.empty()) {
        for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
            if (tile) tile->Refresh();
        }
        return;
    }
    // A count of zero would break the remainder taken below, so anything under one is treated as a
    // single column. Each tile then stands at both edges.
    const int columns = std::max(1, _columns);
    const auto& states = _calendarInstance->DailyRewardStates;
    for (size_t i = 0; i < states.size(); ++i) {
        const Ref<DailyRewardWidget> tile = Instantiate(_dayTileTemplate, &_calendarGridRoot->GetObject());
        tile->GetObject().SetName(fmt::format("day{}", i + 1));
        tile->GetObject().SetActive(true);
        // The container and the camera are handed over before SetData, because its refresh already
        // passes the camera on to the reward's picture.
        tile->SetTooltipContainer(_tooltipContainer);
        tile->SetRenderElements(_renderCamera);
        _regularRewards.push_back(tile);
        // With 7 columns, index 6 falls in column 6, the right edge, and index 7 starts the next
        // row in column 0.
        const int column = static_cast<int>(i) % columns;
        tile->SetData(states[i], _calendarInstance, ResolveColorSchema(), column == 0, column == columns - 1);
    }
}

void CalendarPopupSlice::PlaceClaimArrow() {
    // This one answer decides both the tile and the wording: the catch-up text goes with the
    // oldest missed day, and the claim text with today's gift.
    const bool collected = CalendarManager::IsDailyGiftCollected(_calendarInstance);
    Ref<DailyRewardWidget> target;
    for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
        if (!tile || tile->Status() != CalendarRewardStatus::Unclaimed) continue;
        target = tile;
        // The oldest missed day once today's gift is taken; else today's, which comes after every missed day.
        if (collected) break;
    }
    // Without an unclaimed tile the arrow is hidden and stays under its last parent.
    _claimArrowRoot->GetObject().SetActive(target != nullptr);
    if (target) target->ShowClaimArrowOn(_claimArrowRoot);
    _claimText->SetText(
        [collected] { return Translate(collected ? "ui.common.catch_up" : "ui.common.claimUpperCase"); });
}

Shared<CalendarWidgetColorSchema> CalendarPopupSlice::ResolveColorSchema() {
    // Refresh asks for the schema more than once and each new tile asks too, so the result is kept
    // after the first call, even when it is null.
    if (std::exchange(_colorSchemaResolved, true)) return _colorSchema;
    const Shared<CalendarUI>& ui = _calendarInstance ? _calendarInstance->UIData : nullptr;
    const Ref<UIManager> manager = UIManager::Instance();
    if (ui && !ui->ColorSchemaId.empty() && manager) {
        _colorSchema = manager->Schemas().Get<CalendarWidgetColorSchema>(ui->ColorSchemaId);
    }
    return _colorSchema;
}

Routine CalendarPopupSlice::ShowCompleted() {
    co_await Wait::RealSeconds(2.5f);
    // The delay gives the player time to open tooltips, so they are closed just before the
    // completed state appears.
    _megaRewardWidget->HideTooltips();
    for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
        if (tile) tile->HideTooltips();
    }
    _completedStateRoot->SetActive(true);
}

void CalendarPopupSlice::OnUpdate() {
    // Adds up unscaled time, so a change of the time scale does not alter how often the
    // deactivation time is checked, about once a second.
    _expirationCheck += VovezurTime::unscaledDeltaTime;
    if (_expirationCheck < 1) return;
    _expirationCheck = 0;
    if (_calendarInstance && Now() >= _deactivationTime) GoBack();
}

void CalendarPopupSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    // The events belong to the calendar manager, so there is nothing to leave when AppManagers has
    // no instance. The tiles are dismissed in either case and make the same test themselves.
    if (AppManagers::HasInstance()) {
        Calendars().OnMegaRewardClaimed.RemoveAll(this);
        Calendars().OnRegularRewardClaimed.RemoveAll(this);
    }
    for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
        if (tile) tile->Dismiss();
    }
}

// The missed day's claim.

void ClaimMissedRewardSlice::OnPrepare(ClaimMissedRewardStateInfo& info) {
    if (!info.CalendarInstanceData) return CloseForLackOfStateInfo();
    // Guards one opening against a double claim, so it starts afresh with each preparation.
    _claimed = false;
    // The number of slots is fixed by the scene. With 4 slots and 2 rewards, slots 0 and 1 are
    // filled and slots 2 and 3 hidden; rewards past the last slot are not drawn.
    for (size_t i = 0; i < _rewardWidgets.size(); ++i) {
        const Ref<BaseRewardWidget>& slot = _rewardWidgets[i];
        if (!slot) continue;
        slot->GetObject().SetActive(i < info.Rewards.size());
        if (i < info.Rewards.size()) slot->SetData(info.Rewards[i]);
    }
    _regularPrice.reset();
    std::optional<Currency> adPrice;
    // A price with a currency type goes to the pay button; one without a type but with an ad
    // placement goes to the ad button. If the list holds two of a kind, the later one counts, and
    // an entry with neither is passed over.
    for (const Currency& price : info.SkipPrices) {
        if (price.CurrencyType != CurrencyType::None) {
            _regularPrice = price;
        } else if (!price.AdPlacement.empty()) {
            adPrice = price;
        }
    }
    _payWithCurrencyButton->GetObject().SetActive(_regularPrice.has_value());
    if (_regularPrice) {
        _skipPriceDisplay->SetPrice(*_regularPrice, false);
        // Subscribed only when there is a price, and PrepareHide makes the same test to
        // unsubscribe. _regularPrice must therefore keep its value while the view is open.
        _payWithCurrencyButton->OnClick.Add(this, &ClaimMissedRewardSlice::Pay);
    }
    _adPriceShown = false;
    const Shared<AdPlacementData> placement =
        adPrice ? AppManagers::AdPlacements().GetAdPlacementByPlacementId(adPrice->AdPlacement) : nullptr;
    // An ad price alone is not enough: if its placement cannot be found, the ad button stays
    // hidden and nothing is subscribed to it.
    _adsRoot->SetActive(placement != nullptr);
    if (placement) {
        _adPriceShown = true;
        _adsButton->Initialize(placement, Ads::RequestType::Single);
        _adsButton->OnWatchedAdSuccess.Add(this, [this] { Claim(CalendarClaimMethod::LateAds); });
    }
    const bool hasLootBox = std::ranges::any_of(info.Rewards, [](const Shared<RewardItemData>& reward) {
        return reward && reward->Type == RewardType::LootBox;
    });
    // Only a loot box has contents to look into, so the info button appears just for rewards that
    // include one.
    _infoButton->SetActive(hasLootBox);
}

void ClaimMissedRewardSlice::Pay() {
    // Tests the same two things for which Claim returns early, so that a second tap does not take
    // currency for a claim that is then ignored.
    if (!_regularPrice || !_stateInfo || _claimed) return;
    // A day that is no longer claimable, as after a claim on another device, must not be paid for.
    const Shared<CalendarRewardStateData> state = _stateInfo->CalendarInstanceData->StateAt(_stateInfo->Index);
    if (!state || state->Status != CalendarRewardStatus::Unclaimed) return GoBack();
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    if (wallet.CanAfford(*_regularPrice)) {
        // The price is taken before the claim is made, and only after CanAfford has agreed.
        wallet.RemoveCurrency(*_regularPrice, RewardOrigin::Calendar);
        return Claim(CalendarClaimMethod::LateCurrency);
    }
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    if (!notEnough) return;
    // The shortfall and not the full price: at a price of 100 with 30 in the wallet, 70 is asked
    // for.
    const int missing = _regularPrice->Value - wallet.GetCurrency(_regularPrice->CurrencyType);
    notEnough->Show(
        _regularPrice->CurrencyType, missing,
        [](bool) {
            // The callback captures nothing of this view and looks the system up again, so it does
            // not depend on the view still being there.
            if (const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>()) {
                system->Dismiss(true, false);
            }
        },
        true);
}

void ClaimMissedRewardSlice::Claim(CalendarClaimMethod method) {
    // Both the pay button and a watched ad lead here, and the first to arrive wins. Without state
    // info the flag is left unset, because the exchange is not reached.
    if (!_stateInfo || std::exchange(_claimed, true)) return;
    if (const Ref<RewardViewSystem> views = GetSystem<RewardViewSystem>()) {
        // Subscribed before the claim, so that a signal given while the claim is being made is not
        // missed.
        views->OnLastRewardShown.Add(this, &ClaimMissedRewardSlice::Close);
    }
    // The same call serves today's gift and missed days. The index picks the day, and the method
    // tells how it was obtained.
    Calendars().ClaimDailyGift(_stateInfo->CalendarInstanceData, _stateInfo->Index, method);
}

void ClaimMissedRewardSlice::Close() {
    // Unsubscribes first, as the reward view also serves other rewards, and a later one would
    // otherwise cause another step back.
    if (const Ref<RewardViewSystem> views = GetSystem<RewardViewSystem>()) views->OnLastRewardShown.RemoveAll(this);
    // After the reward view's own step back, which is queued already.
    NavigationManager::QueueGoBack();
}

void ClaimMissedRewardSlice::HandleInfoButtonClicked() {
    if (!_stateInfo) return;
    for (const Shared<RewardItemData>& reward : _stateInfo->Rewards) {
        if (!reward || reward->Type != RewardType::LootBox) continue;
        const Shared<LootBoxDataCollection>& boxes = GameDataManager::Instance().LootBoxes();
        if (const Shared<LootBoxData> box = boxes ? boxes->GetLootBoxData(reward->ID) : nullptr) {
            LootTableContentPopupStateInfo::Open(box);
        }
        // Ends at the first loot box, whether its data was found or not, so one tap opens at most
        // one popup.
        return;
    }
}

void ClaimMissedRewardSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    // Repeats the conditions under which OnPrepare subscribed, so a button that was never set up
    // is left untouched.
    if (_regularPrice) _payWithCurrencyButton->OnClick.RemoveAll(this);
    if (_adPriceShown) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

// The menu's entry.

void CalendarAccessWidget::OnCreated() {
    // Hidden until UpdateState has found an active calendar, so the entry does not show empty.
    _visualsRoot->SetActive(false);
    CalendarManager& calendars = Calendars();
    calendars.OnRegularRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    calendars.OnMegaRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    // A claim of today's gift is shown at once, before its reward view closes.
    calendars.OnCalendarUpdate.Add(this, &CalendarAccessWidget::UpdateState);
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { UpdateState(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CalendarAccessWidget::UpdateState);
    UpdateState();
}

void CalendarAccessWidget::OnDestroyed() {
    // Must name the same events as OnCreated, as one left out would go on calling a destroyed
    // widget. The managers are not asked for once AppManagers has no instance.
    if (!AppManagers::HasInstance()) return;
    Calendars().OnRegularRewardClaimed.RemoveAll(this);
    Calendars().OnMegaRewardClaimed.RemoveAll(this);
    Calendars().OnCalendarUpdate.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void CalendarAccessWidget::UpdateState() {
    _calendarInstance = Calendars().GetActiveCalendar();
    _visualsRoot->SetActive(_calendarInstance != nullptr);
    if (!_calendarInstance) return;
    const std::string icon = _calendarInstance->UIData ? _calendarInstance->UIData->AccesPointIcon : std::string();
    // A calendar without UI data or without an icon of its own gets the default one requested
    // instead.
    _iconLoader->Request(icon.empty() ? _defaultIcon : icon);
    // Only a reward ready to be taken turns the entry golden; while locked and after the claim it
    // has the default background.
    const bool gold = _calendarInstance->MegaRewardStatus == CalendarRewardStatus::Unclaimed;
    _goldBackground->SetActive(gold);
    _defaultBackground->SetActive(!gold);
    if (_notification) _notification->CheckForNotifications();
}

void CalendarAccessWidget::Open() {
    // The calendar is looked up at the tap, because the one stored by UpdateState may be out of
    // date by then.
    const Shared<CalendarInstanceData> instance = Calendars().GetActiveCalendar();
    if (!instance) return;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCalendarPopupView,
                                                  MakeShared<CalendarStateInfo>(instance));
}

// The popup rules.

void BasePopupOpeningCalendar::Open(const PopupEntry& entry) {
    ShowCalendar(entry, {});
}

void BasePopupOpeningCalendar::ShowCalendar(const PopupEntry&, std::string_view calendarId) {
    const Shared<CalendarInstanceData> instance =
        calendarId.empty() ? Calendars().GetActiveCalendar() : Calendars().GetCalendar(calendarId);
    if (!instance) return;
    // Passes the found instance's own id, so an empty request reaches the shortcut as the id of
    // the active calendar.
    GameShortcut::Open(ShortcutLocation::Calendar,
                       {.Data = instance->CalendarID, .RemoveCurrent = true, .AutomaticOpening = _isAutomatic});
}

void PopupOpeningExternalCalendar::Open(const PopupEntry& entry) {
    constexpr auto kRequestId = "calendar_view";
    // A request that is missing or has no data gives an empty string, which ShowCalendar takes as
    // the active calendar.
    const std::string data = AppManagers::Popups().GetExternalPopupRequest(kRequestId).value_or("");
    // The data is copied out first and the request then removed, before the calendar is looked up.
    // It is thus spent even when no calendar opens, and does not come up again.
    AppManagers::Popups().RemoveExternalPopupRequest(kRequestId);
    ShowCalendar(entry, data);
}

}  // namespace Brantel::Vovezur
