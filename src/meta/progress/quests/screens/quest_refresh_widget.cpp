/*
 * Offers a refresh of a section's current set, by ad or by keys, and counts down to the set's end.
 * SetData decides from the state which buttons are shown and which of the two timers runs. A tap
 * on the key button or a watched ad hands the stored state to the quest manager, which tries the
 * refresh; the panel itself does not touch the set.
 */
#include "meta/progress/quests/screens/quest_refresh_widget.h"

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/screens/quest_widget_animator.h"
#include "meta/shop/wallet/currency.h"
#include "meta/widgets/price_display.h"
#include "platform/base/describe.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestRefreshWidget) {
    FIELD(_adsButton);
    FIELD(_keyButton);
    FIELD(_keyDisplay);
    FIELD(_timerSmall);
    FIELD(_timerBig);
    FIELD(_questAnimator);
    METHOD(OnKeyClicked);
}

namespace {

constexpr auto NextBatchRotatingKey = "ui.quests.next_batch_rotating";

constexpr auto SeasonEndParamKey = "ui.hunts.seasonHuntEndParam";

constexpr auto RefreshPlacement = "RefreshSetDaily";

DateTime Now() {
    return AppCore::Time().UTCTime();
}

QuestManager& Quests() {
    return AppManagers::Quests();
}

}  // namespace

// The refresh panel.

void QuestRefreshWidget::OnCreated() {
    // Paired with RemoveAll in OnDestroyed, or the button could call a panel that is gone.
    _adsButton->OnWatchedAdSuccess.Add(this, &QuestRefreshWidget::OnAdWatched);
}

void QuestRefreshWidget::OnDestroyed() {
    _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

void QuestRefreshWidget::SetData(const Shared<QuestSectionInstanceData>& state) {
    GetTransform().SetLocalScale(Vector3{1});
    GetObject().SetActive(true);
    _instanceData = state;
    // Both stay false when no refresh is allowed, which hides both buttons and leaves the big
    // timer.
    bool ads = false;
    bool keys = false;
    if (state->IsRefreshAllowed(Now(), PaidRefreshType::Either)) {
        ads = state->HasRefreshCostWithAds();
        keys = state->HasRefreshCostWithKeys();
    }
    _adsButton->GetObject().SetActive(ads);
    _keyButton->GetObject().SetActive(keys);
    if (keys) _keyDisplay->SetPrice(Currency(CurrencyType::Keys, state->GetCurrentRefreshCost()), false);
    if (ads) {
        _adsButton->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId(RefreshPlacement)),
                               Ads::RequestType::Single);
    }
    const Ref<UITimeUpdater>& shown = ads || keys ? _timerSmall : _timerBig;
    _timerSmall->GetObject().SetActive(ads || keys);
    _timerBig->GetObject().SetActive(!ads && !keys);
    const DateTime end = state->ActiveQuestSet->EndTime;
    shown->ClearLast();
    // A set that lasts to the season's end or beyond has no next batch to announce, so the text is
    // the season's end one.
    shown->SetTextKey(state->GlobalEndTime() <= end ? SeasonEndParamKey : NextBatchRotatingKey);
    shown->Init(end);
}

void QuestRefreshWidget::OnKeyClicked() {
    // The time is read at the tap, not kept from SetData, since the set may have expired while the
    // panel was open.
    if (_instanceData) Quests().TryKeyRefreshQuestSet(_instanceData, Now());
}

void QuestRefreshWidget::OnAdWatched() {
    if (_instanceData) Quests().TryAdRefreshQuestSet(_instanceData, Now());
}

}  // namespace Brantel::Vovezur
