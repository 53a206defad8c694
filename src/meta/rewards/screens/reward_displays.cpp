/*
 * Presents one granted reward at a time: a single item, a loot box, a board, a character or a
 * completed collection. Display stores the content and callback in the shared base, then the
 * screen resets its own state and starts its waits or model loads. A tap, release or back key
 * leads to HideReward and Finish, which hands the result back. The single and loot box screens are
 * small state machines, while the board and character screens compare an unscaled timer with a
 * threshold. Overrides of Display call the base first, because what follows reads
 * _rewardDisplayContent.
 */
#include "meta/rewards/screens/reward_displays.h"

#include <cmath>

#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/events/event_provider.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "presentation/character/outfit_configs.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localized_texts.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/translate.h"
#include "ui/widgets/backgrounds/modular_background.h"

namespace Brantel::Vovezur {

namespace {

constexpr float kNamePopSeconds = 0.3f;
/// The context of a reward that an ad multiplied on these displays.
constexpr auto kRewardDoublerContext = "RewardDoubler";

}  // namespace

DESCRIBE(RewardVisual) {
    FIELD(Type);
    FIELD(Id);
    FIELD(Sprite);
    FIELD(Name);
}

// References marked optional are checked for null before use in the methods below. _rewardRoot,
// _rewardImage and _rewardAmount are not, so a layout has to supply them.
DESCRIBE(RewardDisplay) {
    FIELD(_backgroundReceiver, OptionalReference());
    FIELD(_coinsText, OptionalReference());
    FIELD(_keysText, OptionalReference());
    FIELD(_rewardRoot);
    FIELD(_rewardImage);
    FIELD(_rewardAmount);
    FIELD(_rewardName, OptionalReference());
    FIELD(_rewardVisuals);
    FIELD(_fallbackSprite);
    FIELD(_relatedObjects);
    FIELD(_rewardDetails, OptionalReference());
}

DESCRIBE(SingleRewardDisplay) {
    FIELD(_rewardDetailsDisplayTime);
    FIELD(_clickDelay);
    FIELD(_dismissDelay);
    FIELD(_adWatchingControl, OptionalReference());
    METHOD(Tap);
}

DESCRIBE(MenuLootboxController) {
    FIELD(_animator);
    FIELD(_animatorBoostSpeed);
    FIELD(_hasStars);
    METHOD(OverrideOnSpeedup);
}

DESCRIBE(CharacterEventRewardInfoWidget) {
    FIELD(_fallbackTitle, OptionalReference());
    FIELD(_formattedIndexText, OptionalReference());
    FIELD(_indexFormat);
    FIELD(_rewardIndexColor);
    FIELD(_nameText);
}

DESCRIBE(LootboxRewardDisplay) {
    FIELD(_lootboxRoot);
    FIELD(_characterEventWidget, OptionalReference());
    FIELD(_boxImage, OptionalReference());
    FIELD(_lootBoxStars, OptionalReference());
    FIELD(_infoButton, OptionalReference());
    FIELD(_adWatchingControl, OptionalReference());
    FIELD(_tapToContinueText);
    FIELD(_title, OptionalReference());
    FIELD(_closedTitleKey);
    FIELD(_openedTitleKey);
    FIELD(_rewardDetailsDisplayTime);
    FIELD(_speedUpDelay);
    FIELD(_boostSpeed);
    FIELD(_tapToContinueTextDelay);
    FIELD(_tapToContinueDelay);
    METHOD(ShowContents);
}

// Ends with the virtual UpdateCurrencyDisplays, so the screen decides which balances show first:
// the loot box shows those before the grant, the others those after it. The stop-all audio event
// goes out here, so a screen's own sound has to be dispatched after this call, as
// CollectionRewardDisplay does.
void RewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    _rewardDisplayContent = std::move(content);
    _callback = std::move(callback);
    _rewardMultiplied = false;
    EventProvider::Audio_StopAll.DispatchEvent();
    if (_backgroundReceiver && _rewardDisplayContent)
        _backgroundReceiver->ApplySchema(_rewardDisplayContent->BackgroundSchemaId);
    UpdateCurrencyDisplays();
}

