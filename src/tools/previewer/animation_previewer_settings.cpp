/*
 * Keeps named camera framings and lets the user save, load and delete them through a dialog. The
 * settings hold the list in memory, and a change reaches the disk only when Store is called, so
 * the dialog calls it after each add or removal. A click on a row travels from the row to the
 * scroll view's events and on to the dialog, which looks the framing up again by its name. Names
 * are therefore the keys that tie rows, selection and settings together. Listeners are removed
 * before they are added again wherever a view can be opened repeatedly, so that one click is
 * handled once.
 */
#include "tools/previewer/animation_previewer_settings.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/text_input.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

// Relative to the persistent data folder, where Store puts it. The file's stem is the same word
// that SettingsAttribute gets below.
constexpr std::string_view kSettingsFile = "settings/animation_previewer.json";

/// The framings of the game's own screens, which the previewer's pictures are meant for. They assume a model of the
/// menu's size, so they stand close and see little depth.
AnimationPreviewerCameraPreset DefaultPreset(std::string name, Vector3 position, Vector3 rotation, float fov,
                                             float orthographicSize) {
    // IsOrthographic keeps its default of false, so these framings are perspective ones: the field
    // of view shapes the picture, and the orthographic size is merely carried along.
    AnimationPreviewerCameraPreset preset;
    preset.Name = std::move(name);
    preset.Position = position;
    preset.Rotation = Vector4(rotation, 0);
    preset.Fov = fov;
    preset.Near = 0.1f;
    preset.Far = 60;
    preset.OrthographicSize = orthographicSize;
    return preset;
}

// An empty reference is skipped, so a scene may leave out optional parts of the dialogs without
// any check by the callers.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, not the component alone. A Ref<SceneObject> still goes to
// the overload above, since a plain function wins over a template that matches equally well.
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

void SetClickable(const Ref<SimpleButton>& button, bool clickable) {
    if (button) button->SetIsDisabled(!clickable);
}

}  // namespace

// Leaves Name alone, which the caller sets. CameraType is a constant here and is not read from the
// camera.
void AnimationPreviewerCameraPreset::CloneSettings(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    Position = transform.Position();
    Rotation = Vector4(transform.EulerAngles(), 0);
    IsOrthographic = camera.IsOrthographic();
    CameraType = kGameCamera;
    OrthographicSize = camera.OrthographicSize();
    Near = camera.NearClip();
    Far = camera.FarClip();
    Fov = camera.FieldOfView();
}

// The counterpart of CloneSettings: a, b and c go back in as the x, y and z angles. Rotation.d and
// CameraType have no effect on the camera.
void AnimationPreviewerCameraPreset::ApplySettings(Camera& camera) const {
    camera.GetTransform().SetPositionAndRotation(Position.AsVector3(),
                                                 Math::FromEuler(Rotation.a, Rotation.b, Rotation.c));
    camera.SetOrthographic(IsOrthographic);
    camera.SetOrthographicSize(OrthographicSize);
    camera.SetNearClip(Near);
    camera.SetFarClip(Far);
    camera.SetFieldOfView(Fov);
}

std::string AnimationPreviewerSettings::DefaultOutput() {
    return (AppFolders::Persistent() / "recordings").string();
}

// The result speaks of the presets alone. With a width of 0 and one saved preset, the width
// becomes 1920 and the answer is still false. Only a size of exactly 0 counts as unset; a negative
// one is left as it is.
bool AnimationPreviewerSettings::InitializeIfEmpty() {
    if (Output.empty()) Output = DefaultOutput();
    if (CaptureName.empty()) CaptureName = kDefaultCaptureName;
    if (ResolutionWidth == 0) ResolutionWidth = kDefaultWidth;
    if (ResolutionHeight == 0) ResolutionHeight = kDefaultHeight;
    UseScreenResolution = false;
    // An emptied list counts as a new one, so a user who deletes every preset gets the three
    // defaults back at the next call.
    if (!Presets.empty()) return false;
    Presets.push_back(DefaultPreset("Me Menu - Default (Characters) - ScrollView", {0, 7.8f, 0}, {51.6f, 0, 0}, 50, 5));
    Presets.push_back(DefaultPreset("Shop - Default (Characters) - EventView", {0, 1.05f, 0}, {0, 0, 0}, 60, 5));
    Presets.push_back(DefaultPreset("Shop - Default (Boards)", {0, 3, 1.65f}, {70.54622f, -165, -52.194f}, 60, 8.45f));
    return true;
}

