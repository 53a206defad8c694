/*
 * Lets the player step through the outfits that photo mode can pose, and settles on closing which
 * one the courier keeps. OnPrepare builds the sorted list and finds the outfit worn now. Each step
 * moves _currentIndex, refreshes the texts and asks the posing view, through the callback in
 * _info, to load the outfit; LoadSuccess or LoadError then answers. PrepareHide reads _loaded: a
 * loaded outfit is stored in the scene's player info, while for any other the stored one is
 * requested again.
 */
#include "meta/photo_mode/photo_mode_character_slice.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "backend/gamedata/device_capabilities.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/time/vovezur_time.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/image_input_handler.h"
#include "meta/photo_mode/photo_mode_animations.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_character_interaction_slice.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_helper.h"
#include "meta/photo_mode/photo_mode_scene_context.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_views.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {

using PhotoModeViews::SetShown;

namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

}  // namespace

DESCRIBE(PhotoModeCharacterSlice) {
    FIELD(_prevButton);
    FIELD(_nextButton);
    FIELD(_closeButton);
    FIELD(_closeArea);
    FIELD(_title);
    FIELD(_subtitle);
    FIELD(_loadingError);
    FIELD(_loading);
}

// ---- The courier's choice.
bool SelectableCharacterEntry::operator<(const SelectableCharacterEntry& other) const {
    // The invariant culture's order, so that the list reads alike on every device: "a2" before "B1" before "c3".
    const Culture& invariant = Culture::Invariant();
    // The outfit name counts only between equal names: "Ana"/"Red" comes before "Bo"/"Blue", but
    // after "Ana"/"Blue".
    if (const int byName = invariant.Compare(Name, other.Name); byName != 0) return byName < 0;
    return invariant.Compare(OutfitName, other.OutfitName) < 0;
}

// The order of the calls matters: the defaults are checked against the owned outfits already in
// the list, and sorting comes last, over both.
std::vector<SelectableCharacterEntry> PhotoModeCharacterSlice::UsableCharacters() {
    std::vector<SelectableCharacterEntry> entries;
    AddOwnedCharactersToUsable(entries);
    AddDefaultCharacters(entries);
    SortByName(entries);
    return entries;
}

void PhotoModeCharacterSlice::AddOwnedCharactersToUsable(std::vector<SelectableCharacterEntry>& entries) {
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    if (!characters) return;
    const CharactersInventoryModel& owned = *AppManagers::Profiles().Current()->Characters;
    for (const auto& [id, state] : owned.OwnedCharacters) {
        // Skips an owned character with no stored state, and one for which there are no photo
        // animations to play.
        if (!state || !characters->HasPhotoAnimations(id)) continue;
        for (const std::string& outfit : state->OwnedOutfits) {
            entries.push_back(
                {LocalizationHelper::GetCharacterName(id), LocalizationHelper::GetOutfitName(id, outfit), id, outfit});
        }
    }
}

void PhotoModeCharacterSlice::AddDefaultCharacters(std::vector<SelectableCharacterEntry>& entries) {
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    if (!characters) return;
    for (const std::string& id : characters->DefaultCharacters.PhotoCharacterIds) {
        // Outfits are compared, not just characters. With "a" owned only in outfit "x", the
        // default outfit of "a" is still added; with it owned in "default" too, nothing is.
        // Entries added by this loop are searched as well, so an id listed twice gives one entry.
        const bool listed = std::ranges::any_of(entries, [&](const SelectableCharacterEntry& entry) {
            return entry.Id == id && entry.Outfit == CharacterOutfitIdentifier::DefaultCharacterOutfit;
        });
        if (listed) continue;
        entries.push_back({LocalizationHelper::GetCharacterName(id),
                           LocalizationHelper::GetOutfitName(id, CharacterOutfitIdentifier::DefaultCharacterOutfit), id,
                           CharacterOutfitIdentifier::DefaultCharacterOutfit});
    }
}

void PhotoModeCharacterSlice::SortByName(std::vector<SelectableCharacterEntry>& entries) {
    // Stable, so entries whose names compare equal keep the order in which they were appended.
    std::stable_sort(entries.begin(), entries.end());
}

void PhotoModeCharacterSlice::OnPrepare() {
    Slice::OnPrepare();
    _info = FindStateInfo<PhotoModeCharacterUpdatedStateInfo>();
    // Without the callbacks no outfit could be loaded, so the buttons stay unwired and no list is
    // built.
    if (!_info) return;
    _prevButton->OnClick.Add(this, &PhotoModeCharacterSlice::OnPrevClick);
    _nextButton->OnClick.Add(this, &PhotoModeCharacterSlice::OnNextClick);
    _closeButton->OnClick.Add(this, &PhotoModeCharacterSlice::OnExit);
    _closeArea->OnClick.Add(this, &PhotoModeCharacterSlice::OnExit);
    _useableCharacters = UsableCharacters();
    // -1 means that the worn outfit was not found. It also stays when there is no scene info,
    // since the loop then does not run.
    _currentIndex = -1;
    const Shared<PlayerVisualInfo> scene = PhotoModePlayerInfo();
    for (size_t index = 0; scene && index < _useableCharacters.size(); ++index) {
        const SelectableCharacterEntry& entry = _useableCharacters[index];
        if (entry.Id == scene->Character().Character && entry.Outfit == scene->Character().Outfit) {
            _currentIndex = static_cast<int>(index);
            break;
        }
    }
    // An outfit that the list lacks is not the one shown at its last entry: that one has never been loaded. Counting
    // it as loaded would let closing at once keep an outfit that the courier does not wear, so that the crew and the
    // later views would show another courier than the one posed; closing then puts back the outfit kept.
    _loaded = _currentIndex >= 0;
    // Must follow the setting of _loaded, because it turns -1 into the last index, after which a
    // missing outfit could not be told from a found one.
    UpdateVisuals();
    // Left from the last showing, which may have closed during a load or after a failed one, the loading sign or the
    // error would stand over the outfit that the courier wears.
    SetShown(_loading, false);
    SetShown(_loadingError, false);
}

