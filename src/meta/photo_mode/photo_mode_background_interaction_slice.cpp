/*
 * Runs the view in which the selected picture is adjusted, keeping the manager's interaction on
 * until the view hides. Accepting goes back and runs the exit callback. Quitting goes back and
 * queues the background list instead, handing the callback on so that it can run when the player
 * leaves from there. Picking again applies the selected item anew, and OnLoaded then resumes the
 * adjustment or leaves as accepting does.
 */
#include "meta/photo_mode/photo_mode_background_interaction_slice.h"

#include "backend/gamedata/device_capabilities.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/events/event_provider.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_helper.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

}  // namespace

DESCRIBE(PhotoModeBackgroundInteractionSlice) {
    FIELD(_acceptButton);
    FIELD(_backButton);
    FIELD(_reselectButton);
}

void PhotoModeBackgroundInteractionSlice::OnPrepare() {
    Slice::OnPrepare();
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    // Kept hidden until Show runs, and hidden again in PrepareHide.
    SetShown(_backButton, false);
    SetShown(_reselectButton,
             FeaturesToggleManager::IsFeatureOn("galleryBackgrounds") && DeviceCapabilities::Current().CanGallery());
    _info = FindStateInfo<PhotoModeBackgroundUpdatedStateInfo>();
    // Without the state info or the system the buttons get no listeners and interaction is not
    // switched on.
    if (!_info || !_photomodeSystem) return;
    _acceptButton->OnClick.Add(this, &PhotoModeBackgroundInteractionSlice::OnAccept);
    _backButton->OnClick.Add(this, &PhotoModeBackgroundInteractionSlice::OnQuit);
    _reselectButton->OnClick.Add(this, &PhotoModeBackgroundInteractionSlice::OnReselectImage);
    _photomodeSystem->BackgroundManager().ToggleInteraction(true);
}

void PhotoModeBackgroundInteractionSlice::Show() {
    Slice::Show();
    SetShown(_backButton, true);
}

void PhotoModeBackgroundInteractionSlice::OnAccept() {
    Navigation().GoBack();
    if (_info && _info->ExitCallback) _info->ExitCallback();
}

void PhotoModeBackgroundInteractionSlice::OnQuit() {
    Navigation().GoBack();
    if (!_info) return;
    // The true asks the list to put the previous background back as it opens, which gives up the
    // picture adjusted here.
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeBackgrounds,
                                 MakeShared<PhotoModeBackgroundUpdatedStateInfo>(_info->ExitCallback, true));
}

bool PhotoModeBackgroundInteractionSlice::TryCustomBackButtonHandling() {
    // The back key keeps the picture, as the accept button does. The framework's own going back would skip the exit
    // callback, and the posing view would stay without its panel until it was opened anew.
    OnAccept();
    return true;
}

void PhotoModeBackgroundInteractionSlice::OnReselectImage() {
    if (!_info || !_photomodeSystem) return;
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    // Interaction pauses while a new picture is being picked; OnLoaded switches it on again if the
    // selected item can be adjusted.
    backgrounds.ToggleInteraction(false);
    backgrounds.ApplyBackground(backgrounds.SelectedItem(), {this, &PhotoModeBackgroundInteractionSlice::OnLoaded});
}

void PhotoModeBackgroundInteractionSlice::OnLoaded(bool /*loaded*/) {
    // The result of the load is ignored on purpose of the selection: a failed pick leaves the old
    // picture selected, so its adjustment simply goes on.
    const PhotomodeBackgroundItem* selected = _photomodeSystem->BackgroundManager().SelectedItem();
    if (selected != nullptr && selected->GetIsInteractable()) {
        _photomodeSystem->BackgroundManager().ToggleInteraction(true);
    } else {
        OnAccept();
    }
}

void PhotoModeBackgroundInteractionSlice::PrepareHide() {
    Slice::PrepareHide();
    // OnPrepare can return without a system, so the check is needed here too.
    if (_photomodeSystem) _photomodeSystem->BackgroundManager().ToggleInteraction(false);
    for (const Ref<SimpleButton>& button : {_acceptButton, _backButton, _reselectButton}) {
        button->OnClick.RemoveAll(this);
    }
    SetShown(_backButton, false);
}

}  // namespace Brantel::Vovezur