// Without content the counters keep the numbers they had.
void RewardDisplay::UpdateCurrencyDisplaysBefore() {
    if (!_rewardDisplayContent) return;
    if (_coinsText) _coinsText->SetValue(_rewardDisplayContent->GetCurrencyBefore(CurrencyType::Coins));
    if (_keysText) _keysText->SetValue(_rewardDisplayContent->GetCurrencyBefore(CurrencyType::Keys));
}

void RewardDisplay::UpdateCurrencyDisplaysAfter() {
    if (!_rewardDisplayContent) return;
    if (_coinsText) _coinsText->SetValue(_rewardDisplayContent->GetCurrencyAfter(CurrencyType::Coins));
    if (_keysText) _keysText->SetValue(_rewardDisplayContent->GetCurrencyAfter(CurrencyType::Keys));
}

void RewardDisplay::SetRequiredObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : _relatedObjects) {
        if (object) object->SetActive(active);
    }
}

// An exact id wins wherever it stands in the list; otherwise the first entry of the type with an
// empty id is used, or null if there is none. The pointer refers into _rewardVisuals, so it must
// not be kept across a change to that list.
const RewardVisual* RewardDisplay::FindVisual(RewardType type, std::string_view id) const {
    const RewardVisual* anyOfType = nullptr;
    for (const RewardVisual& visual : _rewardVisuals) {
        if (visual.Type != type) continue;
        if (visual.Id == id) return &visual;
        if (visual.Id.empty() && !anyOfType) anyOfType = &visual;
    }
    return anyOfType;
}

// Null means that there is no icon here, and ShowReward then falls back to its own pictures. Types
// without a case of their own are looked up by type alone, so their id makes no difference.
Shared<Sprite> RewardDisplay::GetItemVisualsIcon(const RewardItemData& reward) {
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    if (!visuals) return nullptr;
    switch (reward.Type) {
        case RewardType::Currency:
            // A bigger amount shows a bigger pack.
            return visuals->GetCurrencyPackIcon(reward.GetCurrencyType(), reward.Value);
        case RewardType::LootBox: {
            const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(reward.ID);
            return box ? visuals->GetLootBoxIcon(box->VisualId) : nullptr;
        }
        case RewardType::Trophy:
            return visuals->GetTrophyIcon(reward.ID);
        default:
            return visuals->GetRewardIcon(reward.Type);
    }
}

