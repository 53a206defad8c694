/*
 * Runs the button that leads into photo mode, and decides when a popup offering photo mode may
 * appear. The screen that owns the button hands over a getter for the courier it shows; each
 * refresh calls it to show or hide the button, its tooltip and its availability mark. A click
 * picks a courier that can be posed, then opens the first-time popup or loads the photo mode
 * scene. At the end, two popup kinds pair an opening with its requirement: one follows a
 * timetable, the other a link's request.
 */
#include "meta/photo_mode/photo_mode_entry.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/services/app_time.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/photo_mode/capture/screens/photo_mode_popups.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

// The last resort of GetPlayerVisualInfo, used without asking whether the player owns it.
constexpr auto kFallbackCharacter = "tavrin";

Shared<PlayerVisualInfo> CurrentSelection() {
    // Read once, so that the board and its upgrades belong together.
    const std::string board = AppManagers::Boards().SelectedBoard();
    return PlayerVisualInfo::FromCharacterAndBoard(AppManagers::Characters().SelectedCharacter(),
                                                   BoardUpgradeIdentifier(board),
                                                   AppManagers::Boards().GetBoardActiveUpgrades(board));
}

}  // namespace

DESCRIBE(PhotoModeEntryButton) {
    FIELD(_button);
    // May be left unset: the tooltip then hangs on the button's own object, and the anchor also
    // serves as its container.
    FIELD(_tooltipAnchor, OptionalReference());
    FIELD(_tooltipContainer, OptionalReference());
    FIELD(_availableContainer);
    METHOD(OnClickHandler);
}

void PhotoModeEntryButton::OnCreated() {
    ReadFeatureToggle();
    if (_button) _button->OnClick.Add(this, &PhotoModeEntryButton::OnClickHandler);
    // The mark starts hidden; UpdateVisuals shows it once it knows of a courier that can be posed.
    if (_availableContainer) _availableContainer->SetActive(false);
    // Shows or hides the button itself. The details screen may have handed its visuals over before the button woke,
    // while the toggle was unread.
    UpdateVisuals();
}

void PhotoModeEntryButton::OnDisabled() {
    CloseTooltip();
    // Once disabled, the button forgets its courier. A later UpdateVisuals without a new getter
    // finds no visuals and hides it.
    _infoGetter = nullptr;
}

void PhotoModeEntryButton::OnDestroyed() {
    _infoGetter = nullptr;
    if (_button) _button->OnClick.RemoveAll(this);
}

void PhotoModeEntryButton::UpdateVisuals(VisualInfoGetter getter) {
    _infoGetter = std::move(getter);
    UpdateVisuals();
}

void PhotoModeEntryButton::UpdateVisuals() {
    // The getter is called at each refresh instead of its result being stored, so the button
    // follows a change of the courier shown.
    const Shared<PlayerVisualInfo> visuals = _infoGetter ? _infoGetter() : nullptr;
    // Must come before the test below, which reads the optional _featureEnabled without checking
    // that it holds a value.
    ReadFeatureToggle();
    if (!visuals || !*_featureEnabled) {
        GetObject().SetActive(false);
        UpdateTooltip(false);
        return;
    }
    // Made active first, since the tooltip may use this object as its anchor.
    GetObject().SetActive(true);
    UpdateTooltip(true);
    // A courier that cannot be posed hides the mark, not the button: a click still works and falls
    // back to another courier.
    if (_availableContainer) _availableContainer->SetActive(visuals->HasCharacter() && IsPosable(visuals->Character()));
}

void PhotoModeEntryButton::ReadFeatureToggle() {
    // Once, when the button wakes or is first handed visuals, whichever comes first: the details screen hands them
    // over before the button's object has ever been active, and read only at the wake, the toggle would stay unread
    // and the button hidden, never to wake.
    if (!_featureEnabled) _featureEnabled = FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::VovezurStudio);
}

