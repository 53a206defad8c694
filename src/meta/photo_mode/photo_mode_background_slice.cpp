/*
 * Lists the valid backgrounds as buttons and applies the one pressed. A press goes from the
 * button's event to OnButtonClick and on to the manager, which reports back to OnLoaded. A loaded
 * item that can be adjusted leads on to the adjustment view; otherwise the list stays open.
 * Leaving by a close button or the back key goes back and runs the exit callback.
 */
#include "meta/photo_mode/photo_mode_background_slice.h"

#include "core/assets/image_loaders.h"
#include "meta/photo_mode/photo_mode_background_interaction_slice.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_views.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

using PhotoModeViews::SetShown;

namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

}  // namespace

DESCRIBE(PhotoModeBackgroundButton) {
    FIELD(_imageLoader);
    FIELD(_button);
    FIELD(_buttonImage);
    FIELD(_selectionBorder);
}

DESCRIBE(PhotoModeBackgroundSlice) {
    FIELD(_buttonPrefab);
    FIELD(_scrollviewContent);
    FIELD(_closeButton);
    FIELD(_closeArea);
}

// ---- Backgrounds.
void PhotoModeBackgroundButton::OnCreated() {
    if (_button) _button->OnClick.Add(this, &PhotoModeBackgroundButton::OnClicked);
}

void PhotoModeBackgroundButton::OnDestroyed() {
    if (_button) _button->OnClick.RemoveAll(this);
    if (_imageLoader) _imageLoader->Clear();
}

void PhotoModeBackgroundButton::Init(PhotomodeBackgroundItem* item, bool activeState) {
    // A bare pointer to an item the manager owns, so the manager has to outlive the button's use
    // of it.
    _item = item;
    if (_item && _imageLoader && _buttonImage) _item->ApplyButton(*_imageLoader, *_buttonImage);
    SetSelected(activeState);
}

void PhotoModeBackgroundButton::SetSelected(bool selected) {
    SetShown(_selectionBorder, selected);
}

bool PhotoModeBackgroundButton::IsSelected() const {
    return _selectionBorder && _selectionBorder->IsActiveSelf();
}

void PhotoModeBackgroundButton::OnClicked() {
    // Listeners run first because the slice answers a click by deselecting all its buttons; a mark
    // set earlier would be wiped at once.
    OnClick(_item);
    SetSelected(true);
}

void PhotoModeBackgroundSlice::OnPrepare() {
    Slice::OnPrepare();
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    _info = FindStateInfo<PhotoModeBackgroundUpdatedStateInfo>();
    // Without the state info or the system the view gets neither listeners nor background buttons.
    if (!_info || !_photomodeSystem) return;
    _closeButton->OnClick.Add(this, &PhotoModeBackgroundSlice::OnExit);
    _closeArea->OnClick.Add(this, &PhotoModeBackgroundSlice::OnExit);
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    // With no default background there may be nothing to put back.
    if (_info->ReselectItem) {
        // Comes before AddButtons, so that an item which loads at once is already the selected one
        // when the new buttons are compared with it.
        if (PhotomodeBackgroundItem* previous = backgrounds.GetPreviousSelectedOrDefaultItem()) OnButtonClick(previous);
    }
    AddButtons(backgrounds);
}

void PhotoModeBackgroundSlice::AddButtons(PhotoModeBackgroundManager& backgrounds) {
    for (const std::unique_ptr<PhotomodeBackgroundItem>& item : backgrounds.BackgroundItems()) {
        // The gallery item, for one, is invalid while its feature is off or the device cannot
        // offer a gallery, and then gets no button.
        if (!item->IsValid()) continue;
        const Ref<PhotoModeBackgroundButton> button = Instantiate(_buttonPrefab, _scrollviewContent);
        // The copy is switched on explicitly, so the prefab itself can be kept inactive.
        button->GetObject().SetActive(true);
        button->Init(item.get(), item.get() == backgrounds.SelectedItem());
        button->OnClick.Add(this, &PhotoModeBackgroundSlice::OnButtonClick);
        _buttons.push_back(button);
    }
}

void PhotoModeBackgroundSlice::DeselectAll() {
    for (const Ref<PhotoModeBackgroundButton>& button : _buttons) {
        if (button) button->SetSelected(false);
    }
}

void PhotoModeBackgroundSlice::OnButtonClick(PhotomodeBackgroundItem* item) {
    // The old mark goes before the item is applied; the clicked button sets its own once this
    // handler has returned.
    DeselectAll();
    if (!_photomodeSystem) return;
    _photomodeSystem->BackgroundManager().ApplyBackground(item, {this, &PhotoModeBackgroundSlice::OnLoaded});
}

void PhotoModeBackgroundSlice::OnLoaded(bool loaded) {
    const PhotomodeBackgroundItem* selected = _photomodeSystem->BackgroundManager().SelectedItem();
    // The selection has already moved by the time the manager calls this, so a successful load
    // finds the new item here.
    if (!loaded || selected == nullptr || !selected->GetIsInteractable()) return;
    Navigation().GoBack();
    // The adjustment view gets the same state info, so accepting there runs the exit callback. It
    // is not run here, since the player has not yet left the background views.
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeBackgroundInteraction, _info);
}

void PhotoModeBackgroundSlice::OnExit() {
    Navigation().GoBack();
    if (_info && _info->ExitCallback) _info->ExitCallback();
}

bool PhotoModeBackgroundSlice::TryCustomBackButtonHandling() {
    // The back key leaves as the close button does. The framework's own going back would skip the exit callback, and
    // the posing view, which hid its panel when it opened this one, would stay without its controls.
    OnExit();
    return true;
}

void PhotoModeBackgroundSlice::PrepareHide() {
    Slice::PrepareHide();
    // Also runs after an OnPrepare that returned early, when there is nothing to remove.
    _closeButton->OnClick.RemoveAll(this);
    _closeArea->OnClick.RemoveAll(this);
    for (const Ref<PhotoModeBackgroundButton>& button : _buttons) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

}  // namespace Brantel::Vovezur