// The picture is chosen in order: the item visuals' icon, the sprite of the matching RewardVisual,
// then _fallbackSprite. The name comes from the RewardVisual alone, so a reward without a match
// shows none.
void RewardDisplay::ShowReward(const RewardItemData& reward) {
    const RewardVisual* visual = FindVisual(reward.Type, reward.ID);
    Shared<Sprite> sprite = GetItemVisualsIcon(reward);
    if (!sprite && visual) sprite = visual->Sprite;
    _rewardImage->SetSprite(sprite ? sprite : _fallbackSprite);
    // Currency shows its amount even at one, so 1 coin reads "x1", while a single item of another
    // type shows no count and three of them read "x3".
    _rewardAmount->GetObject().SetActive(reward.Value > 1 || reward.IsCurrency());
    _rewardAmount->SetValue(reward.Value, "x{0}");
    if (_rewardName) {
        _rewardName->GetObject().SetActive(visual && !visual->Name.empty());
        if (visual && !visual->Name.empty()) _rewardName->SetKey(visual->Name);
    }
    _rewardRoot->SetActive(true);
    // The scale is set back to 0.2 by hand because an earlier pop has left it at 1 or, if it was
    // killed, somewhere on the way. That earlier tween is killed first so that two of them never
    // drive the same scale. Unscaled time keeps the pop running while game time is slowed or
    // stopped.
    const Ref<Transform> root = &_rewardRoot->GetTransform();
    root->SetLocalScale(Vector3{0.2f});
    _pop.Kill();
    _pop = Tweens::Scale(root, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void RewardDisplay::HideReward() {
    _pop.Kill();
    _rewardRoot->SetActive(false);
    CloseRewardDetails();
}

// Has to follow ShowReward, which decides the amount's visibility again and would bring back the
// count hidden here. Without a details panel it returns early and the count stays.
void RewardDisplay::DisplayRewardDetails(const Shared<RewardItemData>& reward, bool withContentOrigin) {
    if (!_rewardDetails) return;
    _rewardDetails->GetObject().SetActive(true);
    _rewardDetails->SetData(reward, std::nullopt, _rewardDisplayContent, withContentOrigin);
    // The details name the amount, which the picture's own count would only repeat.
    _rewardAmount->GetObject().SetActive(false);
}

void RewardDisplay::CloseRewardDetails() {
    // Tests the panel's own flag and not the hierarchy: HideReward has switched the reward root
    // off by now, and a panel placed beneath it would otherwise count as closed and miss its
    // Cleanup.
    if (!_rewardDetails || !_rewardDetails->GetObject().IsActiveSelf()) return;
    _rewardDetails->Cleanup();
    _rewardDetails->GetObject().SetActive(false);
}

bool RewardDisplay::AreRewardDetailsShown() const {
    return _rewardDetails && _rewardDetails->GetObject().IsActiveInHierarchy();
}

// Asks for the whole hierarchy, so a reward whose screen is switched off counts as not shown.
bool RewardDisplay::IsRewardShown() const {
    return _rewardRoot->IsActiveInHierarchy();
}

// The callback is moved out of the member before it runs. A second Finish therefore finds nothing
// to call, and a callback that starts the next Display can store a new callback without having it
// cleared afterwards.
void RewardDisplay::Finish() {
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(_rewardMultiplied);
}

// With the default times, taps are ignored for the first 0.5 s, a tap between 0.5 s and 1 s brings
// the reward out early, and at 1 s it comes out by itself. A further 0.3 s later a tap dismisses
// it.
void SingleRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    if (_adWatchingControl && _rewardDisplayContent->RewardItemData) {
        // The offer carries the rewarded-video origin, the origin and context of the reward it
        // multiplies, and the doubler context on top.
        DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
        origin.AddOriginAndContextFrom(_rewardDisplayContent->Origin);
        origin.AddContext(kRewardDoublerContext);
        _adWatchingControl->SetReward(_rewardDisplayContent->RewardItemData, origin);
    }
    _rewardState = RewardState::Default;
    _clickActivation.Kill();
    _dismissWait.Kill();
    // The click delay has to end before the details time does. If the details wait fires while the
    // state is still Default it does nothing, and the reward then waits for a tap.
    _clickActivation = Tweens::After(this, _clickDelay, [this] {
                           if (_rewardState == RewardState::Default) _rewardState = RewardState::Showing;
                       }).SetUnscaled();
    // Clears a reward left from an earlier content; ShowDetails returns early while one is still
    // visible.
    HideReward();
    _detailsWait = Tweens::After(this, _rewardDetailsDisplayTime, [this] {
                       if (_rewardState == RewardState::Showing) ShowDetails();
                   }).SetUnscaled();
}

// Reached from the timer and from a tap, whichever comes first. The IsRewardShown check turns the
// later one away, so the sound, the pop and the dismiss wait start once.
void SingleRewardDisplay::ShowDetails() {
    if (_rewardState == RewardState::Shown || IsRewardShown() || !_rewardDisplayContent) return;
    EventProvider::Audio_MysteryBoxOpen.DispatchEvent();
    ShowReward(*_rewardDisplayContent->RewardItemData);
    // Its details offer the ad's multiple; a watched ad names where the shown reward came from.
    DisplayRewardDetails(_rewardDisplayContent->RewardItemData, true);
    // The state becomes Shown only after the delay, so the tap that hurried the reward out, or one
    // quickly after it, cannot dismiss it as well.
    _dismissWait = Tweens::After(this, _dismissDelay, [this] { _rewardState = RewardState::Shown; }).SetUnscaled();
}

// What a tap does depends on the state: Shown leaves the screen, Showing brings the reward out at
// once, and the other two ignore it. SpeedUp lasts until the dismiss wait turns it into Shown.
void SingleRewardDisplay::Tap() {
    switch (_rewardState) {
        case RewardState::Shown:
            HideReward();
            // The state is reset before Finish because the callback may display the next reward.
            // Left at Shown, it would also let another tap run this branch again.
            _rewardState = RewardState::Default;
            Finish();
            break;
        case RewardState::Showing:
            _rewardState = RewardState::SpeedUp;
            ShowDetails();
            break;
        case RewardState::Default:
        case RewardState::SpeedUp:
            break;
    }
}

// The waits are killed so that none of them changes the state or brings the reward out while the
// screen is disabled. Display starts them anew.
void SingleRewardDisplay::OnDisabled() {
    _clickActivation.Kill();
    _detailsWait.Kill();
    _dismissWait.Kill();
}

DESCRIBE(ModelRewardDisplay) {
    FIELD(_characterModel);
    FIELD(_nameLabel);
    FIELD(_namePlate, OptionalReference());
    FIELD(_tapToContinueText, OptionalReference());
    FIELD(_tapToContinueTime, RequiredInContent());
    METHOD(Tap);
}

DESCRIBE(BoardRewardDisplay) {
    FIELD(_rotatingTransform);
    FIELD(_targetAngles, RequiredInContent());
    FIELD(_switchRotationTime);
}

DESCRIBE(CharacterRewardDisplay) {
    FIELD(_title, OptionalReference());
}

DESCRIBE(CollectionRewardDisplay) {
    FIELD(_imageLoader, OptionalReference());
    METHOD(Tap);
}

// Taps count once the timer has passed _tapToContinueTime, the same limit at which OnUpdate shows
// the prompt, so the prompt does not invite a tap that would be ignored.
void ModelRewardDisplay::Tap() {
    if (_timer <= _tapToContinueTime) return;
    HideReward();
    Finish();
}

// The prompt is hidden along with the reset, since OnUpdate only ever switches it on.
void ModelRewardDisplay::StartTimer() {
    _timer = 0;
    if (_tapToContinueText) _tapToContinueText->SetActive(false);
}

SceneObject& ModelRewardDisplay::NamePlate() const {
    return _namePlate ? *_namePlate : _nameLabel->GetObject();
}

// The name is passed as a function that the label may call after this returns, so callers capture
// what it needs by value. The plate is scaled as a whole, from 0.3 to full size, and a pop still
// running is killed first.
void ModelRewardDisplay::ShowName(std::function<std::string()> name) {
    _nameLabel->SetText(std::move(name));
    NamePlate().SetActive(true);
    const Ref<Transform> label = &NamePlate().GetTransform();
    label->SetLocalScale(Vector3{0.3f});
    _namePop.Kill();
    _namePop = Tweens::Scale(label, 1.0f, kNamePopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void ModelRewardDisplay::HideName() {
    _namePop.Kill();
    NamePlate().SetActive(false);
}

void ModelRewardDisplay::OnUpdate() {
    _timer += FrameTime::UnscaledDelta();
    if (_tapToContinueText && _timer > _tapToContinueTime && !_tapToContinueText->IsActiveSelf())
        _tapToContinueText->SetActive(true);
}

void ModelRewardDisplay::OnDisabled() {
    _namePop.Kill();
}

// Loading runs in a chain: first the selected rider, then the board in OnCharacterLoaded, then the
// reveal in OnBoardLoaded. The model stays invisible until the end so that the rider is not seen
// without the board. The timer starts here and not at the reveal, so loading time counts towards
// the wait before a tap is accepted.
void BoardRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    StartTimer();
    _boardShown = false;
    // The base has taken over the content parameter by move, so the id is read from the member. A
    // content without a reward gives an identifier made from an empty id.
    _boardUpgradeId = BoardUpgradeIdentifier::FromID(
        _rewardDisplayContent->RewardItemData ? _rewardDisplayContent->RewardItemData->ID : std::string());
    HideName();
    const CharacterOutfitIdentifier rider = AppManagers::Characters().SelectedCharacter();
    _characterModel->SetVisible(false);
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(rider.Character, rider.Outfit, OutfitVisualMode::Menu,
                                          /*useOutfitAnimator=*/false, {this, &BoardRewardDisplay::OnCharacterLoaded});
}

void BoardRewardDisplay::OnCharacterLoaded() {
    _characterModel->LoadAndShowHoverboard(_boardUpgradeId.Board,
                                           AppManagers::Boards().GetBoardActiveUpgrades(_boardUpgradeId.Board),
                                           {this, &BoardRewardDisplay::OnBoardLoaded});
}

void BoardRewardDisplay::OnBoardLoaded() {
    _characterModel->SetVisible(true);
    _characterModel->PrepareForHoverboardPreview();
    // Both values are copied into the name function, so it does not depend on this screen's
    // members, which the next Display overwrites. A default board, or one without variation data,
    // goes by the board's name, any other by its power's name.
    const BoardUpgradeIdentifier board = _boardUpgradeId;
    const Shared<BoardVariationData> variation = AppManagers::Boards().GetBoardVariationData(board);
    ShowName([board, variation] {
        if (board.IsDefault() || !variation) return LocalizationHelper::GetBoardName(board.Board);
        return LocalizationHelper::GetBoardPowerName(variation.Get());
    });
    EventProvider::Audio_NewHighScore.DispatchEvent();
    _characterModel->PlayHoverboardUnlockAnimation();
    _boardShown = true;
}

void BoardRewardDisplay::OnUpdate() {
    ModelRewardDisplay::OnUpdate();
    // These checks also guard the arithmetic below: a switch time of zero would divide by zero,
    // and an empty list would take a remainder by zero.
    if (!_rotatingTransform || _targetAngles.empty() || _switchRotationTime <= 0) return;
    // Each angle is held for _switchRotationTime and the list then repeats. With three angles and
    // 1 s, a timer of 4.2 s gives step 4 and 4 % 3 = 1, the second angle. StartTimer sets the
    // timer to zero, so a new board begins at the first.
    const auto step = static_cast<long long>(std::floor(Timer() / _switchRotationTime));
    _rotatingTransform->SetLocalEulerAngles(_targetAngles[static_cast<std::size_t>(step % std::ssize(_targetAngles))]);
}

void CharacterRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    StartTimer();
    _characterShown = false;
    _displayedCharacter = CharacterOutfitIdentifier::FromID(
        _rewardDisplayContent->RewardItemData ? _rewardDisplayContent->RewardItemData->ID : std::string());
    _characterModel->SetVisible(false);
    const Shared<CharacterData> character =
        GameDataManager::Instance().Characters()->GetCharacter(_displayedCharacter.Character);
    const Shared<OutfitData> first = character ? character->GetOutfit(0) : nullptr;
    // An id without an outfit, or one naming the character's first outfit, counts as winning the
    // character itself. The first outfit's id is then filled in so that the load below names a
    // definite outfit; for an unknown character it stays as it was. The flag picks both the title
    // and, once loaded, the name.
    _isDefaultOutfit = _displayedCharacter.Outfit.empty() || (first && first->ID == _displayedCharacter.Outfit);
    if (_isDefaultOutfit && first) _displayedCharacter.Outfit = first->ID;
    if (_title) _title->SetKey(_isDefaultOutfit ? kCharacterTitleKey : kOutfitTitleKey);
    HideName();
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(_displayedCharacter.Character, _displayedCharacter.Outfit,
                                          OutfitVisualMode::Idle, /*useOutfitAnimator=*/true,
                                          {this, &CharacterRewardDisplay::OnCharacterLoaded});
}

// The model is revealed here, together with its name, pose and sound, so nothing is announced
// before there is a character to see.
void CharacterRewardDisplay::OnCharacterLoaded() {
    _characterModel->SetVisible(true);
    const CharacterOutfitIdentifier shown = _displayedCharacter;
    const bool isDefault = _isDefaultOutfit;
    ShowName([shown, isDefault] {
        return isDefault ? LocalizationHelper::GetCharacterName(shown.Character)
                         : LocalizationHelper::GetOutfitName(shown.Character, shown.Outfit);
    });
    _characterModel->TriggerUnlockOutfitIdles();
    EventProvider::Audio_NewHighScore.DispatchEvent();
    _characterShown = true;
}

void CharacterRewardDisplay::OnDisabled() {
    // This override replaces the base's hook, so the base has to be called for the name's pop to
    // be killed.
    ModelRewardDisplay::OnDisabled();
    _characterModel->CleanLoadRequest();
}

// A completion picture goes through the image loader and leaves the ordinary reward picture alone.
// ShowReward steps in when the collection has no picture id or the layout has no loader.
void CollectionRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    EventProvider::Audio_NewHighScore.DispatchEvent();
    const Shared<RewardItemData>& reward = _rewardDisplayContent->RewardItemData;
    if (!reward) return;
    const std::string image = AppManagers::Collections().GetCompletionImageID(reward->ID);
    if (image.empty() || !_imageLoader) return ShowReward(*reward);
    _imageLoader->Request(image);
}

