#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/core/settings/serializable_vectors.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
class TextInput;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;

/// One saved framing of the previewer's camera: where it stands and how it projects.
struct AnimationPreviewerCameraPreset {
    /// The engine's game camera; the only kind that this game has.
    static constexpr int kGameCamera = 1;

    /// Unique within the list, compared exactly.
    std::string Name;
    SerializableVector3 Position;
    /// Euler angles in degrees about x (`a`), y (`b`) and z (`c`); `d` stays 0.
    SerializableVector4 Rotation;
    float Fov = 60;
    float Near = 0.3f;
    float Far = 100;
    int CameraType = kGameCamera;
    bool IsOrthographic = false;
    float OrthographicSize = 1;

    /// Copies the camera's world pose and projection into the preset.
    void CloneSettings(const Camera& camera);
    /// Puts the preset's pose and projection onto the camera.
    void ApplySettings(Camera& camera) const;
};

/// The previewer's capture options and saved camera framings ("animation_previewer").
struct AnimationPreviewerSettings {
    static constexpr std::string_view kDefaultCaptureName = "Default-Capture";
    static constexpr int kDefaultWidth = 1920;
    /// Not 1080: the captures have always been this tall.
    static constexpr int kDefaultHeight = 1090;

    /// The persistent data folder followed by "/recordings".
    static std::string DefaultOutput();

    /// Fills capture options that are unset and turns the screen resolution off; adds the three default framings to
    /// an empty list, and tells whether it did.
    bool InitializeIfEmpty();
    /// False, changing nothing, for an empty name or one that a preset has already.
    bool AddCameraPreset(const std::string& name, const Camera& camera);
    void RemovePreset(const std::string& name);
    const AnimationPreviewerCameraPreset* GetCameraPreset(const std::string& name) const;

    /// Writes these settings over the persistent copy, so that every later fetch has them.
    void Store() const;

    std::string Output = DefaultOutput();
    std::string CaptureName{kDefaultCaptureName};
    int ResolutionWidth = kDefaultWidth;
    int ResolutionHeight = kDefaultHeight;
    bool UseScreenResolution = false;
    std::vector<AnimationPreviewerCameraPreset> Presets;
};

/// One row of the preset list: the framing's name, a button that picks it and one that deletes it.
class AnimPreviewerPresetItem final : public Component {
public:
    using NameCallback = std::function<void(const std::string&)>;

    void Init(const AnimationPreviewerCameraPreset& preset, NameCallback onSelected, NameCallback onDeleted);
    const std::string& PresetName() const { return _cameraPreset.Name; }
    void Select();
    void Delete();

private:
    DESCRIBED(AnimPreviewerPresetItem);

    Ref<SimpleButton> _selectButton;
    Ref<SimpleButton> _deleteButton;
    Ref<TextLabel> _text;
    AnimationPreviewerCameraPreset _cameraPreset;
    NameCallback _onSelectedCallback;
    NameCallback _onDeletedCallback;
};

/// The saved framings as a scrolling list of rows made from a template.
class AnimPreviewerCameraPresetsScrollView final : public Component {
public:
    /// Makes the rows anew; an absent list changes nothing.
    void Init(const std::vector<AnimationPreviewerCameraPreset>* presets);
    void CleanUp();
    const std::vector<Ref<AnimPreviewerPresetItem>>& Items() const { return _items; }

    Event<std::string> OnSelectionChanged;
    Event<std::string> OnSelectionDeleted;

private:
    DESCRIBED(AnimPreviewerCameraPresetsScrollView);

    Ref<SceneObject> _scrollContent;
    Ref<SceneObject> _listEntryPrefab;
    std::vector<AnimationPreviewerCameraPreset> _cameraPresets;
    std::vector<Ref<AnimPreviewerPresetItem>> _items;
};

/// Saves the camera's framing under a name, and loads or deletes saved ones.
class AnimPreviewerCameraDialog final : public Component {
public:
    static constexpr std::string_view WarningMessage =
        "Invalid name!! Choose a different name to save your camera settings : )";
    static constexpr std::string_view SuccessMessage =
        "Camera settings added! You can access to all camera presets upon 'camera/load' selection";

    void OpenSaveCameraDialog();
    void OpenLoadDialog();
    void HandleSaveCamera();
    void HandleLoadCamera();
    void HandleCloseCamera();
    void OnDeleteSelection(std::string name);
    void UpdateLoadButton(std::string name);
    void HandleInputTextChanged(std::string text);

    const std::optional<std::string>& SelectedPreset() const { return _cameraPresetSelected; }

private:
    DESCRIBED(AnimPreviewerCameraDialog);

    void OnStart() override;
    void SetLoadButtonClickable();

    Ref<Camera> _renderCamera;
    Ref<SimpleButton> _closeButton;
    Ref<SimpleButton> _saveCameraButton;
    Ref<SimpleButton> _loadCameraButton;
    Ref<SceneObject> _saveDialog;
    Ref<SceneObject> _loadDialog;
    Ref<TextInput> _inputText;
    Ref<TextLabel> _warningText;
    Ref<TextLabel> _successText;
    Ref<AnimPreviewerCameraPresetsScrollView> _scrollView;
    std::optional<std::string> _cameraPresetSelected;
};

/// The previewer's camera menu: a button that shows three more, of which save and load open the dialog.
class AnimPreviewerCameraControl final : public Component {
public:
    void ToggleMenu();

private:
    DESCRIBED(AnimPreviewerCameraControl);

    void OnStart() override;
    void OnDisabled() override;
    void Attach();

    Ref<SceneObject> _renderCamera;
    Ref<SceneObject> _popupCameraDialog;
    Ref<AnimPreviewerCameraDialog> _cameraDialog;
    Ref<SimpleButton> _showMenuButton;
    Ref<SimpleButton> _selectCameraButton;
    Ref<SimpleButton> _saveCameraButton;
    Ref<SimpleButton> _loadCameraButton;
    bool _attached = false;
};

}  // namespace Brantel::Vovezur