// Shows the names of the current entry and wraps the index round the ends. With three entries, a
// step on from 2 gives 3 and becomes 0, and a step back from 0 gives -1 and becomes 2. An empty
// list leaves both index and texts alone.
void PhotoModeCharacterSlice::UpdateVisuals() {
    if (_useableCharacters.empty()) return;
    const int count = static_cast<int>(_useableCharacters.size());
    if (_currentIndex < 0) _currentIndex = count - 1;
    if (_currentIndex >= count) _currentIndex = 0;
    // Copied, and copied again into each lambda, so the texts do not refer to the list, which
    // OnPrepare replaces at the next showing.
    const SelectableCharacterEntry entry = _useableCharacters[static_cast<size_t>(_currentIndex)];
    if (_title) _title->SetText([entry] { return entry.Name; });
    if (_subtitle) _subtitle->SetText([entry] { return entry.OutfitName; });
}

void PhotoModeCharacterSlice::OnNextClick() {
    // The index may be out of range until UpdateVisuals wraps it. ApplyUpdate indexes the list
    // unchecked, so it has to come after.
    ++_currentIndex;
    UpdateVisuals();
    ApplyUpdate();
}

void PhotoModeCharacterSlice::OnPrevClick() {
    --_currentIndex;
    UpdateVisuals();
    ApplyUpdate();
}

void PhotoModeCharacterSlice::ApplyUpdate() {
    if (!_info || _useableCharacters.empty()) return;
    const SelectableCharacterEntry& entry = _useableCharacters[static_cast<size_t>(_currentIndex)];
    // Cleared before the callback and not after it, since a load that finishes inside the call
    // sets it to true at once.
    _loaded = false;
    if (_info->UpdateCallback_) {
        _info->UpdateCallback_(CharacterOutfitIdentifier::FromIDs(entry.Id, entry.Outfit),
                               {this, &PhotoModeCharacterSlice::LoadSuccess},
                               {this, &PhotoModeCharacterSlice::LoadError});
    }
    // Reads _loaded again after the call: an outfit that was ready at once shows no loading sign.
    SetShown(_loading, !_loaded);
}

void PhotoModeCharacterSlice::LoadSuccess() {
    _loaded = true;
    // An error from an earlier step stays up while the next outfit loads, and goes when one
    // succeeds.
    SetShown(_loadingError, false);
    SetShown(_loading, false);
}

void PhotoModeCharacterSlice::LoadError() {
    _loaded = false;
    SetShown(_loadingError, true);
    SetShown(_loading, false);
}

// Serves the close button, the close area and the back button. The outfit is not settled here but
// in PrepareHide, so that hiding the view in another way settles it too.
void PhotoModeCharacterSlice::OnExit() {
    Navigation().GoBack();
    if (_info && _info->ExitCallback) _info->ExitCallback();
}

bool PhotoModeCharacterSlice::TryCustomBackButtonHandling() {
    // The back button takes the same way out as the close button, so the posing view gets its exit
    // callback in both cases.
    OnExit();
    return true;
}

void PhotoModeCharacterSlice::PrepareHide() {
    Slice::PrepareHide();
    // Comes before the early returns below, so the buttons are released even when there is no info
    // or scene.
    for (const Ref<SimpleButton>& button : {_prevButton, _nextButton, _closeButton, _closeArea}) {
        button->OnClick.RemoveAll(this);
    }
    if (!_info) return;
    const Shared<PlayerVisualInfo> scene = PhotoModePlayerInfo();
    if (!scene) return;
    if (_loaded && _currentIndex >= 0 && _currentIndex < static_cast<int>(_useableCharacters.size())) {
        const SelectableCharacterEntry& entry = _useableCharacters[static_cast<size_t>(_currentIndex)];
        // Stored here and not at each step, so the scene's info holds the last kept outfit while
        // the player browses, and PrepareHide can still go back to it.
        scene->AddCharacter(CharacterOutfitIdentifier::FromIDs(entry.Id, entry.Outfit));
    } else if (_info->UpdateCallback_ && scene->HasCharacter()) {
        // Still loading, or failed: the courier goes back to the outfit that was kept.
        _info->UpdateCallback_(scene->Character(), nullptr, nullptr);
    }
}

}  // namespace Brantel::Vovezur