// Works for either way of showing the picture, as hiding a reward that never came up does no harm.
// There is no delay here, so the first tap already leaves.
void CollectionRewardDisplay::Tap() {
    _rewardMultiplied = false;
    HideReward();
    Finish();
}

// The base call puts the balances from before the grant in the counters through the
// UpdateCurrencyDisplays override; they move on when the box opens.
void LootboxRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    PrepareBox();
    if (_adWatchingControl && _rewardDisplayContent->RewardItemData) {
        DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
        origin.AddContext(kRewardDoublerContext);
        _adWatchingControl->SetReward(_rewardDisplayContent->RewardItemData, origin);
    }
}

// Puts the screen back to a shut box, whatever state the last one ended in. A box needs both its
// data and a menu model to be shown; if either is absent, the squeeze and opening are skipped.
void LootboxRewardDisplay::PrepareBox() {
    _hasTouch = false;
    _stateTime = 0;
    _speed = 1;
    DestroyBox();
    HideReward();
    if (_title && !_closedTitleKey.empty()) _title->SetKey(_closedTitleKey);
    _lootBoxData = GameDataManager::Instance().LootBoxes()->GetLootBoxData(_rewardDisplayContent->LootboxId);
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    const Ref<SceneObject> model =
        _lootBoxData && visuals ? visuals->GetLootBoxMenuModel(_lootBoxData->VisualId) : nullptr;
    if (_boxImage) {
        _boxImage->SetSprite(_lootBoxData && visuals ? visuals->GetLootBoxIcon(_lootBoxData->VisualId) : nullptr);
    }
    if (_infoButton) _infoButton->SetActive(_lootBoxData != nullptr);
    // Without a box to show, what was inside is shown at once.
    if (!_lootBoxData || !model) {
        // The time is set straight to the end of the Opening wait, so the next OnUpdate opens the
        // details and goes on to the prompt as after a real box.
        _currentState = ScreenState::Opening;
        _stateTime = _rewardDetailsDisplayTime;
        UpdateCurrencyDisplaysAfter();
        if (_rewardDisplayContent->RewardItemData) ShowReward(*_rewardDisplayContent->RewardItemData);
        return;
    }
    _currentState = ScreenState::Closed;
    const Shared<RewardItemData>& reward = _rewardDisplayContent->RewardItemData;
    // The reward's record of where its box came from is preferred; the content's origin serves
    // only when there is no reward data.
    ShowCharacterHuntInfo(reward ? reward->LootBoxOriginalOrigin.GetOrigin()
                                 : _rewardDisplayContent->Origin.GetOrigin());
    const Ref<SceneObject> box = Instantiate(model, &_lootboxRoot->GetObject());
    box->SetLayerRecursively(_lootboxRoot->GetObject().Layer());
    _lootboxInstance = box->GetComponent<MenuLootboxController>();
    // A model without a MenuLootboxController counts as having stars.
    if (_lootBoxStars) _lootBoxStars->SetActive(!_lootboxInstance || _lootboxInstance->HasStars());
    SetPrompt(kTapToOpenKey);
}