// Refusing duplicates is what lets the other methods use the name as a key. As the comparison is
// exact, "Shop" and "shop" can both be saved. The new preset exists in memory until Store is
// called.
bool AnimationPreviewerSettings::AddCameraPreset(const std::string& name, const Camera& camera) {
    if (name.empty() || GetCameraPreset(name) != nullptr) return false;
    AnimationPreviewerCameraPreset preset;
    preset.Name = name;
    preset.CloneSettings(camera);
    Presets.push_back(std::move(preset));
    return true;
}

// An unknown name changes nothing. Erasing moves the later presets, so a pointer that
// GetCameraPreset gave out earlier must not be used after this.
void AnimationPreviewerSettings::RemovePreset(const std::string& name) {
    const auto found = std::ranges::find(Presets, name, &AnimationPreviewerCameraPreset::Name);
    if (found != Presets.end()) Presets.erase(found);
}

// The pointer leads into Presets itself and holds only until the list is next changed; null means
// that no preset has the name.
const AnimationPreviewerCameraPreset* AnimationPreviewerSettings::GetCameraPreset(const std::string& name) const {
    const auto found = std::ranges::find(Presets, name, &AnimationPreviewerCameraPreset::Name);
    return found != Presets.end() ? &*found : nullptr;
}

void AnimationPreviewerSettings::Store() const {
    Files::WriteAtomically(AppFolders::Persistent() / kSettingsFile, JsonApi::Serialize(*this));
}

void AnimPreviewerPresetItem::Init(const AnimationPreviewerCameraPreset& preset, NameCallback onSelected,
                                   NameCallback onDeleted) {
    // The row keeps its own copy, so it can still report its name after the list it was made from
    // has changed.
    _cameraPreset = preset;
    _onSelectedCallback = std::move(onSelected);
    _onDeletedCallback = std::move(onDeleted);
    GetObject().SetName(preset.Name);
    // Makes the row visible even when the template it was copied from is switched off.
    GetObject().SetActive(true);
    if (_text) _text->SetText(preset.Name);
    if (_selectButton) {
        // Without this removal, a second Init of the same row would make each click report twice.
        _selectButton->OnClick.RemoveAll(this);
        _selectButton->OnClick.Add(this, &AnimPreviewerPresetItem::Select);
    }
    if (_deleteButton) {
        _deleteButton->OnClick.RemoveAll(this);
        _deleteButton->OnClick.Add(this, &AnimPreviewerPresetItem::Delete);
    }
}

void AnimPreviewerPresetItem::Select() {
    if (_onSelectedCallback) _onSelectedCallback(_cameraPreset.Name);
}

void AnimPreviewerPresetItem::Delete() {
    // Keep this the last statement: the call goes through the scroll view to the dialog's
    // OnDeleteSelection, which rebuilds the list and destroys this very row.
    if (_onDeletedCallback) _onDeletedCallback(_cameraPreset.Name);
}

// The null check comes before CleanUp, so an absent list leaves the present rows standing, while
// an empty one clears them. The prefab must carry an AnimPreviewerPresetItem, as the result of
// GetComponent is used unchecked.
void AnimPreviewerCameraPresetsScrollView::Init(const std::vector<AnimationPreviewerCameraPreset>* presets) {
    if (presets == nullptr) return;
    CleanUp();
    _cameraPresets = *presets;
    for (const AnimationPreviewerCameraPreset& preset : _cameraPresets) {
        const Ref<SceneObject> row = Instantiate(_listEntryPrefab, _scrollContent);
        const Ref<AnimPreviewerPresetItem> item = row->GetComponent<AnimPreviewerPresetItem>();
        // Rows report to the view, which passes the name on through its own events. Listeners thus
        // subscribe to the view once and need not follow the rows as they are made anew.
        item->Init(
            preset, [this](const std::string& name) { OnSelectionChanged(name); },
            [this](const std::string& name) { OnSelectionDeleted(name); });
        _items.push_back(item);
    }
}

// Rows that are already gone are skipped, and the list is cleared so that Items never hands out
// destroyed rows.
void AnimPreviewerCameraPresetsScrollView::CleanUp() {
    for (const Ref<AnimPreviewerPresetItem>& item : _items) {
        if (item) item->GetObject().Destroy();
    }
    _items.clear();
}

// The load button is left out here because OpenLoadDialog wires it at each opening and
// HandleCloseCamera unwires it.
void AnimPreviewerCameraDialog::OnStart() {
    if (_closeButton) _closeButton->OnClick.Add(this, &AnimPreviewerCameraDialog::HandleCloseCamera);
    if (_saveCameraButton) _saveCameraButton->OnClick.Add(this, &AnimPreviewerCameraDialog::HandleSaveCamera);
    if (_inputText) _inputText->Changed.Add(this, &AnimPreviewerCameraDialog::HandleInputTextChanged);
}

