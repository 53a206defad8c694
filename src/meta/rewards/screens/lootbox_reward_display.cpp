/*
 * Shows a loot box, lets it be squeezed and opened, and then presents the reward from inside.
 * Display stores the content through the base class, and PrepareBox clears the previous showing
 * and either builds the box or goes straight to the reward. HandleSqueezed and HandleOpened then
 * pass the player's steps on to the box model and raise the callbacks set in the content. The
 * display is reused from box to box, so each preparation must reset the state, the animator and
 * the old model before anything new is created.
 */
#include "meta/rewards/screens/lootbox_reward_display.h"

#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/screens/character_event_reward_info_widget.h"
#include "meta/rewards/screens/menu_lootbox_controller.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/frame_time.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

/// The context of a reward that an ad multiplied on these displays.
constexpr auto kRewardDoublerContext = "RewardDoubler";

}  // namespace

// The references marked optional are tested before each use, so a layout may lack them.
// _lootboxRoot is used without a test and must be set.
DESCRIBE(LootboxRewardDisplay) {
    FIELD(_lootboxRoot);
    FIELD(_characterEventWidget, OptionalReference());
    FIELD(_boxImage, OptionalReference());
    FIELD(_lootBoxStars, OptionalReference());
    FIELD(_prizesButton, OptionalReference());
    FIELD(_adWatchingControl, OptionalReference());
    FIELD(_onLootboxSqueeze);
    FIELD(_onLootboxOpen);
    METHOD(ShowContents);
}

void LootboxRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    // The base call comes first because it takes the content over: the parameter is moved from
    // here, and everything after reads _rewardDisplayContent instead.
    RewardDisplay::Display(std::move(content), std::move(callback));
    PrepareBox();
    if (_adWatchingControl && _rewardDisplayContent->RewardItemData) {
        DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
        origin.AddContext(kRewardDoublerContext);
        _adWatchingControl->SetReward(_rewardDisplayContent->RewardItemData, origin);
    }
}

void LootboxRewardDisplay::PrepareBox() {
    ResetState();
    _currentAnimator = nullptr;
    DestroyBox();
    HideReward();
    _lootBoxData = GameDataManager::Instance().LootBoxes()->GetLootBoxData(_rewardDisplayContent->LootboxId);
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    // Null when the box data, the visuals system or the model itself is absent; each of these
    // leads to the path without a box below.
    const Ref<SceneObject> model =
        _lootBoxData && visuals ? visuals->GetLootBoxMenuModel(_lootBoxData->VisualId) : nullptr;
    if (_boxImage) {
        _boxImage->SetSprite(_lootBoxData && visuals ? visuals->GetLootBoxIcon(_lootBoxData->VisualId) : nullptr);
    }
    if (_prizesButton) _prizesButton->SetActive(true);
    // Without a box to show, what was inside is shown at once, details and balances after the grant included:
    // staying open on nothing would leave the player with the balances from before a reward that was already given.
    if (!_lootBoxData || !model) {
        _currentState = ScreenState::Opening;
        _stateTime = _rewardDetailsDisplayTime;
        UpdateCurrencyDisplaysAfter();
        if (const Shared<RewardItemData>& reward = _rewardDisplayContent->RewardItemData) {
            ShowReward(*reward, CreateRewardModel(*reward));
            _currentAnimator = RewardAnimator();
        }
        return;
    }
    _currentState = ScreenState::Closed;
    const Shared<RewardItemData>& reward = _rewardDisplayContent->RewardItemData;
    // The reward's own record of where its box came from is preferred, and the content's origin
    // serves only when there is no reward.
    ShowCharacterHuntInfo(reward ? reward->LootBoxOriginalOrigin.GetOrigin()
                                 : _rewardDisplayContent->Origin.GetOrigin());
    const Ref<SceneObject> box = Instantiate(model, &_lootboxRoot->GetObject());
    // The new model takes the layer of its root for itself and its children, whatever layer it was
    // made with.
    box->SetLayerRecursively(_lootboxRoot->GetObject().Layer());
    _lootboxInstance = box->GetComponent<MenuLootboxController>();
    // A model without a controller counts as having stars. It still shows, but squeezing and
    // opening then play nothing on it.
    if (_lootBoxStars) _lootBoxStars->SetActive(!_lootboxInstance || _lootboxInstance->HasStars());
    SetPrompt(TapToOpenKey);
}