// Taking the pending hunt reward removes it from the profile's queue, so that is left until every
// check has passed. Each call that gets that far uses up one entry, which is why this must run
// once per box.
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
    // The set may be shorter than the index. With 5 couriers, index 4 names the last one, while
    // index 5 gives an empty id and so the fallback title.
    _characterEventWidget->SetData(index < std::ssize(set) ? set[index] : std::string(), index);
}

void CharacterEventRewardInfoWidget::SetData(const std::string& characterId, int index) {
    if (_fallbackTitle) _fallbackTitle->SetActive(characterId.empty());
    if (characterId.empty()) {
        _nameText->GetObject().SetActive(false);
    } else {
        _nameText->SetText(
            Format(Translate(CharacterHuntNameCompletedKey), LocalizationHelper::GetCharacterName(characterId)));
    }
    if (_formattedIndexText) {
        // The index counts from zero and the text from one: index 2 with the format "#{0}" reads
        // "#3".
        _formattedIndexText->SetText(Format(_indexFormat, index + 1));
        _formattedIndexText->SetColor(_rewardIndexColor);
    }
}

// Destroys every child of the root and not just the instance made here, so nothing permanent may
// be placed beneath it.
void LootboxRewardDisplay::DestroyBox() {
    for (const Ref<SceneObject>& child : _lootboxRoot->GetObject().Children()) {
        child->Destroy();
    }
    _lootboxInstance = nullptr;
}