void AnimPreviewerCameraDialog::OpenSaveCameraDialog() {
    GetObject().SetActive(true);
    Show(_warningText, false);
    Show(_successText, false);
    Show(_saveDialog, true);
    Show(_loadDialog, false);
    if (_inputText) {
        // The silent change does not raise Changed, so HandleInputTextChanged does not run and the
        // save button has to be disabled by hand below.
        _inputText->SetTextSilently("");
        Show(_inputText, true);
    }
    Show(_saveCameraButton, true);
    SetClickable(_saveCameraButton, false);
}

// Typing hides an earlier warning, but clearing the field does not, so the reason for a refusal
// stays readable. An empty name can never be submitted with the button.
void AnimPreviewerCameraDialog::HandleInputTextChanged(std::string text) {
    if (!text.empty()) Show(_warningText, false);
    SetClickable(_saveCameraButton, !text.empty());
}

void AnimPreviewerCameraDialog::HandleSaveCamera() {
    GetObject().SetActive(true);
    const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    // With no input field the name is empty, which AddCameraPreset refuses, so that case ends in
    // the warning too.
    const std::string name = _inputText ? _inputText->Text() : std::string();
    if (_renderCamera && settings->AddCameraPreset(name, *_renderCamera)) {
        settings->Store();
        Show(_saveDialog, false);
        Show(_successText, true);
        if (_successText) _successText->SetText(SuccessMessage);
    } else {
        // Reached for an empty or taken name and for a missing camera. Nothing was stored, and the
        // save dialog is left as it was, so another name can be tried.
        Show(_warningText, true);
        if (_warningText) _warningText->SetText(WarningMessage);
        Show(_successText, false);
    }
}

void AnimPreviewerCameraDialog::OpenLoadDialog() {
    GetObject().SetActive(true);
    Show(_warningText, false);
    Show(_successText, false);
    Show(_saveDialog, false);
    Show(_loadDialog, true);
    const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    if (_scrollView) {
        _scrollView->Init(&settings->Presets);
        // The dialog may be opened again without having been closed. Removing first keeps each
        // event at a single handler.
        _scrollView->OnSelectionChanged.RemoveAll(this);
        _scrollView->OnSelectionDeleted.RemoveAll(this);
        _scrollView->OnSelectionChanged.Add(this, &AnimPreviewerCameraDialog::UpdateLoadButton);
        _scrollView->OnSelectionDeleted.Add(this, &AnimPreviewerCameraDialog::OnDeleteSelection);
    }
    // A selection from an earlier opening is still held, so the button can be usable before any
    // row is clicked.
    SetLoadButtonClickable();
    if (_loadCameraButton) {
        _loadCameraButton->OnClick.RemoveAll(this);
        _loadCameraButton->OnClick.Add(this, &AnimPreviewerCameraDialog::HandleLoadCamera);
    }
}

void AnimPreviewerCameraDialog::UpdateLoadButton(std::string name) {
    _cameraPresetSelected = std::move(name);
    SetLoadButtonClickable();
}

void AnimPreviewerCameraDialog::SetLoadButtonClickable() {
    SetClickable(_loadCameraButton, _cameraPresetSelected.has_value());
}

void AnimPreviewerCameraDialog::HandleLoadCamera() {
    if (!_cameraPresetSelected) return;
    const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    // Looked up afresh by name, because the selection is just a string and its preset may have
    // been removed since. In that case the dialog stays open and the camera is untouched.
    const AnimationPreviewerCameraPreset* preset = settings->GetCameraPreset(*_cameraPresetSelected);
    if (preset == nullptr || !_renderCamera) return;
    preset->ApplySettings(*_renderCamera);
    HandleCloseCamera();
}

// The name is taken by value because rebuilding the list at the end destroys the row it came from.
// The selection is dropped only if it was the deleted preset; deleting another one keeps it and
// leaves the load button usable.
void AnimPreviewerCameraDialog::OnDeleteSelection(std::string name) {
    const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    if (settings->GetCameraPreset(name) != nullptr) {
        settings->RemovePreset(name);
        settings->Store();
    }
    if (_cameraPresetSelected == name) _cameraPresetSelected.reset();
    SetLoadButtonClickable();
    if (_scrollView) _scrollView->Init(&settings->Presets);
}