// May be called at every refresh. An open tooltip is left as it is, and a new one needs a player
// who has not yet met photo mode and whose permanent multiplier has reached
// MinMultiplierForToolTip.
void PhotoModeEntryButton::UpdateTooltip(bool active) {
    if (!active) {
        CloseTooltip();
        return;
    }
    if (IsTooltipShown() || HasExperiencedPhotomode() ||
        AppManagers::ScoreMultiplier().PermanentBaseMultiplier() < MinMultiplierForToolTip) {
        return;
    }
    const Ref<SceneObject> anchor = _tooltipAnchor ? _tooltipAnchor : Ref<SceneObject>(&GetObject());
    // When no tooltip comes back, the id stays at kNoTooltipInstance, so the next refresh tries
    // again.
    _tooltipInstanceId =
        AppManagers::Tooltips()
            .ForceShowTooltip(
                TooltipIdentifier::GenericClickable, anchor, _tooltipContainer ? _tooltipContainer : anchor,
                GenericTooltip::CreateData(&PhotoModeEntryButton::GetTooltipText, TooltipArrowAnchor::MiddleLeft))
            .value_or(kNoTooltipInstance);
}

void PhotoModeEntryButton::CloseTooltip() {
    if (IsTooltipShown()) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    // Resetting the id makes a second call harmless, and there are such calls: a click, a hidden
    // button and OnDisabled each close the tooltip.
    _tooltipInstanceId = kNoTooltipInstance;
}

std::string PhotoModeEntryButton::GetTooltipText() {
    return Translate(TooltipTextKey);
}

// Either sign is enough: the tutorial completed, or the first-time popup's key marked as seen.
bool PhotoModeEntryButton::HasExperiencedPhotomode() {
    ProfileModel& profile = *AppManagers::Profiles().Current();
    return profile.Tutorial->GetTutorialCompleteData(TutorialID::PhotoMode).IsCompleted() ||
           profile.UISeen->HasBeenSeen(PhotoModeSystem::PhotomodeFTUEKey);
}

// Ownership as photo mode counts it: an outfit in the inventory, or the default outfit of a
// default photo courier, which need not be owned.
bool PhotoModeEntryButton::OwnsCharacterForPhotoMode(const CharacterOutfitIdentifier& outfit) {
    if (AppManagers::Profiles().Current()->Characters->HasOutfit(outfit)) return true;
    // An empty outfit counts as the default one, so an identifier that names just the character
    // still passes.
    const bool isDefault = outfit.Outfit.empty() || outfit.Outfit == CharacterOutfitIdentifier::DefaultCharacterOutfit;
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    return isDefault && characters &&
           std::ranges::find(characters->DefaultCharacters.PhotoCharacterIds, outfit.Character) !=
               characters->DefaultCharacters.PhotoCharacterIds.end();
}

// Owning the outfit is not enough, as the character also needs photo animations. Without character
// data nothing can be posed.
bool PhotoModeEntryButton::IsPosable(const CharacterOutfitIdentifier& outfit) {
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    return OwnsCharacterForPhotoMode(outfit) && characters && characters->HasPhotoAnimations(outfit.Character);
}

// Picks the first that can be posed: the courier shown by the screen, the selected one, then the
// fallback. If the screen shows X, which is not owned, and Y is selected, Y is taken when it can
// be posed and the fallback when it cannot.
Shared<PlayerVisualInfo> PhotoModeEntryButton::GetPlayerVisualInfo() const {
    Shared<PlayerVisualInfo> candidate = _infoGetter ? _infoGetter() : nullptr;
    if (!candidate || !candidate->HasCharacter()) candidate = CurrentSelection();
    if (IsPosable(candidate->Character())) return candidate;
    const Shared<PlayerVisualInfo> selection = CurrentSelection();
    // A selection equal to the candidate has just failed the same test, so it is not tried again.
    if (!(selection->Character() == candidate->Character()) && IsPosable(selection->Character())) return selection;
    const std::string board = AppManagers::Boards().SelectedBoard();
    return PlayerVisualInfo::FromCharacterAndBoard(CharacterOutfitIdentifier::FromID(kFallbackCharacter),
                                                   BoardUpgradeIdentifier(board),
                                                   AppManagers::Boards().GetBoardActiveUpgrades(board));
}

