/*
 * Shows the pane that belongs to the index chosen in the radio group. A choice is checked, the
 * current pane is switched off, and the new one is taken from the cache or instantiated, then
 * switched on.
 */
#include "ui/tabs/tab_controller.h"

#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(TabController) {
    FIELD(_initializeOnAwake);
    FIELD(_silentInitialize);
    FIELD(_silentInitializeIndex);
    FIELD(_displayRoot);
    FIELD(_chacheNonCurrentDisplays);
    FIELD(_tabDisplayPrefabs);
}

void TabController::OnCreated() {
    if (_initializeOnAwake) Initialize();
}

// The flag is set last, so a call that finds no radio group can be repeated, while a later call
// after success cannot add the handler twice.
void TabController::Initialize() {
    if (_isInitialized) return;
    const Ref<RadioGroup> radioGroup = GetComponent<RadioGroup>();
    if (!radioGroup) {
        return UiLog().Error("TabController was unable to fetch a RadioGroup. This is needed to switch between panes.");
    }
    radioGroup->OnIndexChosen.Add(this, &TabController::HandleIndexChosen);
    radioGroup->Initialize(_silentInitialize, _silentInitializeIndex);
    // In silent mode the first pane is shown by this direct call, not left to the group's event.
    if (_silentInitialize) HandleIndexChosen(_silentInitializeIndex);
    _isInitialized = true;
}

// Both range checks come before the removal, so a bad index leaves the current pane up. With three
// templates, 0 to 2 pass and 3 is refused.
void TabController::HandleIndexChosen(int index) {
    if (index >= std::ssize(_tabDisplayPrefabs)) {
        return UiLog().ErrorFormat(
            "TabController was unable to instantiate a display or performs a navigation for index {0}, ensure that "
            "either has been set up as intended.",
            index);
    }
    if (index < 0) {
        return UiLog().Error(
            "TabController was unable to instantiate a display for index less than 0, this should never happen.");
    }
    RemoveCurrentDisplay();
    _currentDisplay = GetOrCreatePane(index);
    if (_currentDisplay) _currentDisplay->SetActive(true);
}

// Leaves `_currentDisplay` set, perhaps to a destroyed pane; the caller must assign it right
// after.
void TabController::RemoveCurrentDisplay() {
    if (!_currentDisplay) return;
    _currentDisplay->SetActive(false);
    if (!_chacheNonCurrentDisplays) _currentDisplay->Destroy();
}

// Expects an index already checked against the templates. A cached entry that is null counts as
// missing and is replaced.
Ref<SceneObject> TabController::GetOrCreatePane(int index) {
    if (const auto cached = _cache.find(index); cached != _cache.end() && cached->second) return cached->second;
    if (!_tabDisplayPrefabs[index]) return nullptr;
    const Ref<SceneObject> pane = Instantiate(_tabDisplayPrefabs[index], _displayRoot);
    pane->GetTransform().ResetLocalPose();
    if (_chacheNonCurrentDisplays) _cache[index] = pane;
    return pane;
}

}  // namespace Brantel::Vovezur