// Undoes just what OpenLoadDialog wired. The close and save buttons keep their handlers, since
// OnStart adds those once, and the selected name is kept as well.
void AnimPreviewerCameraDialog::HandleCloseCamera() {
    GetObject().SetActive(false);
    if (_scrollView) {
        _scrollView->OnSelectionChanged.RemoveAll(this);
        _scrollView->OnSelectionDeleted.RemoveAll(this);
    }
    if (_loadCameraButton) _loadCameraButton->OnClick.RemoveAll(this);
}

void AnimPreviewerCameraControl::OnStart() {
    Show(_popupCameraDialog, false);
    Show(_selectCameraButton, false);
    Show(_saveCameraButton, false);
    Show(_loadCameraButton, false);
    Attach();
}

void AnimPreviewerCameraControl::Attach() {
    // The flag keeps a second call from adding every handler twice; OnDisabled clears it together
    // with the handlers.
    if (_attached) return;
    _attached = true;
    if (_showMenuButton) _showMenuButton->OnClick.Add(this, &AnimPreviewerCameraControl::ToggleMenu);
    // The select button has no action of its own.
    if (_saveCameraButton) {
        _saveCameraButton->OnClick.Add(this, [this] {
            if (_cameraDialog) _cameraDialog->OpenSaveCameraDialog();
        });
    }
    if (_loadCameraButton) {
        _loadCameraButton->OnClick.Add(this, [this] {
            if (_cameraDialog) _cameraDialog->OpenLoadDialog();
        });
    }
}

void AnimPreviewerCameraControl::OnDisabled() {
    for (const Ref<SimpleButton>& button :
         {_showMenuButton, _selectCameraButton, _saveCameraButton, _loadCameraButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    _attached = false;
}

// Each button flips its own state, so the three move together only because OnStart hides them all
// first.
void AnimPreviewerCameraControl::ToggleMenu() {
    for (const Ref<SimpleButton>& button : {_selectCameraButton, _saveCameraButton, _loadCameraButton}) {
        if (button) button->GetObject().SetActive(!button->GetObject().IsActiveSelf());
    }
}

// The flagged fields are the ones whose defaults are not zero, such as 60 for Fov and 1 for
// CameraType.
DESCRIBE(AnimationPreviewerCameraPreset) {
    FIELD(Name);
    FIELD(Position);
    FIELD(Rotation);
    FIELD(Fov, kForceSerialize);
    FIELD(Near, kForceSerialize);
    FIELD(Far, kForceSerialize);
    FIELD(CameraType, kForceSerialize);
    FIELD(IsOrthographic);
    FIELD(OrthographicSize, kForceSerialize);
}

DESCRIBE(AnimationPreviewerSettings) {
    ATTRIBUTE(SettingsAttribute("animation_previewer"));
    ATTRIBUTE(SettingsPresentationAttribute("Vovezur/Animation Previewer",
                                            "All Settings related to your local animation previewer setup"));
    FIELD(Output);
    FIELD(CaptureName);
    FIELD(ResolutionWidth);
    FIELD(ResolutionHeight);
    FIELD(UseScreenResolution);
    FIELD(Presets);
}

// The preset copy and the callbacks are not listed, as Init supplies them at run time.
DESCRIBE(AnimPreviewerPresetItem) {
    FIELD(_selectButton);
    FIELD(_deleteButton);
    FIELD(_text);
}

DESCRIBE(AnimPreviewerCameraPresetsScrollView) {
    FIELD(_scrollContent);
    FIELD(_listEntryPrefab);
}

// The selected preset's name is left out: it belongs to the running dialog and not to its setup.
DESCRIBE(AnimPreviewerCameraDialog) {
    FIELD(_renderCamera);
    FIELD(_closeButton);
    FIELD(_saveCameraButton);
    FIELD(_loadCameraButton);
    FIELD(_saveDialog);
    FIELD(_loadDialog);
    FIELD(_inputText);
    FIELD(_warningText);
    FIELD(_successText);
    FIELD(_scrollView);
    METHOD(OpenSaveCameraDialog);
    METHOD(OpenLoadDialog);
    METHOD(HandleSaveCamera);
    METHOD(HandleLoadCamera);
    METHOD(HandleCloseCamera);
}

DESCRIBE(AnimPreviewerCameraControl) {
    FIELD(_renderCamera);
    FIELD(_popupCameraDialog);
    FIELD(_cameraDialog);
    FIELD(_showMenuButton);
    FIELD(_selectCameraButton);
    FIELD(_saveCameraButton);
    FIELD(_loadCameraButton);
    METHOD(ToggleMenu);
}

}  // namespace Brantel::Vovezur
