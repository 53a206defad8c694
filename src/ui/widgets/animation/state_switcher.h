#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A snapshot of one component of a target object. It belongs to that very component: one that takes its place, as a
/// new image added after the state was saved, gets a fresh snapshot, which applies nothing until it is saved.
template <class T>
struct ObjectState {
    Ref<T> Target;
    bool Saved = false;
};

struct TransformState : ObjectState<Transform> {
    Vector3 SavedPosition{0};
    Quaternion SavedRotation = Math::kNoRotation;
    Vector3 SavedScale{1};
};

struct RectLayoutState : ObjectState<RectTransform> {
    Vector2 SavedAnchorMin{0};
    Vector2 SavedAnchorMax{1};
    Vector3 SavedAnchored3DPosition{0};
    Vector2 SavedSizeDelta{0};
    Vector2 SavedPivot{0.5f};
    Quaternion SavedLocalRotation = Math::kNoRotation;
    Vector3 SavedLocalScale{1};
    int SavedSiblingIndex = 0;
};

struct ImageState : ObjectState<Image> {
    Color SavedColor = Color::White();
    Shared<Sprite> SavedSprite;
};

/// One look of one object. What it does not hold, or holds of a component that has since been replaced, is left as it
/// is.
struct BaseState {
    BaseState() = default;
    /// With empty snapshots of the object's components.
    BaseState(std::string stateID, Ref<SceneObject> object);

    void Save();
    void Apply();

    Ref<SceneObject> Target;
    std::string StateID;
    /// Whether the look was ever saved; one that was not sets its object inactive when applied.
    bool Saved = false;
    bool ActiveSelf = false;
    std::optional<TransformState> SavedTransform;
    std::optional<RectLayoutState> SavedRect;
    std::optional<ImageState> SavedImage;

private:
    /// Matches each snapshot to the component that the object has now.
    void ValidateSavedStates();
};

/// Holds named looks of a group of objects, and switches between them. An unknown name or id changes nothing.
class StateSwitcher : public UiComponent {
public:
    struct State {
        std::string StateName;
        std::string StateID;
    };
    struct StateTarget {
        /// Saves the target's look under the id, in its snapshot of that id, which is made when there is none.
        void Save(std::string_view stateID);
        /// Nothing when it has no snapshot of that id.
        void Apply(std::string_view stateID);
        void RemoveState(std::string_view stateID);

        Ref<SceneObject> Target;
        std::vector<BaseState> States;
    };

    const std::vector<State>& States() const { return _states; }
    const std::vector<StateTarget>& Targets() const { return _targets; }
    const std::string& CurrentStateID() const { return _currentStateID; }

    void SwitchState(std::string_view stateName);
    void SwitchStateUsingID(std::string_view stateID);
    /// Nothing for null.
    void SwitchState(const State* state);

    /// Takes the targets' present looks as a new state, and gives its id.
    std::string AddState(std::string stateName);
    void SaveState(std::string_view stateID);
    void DeleteState(std::string stateID);
    void AddTarget(Ref<SceneObject> object) { _targets.push_back({object, {}}); }
    void DeleteTarget(Ref<SceneObject> object);
    /// Drops the targets that have been destroyed.
    void ValidateTargets();

private:
    DESCRIBED(StateSwitcher);

    std::vector<State> _states;
    std::vector<StateTarget> _targets;
    std::string _currentStateID;
};

}  // namespace Brantel::Vovezur