void LootboxRewardDisplay::ShowContents() {
    if (_currentState != ScreenState::Closed || !_rewardDisplayContent) return;
    if (const Shared<LootBoxData> box =
            GameDataManager::Instance().LootBoxes()->GetLootBoxData(_rewardDisplayContent->LootboxId)) {
        // What this box holds was drawn already.
        const Shared<RewardItemData>& contents = _rewardDisplayContent->RewardItemData;
        LootTableContentPopupStateInfo::Open(box, contents ? contents->RolledLootTableId : std::string());
    }
}

void LootboxRewardDisplay::SetPrompt(const char* key) {
    _tapToContinueText->GetObject().SetActive(true);
    _tapToContinueText->SetKey(key);
}

void LootboxRewardDisplay::OnPointerDown(const PointerEvent& /*event*/) {
    Press();
}

void LootboxRewardDisplay::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
}

// The touch is noted in every state, because Release also needs it to hurry the opening and to
// leave at the end. Only a shut box is squeezed; the info button goes with it, as ShowContents
// answers to the Closed state alone.
void LootboxRewardDisplay::Press() {
    _hasTouch = true;
    if (_currentState != ScreenState::Closed) return;
    if (_infoButton) _infoButton->SetActive(false);
    _stateTime = 0;
    _speed = 1;
    if (_lootboxInstance) _lootboxInstance->SqueezeBox();
    _currentState = ScreenState::Squeezing;
}

