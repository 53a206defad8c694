/*
 * Shows a board or a character as a reward on a live menu model. Display resets the timer and the
 * shown flag, hides the model and its name, and asks for a load; the load callbacks then reveal
 * the model, name it, and start its animation and sound. The board display chains two loads,
 * courier first and board second, while the character display needs one. The timer runs from
 * Display and holds back Tap, which hides the reward and finishes the display.
 */
#include "meta/rewards/screens/model_reward_display.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/photo_mode/photo_mode_entry.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(ModelRewardDisplay) {
    FIELD(_characterModel);
    FIELD(_nameLabel);
    // Optional because NamePlate falls back to the label's object. The model and the label are
    // used without a null test, so content has to set both.
    FIELD(_namePlate, OptionalReference());
    FIELD(_tapToContinueTime, RequiredInContent());
    METHOD(Tap);
}

DESCRIBE(BoardRewardDisplay) {
    FIELD(_rotatingTransform);
    FIELD(_targetAngles, RequiredInContent());
    FIELD(_switchRotationTime);
}

DESCRIBE(CharacterRewardDisplay) {
    FIELD(_photoModeEntryButton, OptionalReference());
}

void ModelRewardDisplay::Tap() {
    // A tap at exactly the limit is still ignored: with a limit of 1, one at 1.0 does nothing and
    // one at 1.02 goes on. The time counts from Display, not from the end of the load.
    if (_timer <= _tapToContinueTime) return;
    // Finish comes last because its callback may put the next reward on this display, which a
    // later HideReward would hide again.
    HideReward();
    Finish();
}

void ModelRewardDisplay::StartTimer() {
    _timer = 0;
}

SceneObject& ModelRewardDisplay::NamePlate() const {
    return _namePlate ? *_namePlate : _nameLabel->GetObject();
}

// The label is given a function, not a finished text, so callers capture copies that stay valid if
// it runs later.
void ModelRewardDisplay::ShowName(std::function<std::string()> name) {
    _nameLabel->SetText(std::move(name));
    NamePlate().SetActive(true);
}

void ModelRewardDisplay::HideName() {
    NamePlate().SetActive(false);
}

void ModelRewardDisplay::OnUpdate() {
    _timer += FrameTime::UnscaledDelta();
}

void ModelRewardDisplay::OnDisabled() {}

void BoardRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    // Must run first: it moves the content into _rewardDisplayContent, which the lines below read.
    // They use it without a null test, so this display needs content, though its RewardItemData
    // may be null.
    RewardDisplay::Display(std::move(content), std::move(callback));
    StartTimer();
    _boardShown = false;
    _boardUpgradeId = BoardUpgradeIdentifier::FromID(
        _rewardDisplayContent->RewardItemData ? _rewardDisplayContent->RewardItemData->ID : std::string());
    HideName();
    const CharacterOutfitIdentifier rider = AppManagers::Characters().SelectedCharacter();
    // Hidden until OnBoardLoaded, so the courier is not seen without the board.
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
    // A local copy for the lambda, since a later Display overwrites _boardUpgradeId.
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
    // An empty list would make the remainder below divide by zero, and a switch time of zero would
    // do the same to the step.
    if (!_rotatingTransform || _targetAngles.empty() || _switchRotationTime <= 0) return;
    // The model jumps between angles without blending. With three angles and a switch time of 1, a
    // timer of 4.2 gives step 4, and 4 % 3 picks the angle at index 1.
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
    // An ID that names no outfit counts as the default, as does one that names the character's
    // first outfit.
    _isDefaultOutfit = _displayedCharacter.Outfit.empty() || (first && first->ID == _displayedCharacter.Outfit);
    // Fills in an empty outfit, so the load and DisplayedCharacter get a real ID. For an unknown
    // character it stays as parsed.
    if (_isDefaultOutfit && first) _displayedCharacter.Outfit = first->ID;
    HideName();
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(_displayedCharacter.Character, _displayedCharacter.Outfit,
                                          OutfitVisualMode::Idle, /*useOutfitAnimator=*/true,
                                          {this, &CharacterRewardDisplay::OnCharacterLoaded});
    if (_photoModeEntryButton) _photoModeEntryButton->GetObject().SetActive(false);
}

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
    ModelRewardDisplay::OnDisabled();
    _characterModel->CleanLoadRequest();
}

}  // namespace Brantel::Vovezur