// The panel is hidden first, so that a box from another origin does not keep the courier of the
// one before. Each call that gets past the checks takes one entry off the profile's pending queue,
// so it must run once for each box; a second call would use up the next box's courier.
void LootboxRewardDisplay::ShowCharacterHuntInfo(RewardOrigin displayOrigin) {
    if (!_characterEventWidget) return;
    _characterEventWidget->GetObject().SetActive(false);
    if (displayOrigin != RewardOrigin::WordWeekend) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const Shared<CharacterHuntModel> model = profile ? profile->CharacterHunt : nullptr;
    const std::vector<std::string>& set = AppManagers::CharacterHunt().GetCharacterSet();
    if (!model || set.empty() || model->PeekNextPendingCharacterReward() < 0) return;
    const int index = model->DequeueNextPendingCharacterReward();
    _characterEventWidget->GetObject().SetActive(true);
    // The set may be shorter than the stored index: with three couriers, index 3 passes an empty
    // id, and the panel shows its fallback title instead of reading past the end.
    _characterEventWidget->SetData(index < std::ssize(set) ? set[index] : std::string(), index);
}

// Clears all children of the root rather than just _lootboxInstance, which is null for a model
// without a controller and would leave that model standing.
void LootboxRewardDisplay::DestroyBox() {
    for (const Ref<SceneObject>& child : _lootboxRoot->GetObject().Children()) {
        child->Destroy();
    }
    _lootboxInstance = nullptr;
}

void LootboxRewardDisplay::ShowContents() {
    if (!_rewardDisplayContent) return;
    if (const Shared<LootBoxData> box =
            GameDataManager::Instance().LootBoxes()->GetLootBoxData(_rewardDisplayContent->LootboxId)) {
        // What this box holds was drawn already.
        const Shared<RewardItemData>& contents = _rewardDisplayContent->RewardItemData;
        LootTableContentPopupStateInfo::Open(box, contents ? contents->RolledLootTableId : std::string());
    }
}

void LootboxRewardDisplay::HandleSqueezed() {
    if (_lootboxInstance) _lootboxInstance->SqueezeBox();
    _onLootboxSqueeze.Invoke();
}

void LootboxRewardDisplay::HandleOpened() {
    SqueezableRewardDisplay::HandleOpened();
    if (const Shared<RewardItemData>& reward = _rewardDisplayContent->RewardItemData) {
        const Ref<SceneObject> model = CreateRewardModel(*reward);
        if (model) model->GetTransform().SetLocalPosition(Vector3{});
        ShowReward(*reward, model);
        // Fetched after ShowReward has been given the new model. SpeedUp acts on this animator,
        // and while it is null a request to hurry changes neither the animator nor _speed.
        _currentAnimator = RewardAnimator();
    }
    if (_lootboxInstance) _lootboxInstance->OpenBox();
    EventProvider::Audio_MysteryBoxOpen.DispatchEvent();
    _onLootboxOpen.Invoke();
    if (_characterEventWidget) _characterEventWidget->GetObject().SetActive(false);
}

void LootboxRewardDisplay::DisplayRewardDetails() {
    if (_rewardDisplayContent->RewardItemData) {
        RewardDisplay::DisplayRewardDetails(_rewardDisplayContent->RewardItemData);
    }
}

void LootboxRewardDisplay::SpeedUp() {
    if (!_currentAnimator) return;
    _currentAnimator->SetSpeed(_animatorBoostSpeed);
    _speed = _animatorBoostSpeed;
}

void LootboxRewardDisplay::ExitDisplay() {
    _currentState = ScreenState::Exiting;
    HideReward();
    Finish();
}

void LootboxRewardDisplay::OnEnabled() {
    EventProvider::Game_StateRewardMultiplied.AddListener(this, &LootboxRewardDisplay::OnRewardMultiplied);
}

void LootboxRewardDisplay::OnRewardMultiplied() {
    if (_multipliedRewardStars) _multipliedRewardStars->SetActive(true);
    // Once for each time the display is shown.
    EventProvider::Game_StateRewardMultiplied.RemoveListeners(this);
}

// Also removes the listener for a showing in which no reward was multiplied, where
// OnRewardMultiplied never got to remove it.
void LootboxRewardDisplay::OnDisabled() {
    EventProvider::Game_StateRewardMultiplied.RemoveListeners(this);
    SqueezableRewardDisplay::OnDisabled();
}

}  // namespace Brantel::Vovezur
