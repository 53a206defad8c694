/*
 * Feeds a challenge's progress into the bar logic of BaseProgressWidget, which supplies the
 * drawing through ShowProgress while the overrides here supply numbers, state, icon and colours.
 * The challenge is either set from outside or taken from the run by InitChallenge, and is then
 * kept. While the widget is enabled, a collected challenge reward redraws the bar.
 * UpdateVisibleElements relies on the state that UpdateProgressState stored in _progressState.
 */
#include "meta/challenges/screens/common/challenge_progress_widget.h"

#include <string>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/navigation/game_shortcut.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeProgressWidget) {
    FIELD(_iconLoader);
    FIELD(_challengeIcon);
    FIELD(_claimIconRoot, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
    METHOD(Navigation);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

}  // namespace

// The progress bar.

void ChallengeProgressWidget::OnCreated() {
    // Remembered before UpdateVisibleElements can move the icon under the claim root; afterwards
    // the icon's own parent would no longer tell where it came from.
    _originalIconParent = _challengeIcon->GetTransform().Parent();
}

void ChallengeProgressWidget::OnEnabled() {
    BaseProgressWidget::OnEnabled();
    InitChallenge();
    // Removing first keeps a single subscription if the widget is enabled again without OnDisabled
    // in between; otherwise one reward would redraw the bar twice.
    Challenges().OnChallengeRewardCollected.Remove(this, &ChallengeProgressWidget::HandleRewardCollected);
    Challenges().OnChallengeRewardCollected.Add(this, &ChallengeProgressWidget::HandleRewardCollected);
}

void ChallengeProgressWidget::OnDisabled() {
    // At shutdown the managers can be gone before this widget is disabled, and then there is
    // nothing left to unsubscribe from.
    if (AppManagers::HasInstance()) {
        Challenges().OnChallengeRewardCollected.Remove(this, &ChallengeProgressWidget::HandleRewardCollected);
    }
}

void ChallengeProgressWidget::InitChallenge() {
    // A challenge from SetChallenge wins over the run's. The result can still be null, so callers
    // test it again.
    if (!_challengeInstance) _challengeInstance = ChallengeManager::RunChallenge();
}

void ChallengeProgressWidget::HandleRewardCollected(const Shared<ChallengeInstanceData>& /*instance*/,
                                                    const Shared<RewardTierData>& /*tier*/, int /*tierIndex*/) {
    // The arguments are ignored: a reward of another challenge redraws this bar too.
    ShowProgress();
}

void ChallengeProgressWidget::Navigation() {
    if (!_challengeInstance) return;
    GameShortcut::Open(ShortcutLocation::ChallengePopup_NoAccess, _challengeInstance->ChallengeID);
}

Shared<IRewardProgress> ChallengeProgressWidget::GetCurrentProgress() const {
    return _challengeInstance;
}

Shared<IRewardProgress> ChallengeProgressWidget::GetLastProgressSnapshot() const {
    return Challenges().LastChallengeProgressSnapshot();
}

bool ChallengeProgressWidget::HasAnyProgress(const IRewardProgress& /*progress*/) const {
    // Having a challenge is enough, so a bar at 0 counts as progress as well.
    return _challengeInstance != nullptr;
}

void ChallengeProgressWidget::LoadAddressableItems() {
    BaseProgressWidget::LoadAddressableItems();
    InitChallenge();
    if (!_challengeInstance) return;
    const Shared<ChallengeData> data =
        GameDataManager::Instance().Challenges()->GetById(_challengeInstance->ChallengeID);
    // Without milestone display data no icon is requested, even if the UI data names one. With it,
    // the UI icon comes first and the milestone image is the fallback.
    if (!data || !data->MilestoneDisplayData) return;
    const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    _iconLoader->Request(ui && !ui->Icon.empty() ? ui->Icon : data->MilestoneDisplayData->ImageId);
}

void ChallengeProgressWidget::UpdateProgressState(const IRewardProgress& progress) {
    // Tested before completion, so a finished challenge with a reward still to claim shows as
    // claimable, not as completed.
    if (progress.HasUnclaimedReward()) {
        _progressState = ProgressVisualState::ClaimableReward;
    } else if (const auto* challenge = dynamic_cast<const IChallengeProgress*>(&progress);
               challenge != nullptr && challenge->IsComplete()) {
        _progressState = ProgressVisualState::Completed;
    } else {
        _progressState = ProgressVisualState::Default;
    }
}

void ChallengeProgressWidget::UpdateVisibleElements(const IRewardProgress& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    Transform& icon = _challengeIcon->GetTransform();
    if (_progressState == ProgressVisualState::ClaimableReward && _claimIconRoot) {
        icon.SetParent(_claimIconRoot, Keep::LocalPose);
    } else if (_claimIconRoot && _originalIconParent &&
               _originalIconParent != _claimIconRoot->GetTransform().Parent()) {
        icon.SetParent(_originalIconParent, Keep::LocalPose);
    }
    InitChallenge();
    if (!_challengeInstance) return;
    // An ended challenge stays visible as long as a reward that needs no ad is unclaimed;
    // unclaimed ad rewards alone don't keep it on screen.
    if (!Challenges().IsRunning(*_challengeInstance) && !_challengeInstance->HasNonAdsUnclaimedReward()) {
        GetObject().SetActive(false);
    }
    if (_colorReceiver) {
        const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
        _colorReceiver->ApplySchema(ui ? ui->HeaderColorSchema : std::string());
    }
}

std::pair<int64_t, int64_t> ChallengeProgressWidget::GetProgressAndTarget(const IRewardProgress& progress,
                                                                          bool forceFill) const {
    // Both numbers are absolute, not relative to the previous tier. With 320 points and the next
    // reward at 500 this gives {320, 500}, and {500, 500} with forceFill.
    const int64_t target = progress.NextRewardTarget();
    return {forceFill ? target : progress.AbsoluteProgress(), target};
}

}  // namespace Brantel::Vovezur
