/*
 * Hosts one challenge tab in a popup and ties it to the popup's life. `OnPrepare` looks the
 * challenge up by id, hands it to the tab and subscribes to game-data updates; `PrepareHide` ends
 * that subscription and `Hide` reports the close. The challenge found in `OnPrepare` is kept for
 * the later steps, which all allow for there being none.
 */
#include "meta/challenges/screens/tab/challenge_popup_slice.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/tab/challenge_tab.h"
#include "meta/rewards/derived_reward_response.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

namespace {

constexpr auto InfoViewId = "ui_challenge_info_popup_view";

}  // namespace

DESCRIBE(ChallengePopupSlice) {
    FIELD(_genericChallengeTab);
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
    METHOD(ShowInfo);
}

void ChallengePopupSlice::OnPrepare(ChallengeStateInfo& stateInfo) {
    ChallengeManager& challenges = AppManagers::Challenges();
    _info = _stateInfo;
    _challenge = challenges.GetChallenge(stateInfo.ChallengeID);

    // The tab builds itself when it is enabled, so it is switched off while it takes the challenge.
    SceneObject& tab = _genericChallengeTab->GetObject();
    tab.SetActive(false);
    _genericChallengeTab->Initialize(_challenge, nullptr, _renderCamera, _renderModelsRoot, stateInfo.accessEnabled);
    // Switching the tab on runs its `OnEnabled`, which also puts back the button listeners that
    // `Initialize` removed. Without this off and on, the tab's buttons would not react.
    tab.SetActive(true);

    // A challenge that is gone shows the tab's no-challenge area and reveals nothing.
    if (_challenge && !challenges.HasBeenRevealed(*_challenge)) challenges.MarkAsRevealed(*_challenge).Dismiss();

    // Removing first keeps a single subscription even if the popup is prepared again before it
    // hides.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ChallengePopupSlice::OnGameDataProcessed);
}

// No other screen opens the information page: without the popup's corner button no player would ever reach it.
void ChallengePopupSlice::ShowInfo() {
    if (!_challenge) return;
    // The related challenge may be missing, and the page then gets a null pointer for it. This
    // local reference keeps a found one alive during the call below.
    const Shared<ChallengeInstanceData> related = AppManagers::Challenges().GetChallenge(_challenge->RelatedChallenge);
    // Without state info, access counts as not enabled.
    const bool access = _info && _info->accessEnabled;
    NavigationManager::Instance().QueueNavigation(InfoViewId,
                                                  ChallengeStateInfo::From(*_challenge, related.Get(), access));
}

void ChallengePopupSlice::OnGameDataProcessed() {
    if (_challenge && !AppManagers::Challenges().IsRunning(*_challenge)) NavigationManager::Instance().RemoveMe(this);
}

void ChallengePopupSlice::ViewFullyShown() {
    ComposedPopupSliceOf<ChallengeStateInfo>::ViewFullyShown();
    if (_challenge) AppManagers::Challenges().TryIncreaseChallengeGroupOnStagedChallenges(_challenge);
}

void ChallengePopupSlice::PrepareHide() {
    // Unsubscribed before the hiding starts, so that a data update arriving meanwhile can't ask
    // for the removal of a popup that is already leaving.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    ComposedPopupSliceOf<ChallengeStateInfo>::PrepareHide();
}

void ChallengePopupSlice::Hide() {
    ComposedPopupSliceOf<ChallengeStateInfo>::Hide();
    // `_info` is still null if the popup hides without having been prepared.
    if (_info) _info->OnClose();
}

}  // namespace Brantel::Vovezur
