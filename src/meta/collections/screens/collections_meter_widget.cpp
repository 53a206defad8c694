/*
 * Shows the player's collection points against the score the next meter tier requires, with that
 * tier's reward beside it. Points, target and tier state are read afresh from the collections
 * manager at each refresh; the count taken at `Init` is kept only to choose how long the bar's
 * animation lasts. Every redraw goes through `UpdateDisplay`: `Init` and a claimed reward set the
 * bar at once, while arriving points animate it. `OnCreated` subscribes to the events behind those
 * redraws and `Clear` undoes it.
 */
#include "meta/collections/screens/collections_meter_widget.h"

#include <algorithm>
#include <string>

#include "app/app_managers.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/stackable_rewards_widget.h"
#include "meta/widgets/flying_sprite.h"
#include "platform/animation/ease.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionsMeterWidget) {
    FIELD(_minProgressTime);
    FIELD(_maxProgressTime);
    FIELD(_progressThreshold);
    FIELD(_stackedRewardWidget);
    FIELD(_tooltipAnchor);
    FIELD(_pointsText);
    FIELD(_targetText);
    FIELD(_progressBar);
    // Declared optional, so `OnCreated` and `Clear` test it before use; without it no flight of
    // points triggers a refresh, only claims do.
    FIELD(_listener, OptionalReference());
}

namespace {

constexpr auto MeterTooltipKey = "ui.collections.meter_tooltip";

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// The meter.

void CollectionsMeterWidget::OnCreated() {
    if (_listener) _listener->OnOperationFirstDespawn.Add(this, &CollectionsMeterWidget::HandleOperationAdded);
    Collections().OnMeterRewardClaimed.Add(this, &CollectionsMeterWidget::HandleRewardClaimed);
    _subscribed = true;
}

void CollectionsMeterWidget::HandleOperationAdded(FlyingSpriteOperation&) {
    UpdateDisplay(true);
}

void CollectionsMeterWidget::HandleRewardClaimed(int, int, int) {
    UpdateDisplay(false);
}

void CollectionsMeterWidget::Init() {
    // The baseline for `GetIncrement`. Later refreshes leave it alone, so the bar's duration is
    // measured from the points held at the last `Init`.
    _currentPoints = Collections().CollectionPoints();
    _pointsText->SetText(FormatNumber(_currentPoints));
    UpdateDisplay(false);
    _progressBar->SetEase(Ease::OutCubic);
}

int CollectionsMeterWidget::GetCurrentProgress() const {
    return Collections().CollectionPoints();
}

int CollectionsMeterWidget::GetTargetProgress() {
    const Shared<RewardTier> next = Collections().GetNextMeterTier();
    // With no tier left the target becomes the points themselves: 1,200 points read "/1,200" and
    // the bar stands full.
    return next ? next->RequiredScore : GetCurrentProgress();
}

// 250 points towards 1,000 give 0.25; points beyond the target are held at 1.
float CollectionsMeterWidget::GetNormalizedProgress() {
    const int target = GetTargetProgress();
    // A player with no points and no tier left has a target of 0: the division would hand the bar 0/0, a NaN that
    // draws no fill at all, where the meter is in truth full.
    return target > 0 ? std::clamp(static_cast<float>(GetCurrentProgress()) / static_cast<float>(target), 0.0f, 1.0f)
                      : 1.0f;
}

float CollectionsMeterWidget::GetIncrement() {
    const int target = GetTargetProgress();
    // With a target of 0 the division gives a NaN or an infinity, and the count's length would then turn on which.
    return target > 0 ? static_cast<float>(target - _currentPoints) / static_cast<float>(target) : 0.0f;
}

std::string CollectionsMeterWidget::GetFormattedTarget() {
    return "/" + FormatNumber(GetTargetProgress());
}

float CollectionsMeterWidget::ProgressSeconds() {
    // With the default settings, a baseline of 400 towards 1,000 leaves 0.6, which takes the
    // longer 1 second; a baseline of 600 leaves 0.4 and takes 0.75.
    return GetIncrement() < _progressThreshold ? _minProgressTime : _maxProgressTime;
}

void CollectionsMeterWidget::UpdateDisplay(bool animate) {
    TryShowTooltip();
    _targetText->SetText(GetFormattedTarget());
    // Written only at `Init`, the points would stand at their first count while the bar fills past them.
    _pointsText->SetText(FormatNumber(GetCurrentProgress()));
    if (animate) {
        _progressBar->To(GetNormalizedProgress(), ProgressSeconds());
    } else {
        _progressBar->SetValue(GetNormalizedProgress());
    }
    _stackedRewardWidget->Clear();
    // The callback holds a bare `this`, so the reward widget must not call it once this widget is
    // gone.
    _stackedRewardWidget->SetData(Collections().GetNextMeterTier(), Collections().GetNextMeterTierState(),
                                  Collections().IsMeterPendingToClaim(), [this] { HandleTryClaim(); });
}

// The pending claim is looked up again at the tap, as it may have changed since the last refresh.
// Nothing is redrawn here: that waits for `OnMeterRewardClaimed`.
void CollectionsMeterWidget::HandleTryClaim() {
    if (Collections().IsMeterPendingToClaim()) {
        Collections().TryClaimMeterReward();
    } else {
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup);
    }
}

void CollectionsMeterWidget::TryShowTooltip() {
    const Shared<CollectionModel> model = Collections().Model();
    // Each refresh comes through here, so these tests hold the tooltip back until the collections
    // have been viewed, and for good once the meter was viewed or a tier claimed.
    if (!model || !model->Viewed || model->MeterViewed || model->HasClaimedAnyMeter()) return;
    auto data = MakeShared<GenericTooltipData>();
    data->LocalizedText = TooltipLocalesRaw(MeterTooltipKey);
    data->Anchor = TooltipArrowAnchor::BottomRight;
    _tooltipInstanceId =
        AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, _tooltipAnchor, data);
    Collections().MarkMeterAsViewed(true);
}

void CollectionsMeterWidget::HideTooltips() {
    // The managers can already be gone at shutdown; the id is dropped either way, so a second call
    // does nothing.
    if (_tooltipInstanceId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipInstanceId);
    _tooltipInstanceId.reset();
}

void CollectionsMeterWidget::Clear() {
    HideTooltips();
    if (_progressBar) _progressBar->Reset();
    // `Clear` can run twice, once from the tab and once from `OnDestroyed`; the flag lets only the
    // first unsubscribe.
    if (!_subscribed || !AppManagers::HasInstance()) return;
    _subscribed = false;
    if (_listener) _listener->OnOperationFirstDespawn.RemoveAll(this);
    Collections().OnMeterRewardClaimed.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