void PhotoModeEntryButton::OnClickHandler() {
    CloseTooltip();
    const Shared<PlayerVisualInfo> visuals = GetPlayerVisualInfo();
    // Until the player has met photo mode the scene is not loaded from here; the visuals go along
    // with the popup instead.
    if (!HasExperiencedPhotomode()) {
        // The first-time popup explains photo mode, and its button then opens it with these visuals.
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UIPhotoModeFTUEPopup,
                                                      MakeShared<PhotoModeFTUEPopupStateInfo>(visuals));
        return;
    }
    auto info = MakeShared<PhotoModeSceneInfo>();
    info->PlayerInfo = visuals;
    SceneLoadingPhotoMode::LoadWithInfo(info);
}

void PhotoModeEntryButton::ShowNotOwnedDialog() {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate("ui.photoMode.not_owned_title"),
                                           Translate("ui.photoMode.not_owned_message"),
                                           UIDialogWindowHelper::DefaultOKText()));
}

// Holds back the offer for good once the first-time popup has been seen, and otherwise spaces its
// showings by the number made so far.
bool CustomPopupRequirementTryPhotoMode::Validate(PopupPlacement /*placement*/) const {
    UISeenModel& seen = *AppManagers::Profiles().Current()->UISeen;
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::VovezurStudio) ||
        seen.HasBeenSeen(PhotoModeSystem::PhotomodeFTUEKey)) {
        return false;
    }
    // Asked before GetOrCreatePopupSeenInfo, which would make a record. No record means the offer
    // was never shown, so it may appear at once.
    if (!seen.PopupSeenInfo.Contains(PopupType::TryPhotoMode)) return true;
    const Shared<PopupSeenInfo> record = seen.GetOrCreatePopupSeenInfo(PopupType::TryPhotoMode);
    // A last showing in the future, after the clock was turned back, gives a negative count: not yet.
    const double days = (AppCore::Time().UTCTime() - record->LastSeenTime).TotalDays();
    // The cast drops the fraction: 2.9 days count as 2, so a wait of 3 days is not over yet.
    const int wholeDays = static_cast<int>(days);
    // The count of showings picks the wait: after one showing entry 1 applies, after seven the
    // index is held at 4, so the last wait repeats. _timePeriodsInDays therefore needs at least
    // five entries.
    const size_t index = static_cast<size_t>(std::clamp(record->TotalTimesSeen, 0, 4));
    return wholeDays >= _timePeriodsInDays[index];
}

namespace {

// A link's request to try photo mode holds only while photo mode is switched on.
class CustomPopupRequirementExternalTryPhotoMode final : public CustomPopupRequirementExternalPopupRequest {
public:
    using CustomPopupRequirementExternalPopupRequest::CustomPopupRequirementExternalPopupRequest;
    // Adds the feature toggle to the base class's own conditions, and both must hold. The
    // timetable and the seen key play no part here, so a link works for a player who has already
    // met photo mode.
    bool Validate(PopupPlacement placement) const override {
        return CustomPopupRequirementExternalPopupRequest::Validate(placement) &&
               FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::VovezurStudio);
    }
};

// A link to photo mode offers to try it.
class PopupOpeningExternalTryPhotoMode final : public PopupOpeningExternal {
public:
    using PopupOpeningExternal::PopupOpeningExternal;

private:
    // The request's data is not used: whatever the link carries, the same popup opens.
    void OpenRequest(const PopupEntry& /*entry*/, const std::string& /*data*/) override {
        QueueNavigation(ViewConfigIds::UIPhotoModeTryPopup);
    }
};

// The timed offer, opened in the basic way under the timetable above.
const PopupKind<PopupOpeningBasic, CustomPopupRequirementTryPhotoMode> kTryPhotoModePopup(PopupType::TryPhotoMode);
const PopupKind<PopupOpeningExternalTryPhotoMode, CustomPopupRequirementExternalTryPhotoMode> kTryPhotoModeRequest(
    PopupType::External_Request_TryPhotoMode, "photo_mode_view");

}  // namespace

}  // namespace Brantel::Vovezur