// One gesture serves three purposes: it opens the box, hurries the opening, or leaves the screen.
// The touch flag is cleared at once, so a back key without a press, or a second release, does
// nothing.
void LootboxRewardDisplay::Release() {
    if (!_hasTouch) return;
    _hasTouch = false;
    if (_currentState == ScreenState::Closed || _currentState == ScreenState::Squeezing) {
        _stateTime = 0;
        _speed = 1;
        HandleOpened();
        _currentState = ScreenState::Opening;
    }
    // The release that opened the box passes through here too, with _stateTime at 0. At the
    // default _speedUpDelay of 0.6 it does not hurry anything; that takes another press and
    // release.
    if (_currentState == ScreenState::Opening) {
        if (_stateTime >= _speedUpDelay) SpeedUp();
    } else if (_currentState == ScreenState::Done && _stateTime >= _tapToContinueDelay) {
        ExitDisplay();
    }
}

// The counters move on to the balances after the grant at the same moment as the reward appears.
// The prompt is hidden until OnUpdate sets it again with the other text.
void LootboxRewardDisplay::HandleOpened() {
    // The box is gone: the title speaks of what came out of it.
    if (_title && !_openedTitleKey.empty()) _title->SetKey(_openedTitleKey);
    UpdateCurrencyDisplaysAfter();
    if (_rewardDisplayContent->RewardItemData) ShowReward(*_rewardDisplayContent->RewardItemData);
    EventProvider::Audio_MysteryBoxOpen.DispatchEvent();
    _tapToContinueText->GetObject().SetActive(false);
    if (_lootBoxStars) _lootBoxStars->SetActive(false);
    if (_lootboxInstance) _lootboxInstance->OpenBox();
    if (_characterEventWidget) _characterEventWidget->GetObject().SetActive(false);
}

// Affects the clock of OnUpdate, not the animator. Hurried at 0.6 s of a 1 s wait with a boost of
// 2, the remaining 0.4 s pass in 0.2 s.
void LootboxRewardDisplay::SpeedUp() {
    _speed = _boostSpeed;
}

void LootboxRewardDisplay::ExitDisplay() {
    // Exiting is set before Finish: the callback may display another box, whose Closed state would
    // be overwritten if this came afterwards. It also makes further releases do nothing.
    _currentState = ScreenState::Exiting;
    HideReward();
    Finish();
}

// Moves Opening to Open when the details appear, and Open to Done when the prompt does; Squeezing
// is left by Release alone. _stateTime restarts at each step, so the delays add up: by default
// about 1 s, then 0.3 s, then another 0.3 s in Done before a release leaves.
void LootboxRewardDisplay::OnUpdate() {
    if (_currentState == ScreenState::Closed) return;
    if (_currentState == ScreenState::Opening && _stateTime >= _rewardDetailsDisplayTime) {
        if (_rewardDisplayContent->RewardItemData) DisplayRewardDetails(_rewardDisplayContent->RewardItemData);
        _currentState = ScreenState::Open;
        _stateTime = 0;
        // Drops the boost, so hurrying shortens the opening but not the delays that follow it.
        _speed = 1;
    }
    if (_currentState == ScreenState::Open && _stateTime >= _tapToContinueTextDelay) {
        SetPrompt(kTapToContinueKey);
        _currentState = ScreenState::Done;
        _stateTime = 0;
    }
    _stateTime += FrameTime::UnscaledDelta() * _speed;
}

void LootboxRewardDisplay::OnEnabled() {
    EventProvider::Game_StateRewardMultiplied.AddListener(this, &LootboxRewardDisplay::OnRewardMultiplied);
}

// Brings back the stars that HandleOpened switched off, now to mark the multiplied reward.
void LootboxRewardDisplay::OnRewardMultiplied() {
    if (_lootBoxStars) _lootBoxStars->SetActive(true);
    // Once for each time the display is shown.
    EventProvider::Game_StateRewardMultiplied.RemoveListeners(this);
}

// Removes the listener in case no multiplication came, so that OnEnabled does not add a second
// one. A press still held is forgotten, and its late release cannot open the next box.
void LootboxRewardDisplay::OnDisabled() {
    EventProvider::Game_StateRewardMultiplied.RemoveListeners(this);
    _hasTouch = false;
}

void MenuLootboxController::SqueezeBox() {
    if (_animator) _animator->SetTrigger(kSqueezeTrigger);
}

void MenuLootboxController::OpenBox() {
    if (_animator) _animator->SetTrigger(kOpenTrigger);
}

// The raised speed stays with this model's animator; PrepareBox makes a new instance for the next
// box, which starts at its own speed.
void MenuLootboxController::OverrideOnSpeedup() {
    if (_animator) _animator->SetSpeed(_animatorBoostSpeed);
}

}  // namespace Brantel::Vovezur
