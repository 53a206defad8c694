/*
 * Records how a group of objects looks under named states and puts those looks back on demand.
 * Adding a state gives it a fresh id and has each live target store a snapshot of its object under
 * that id. Switching by name or by id first finds the state, then applies each target's snapshot
 * for its id, and last notes the id as current. A snapshot is split by component, and both saving
 * and applying first match these parts to the components that the object has at that moment.
 */
#include "ui/widgets/animation/state_switcher.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {
namespace {

// The anchored position has only x and y, so the local z is packed in as the third number.
// `Restore` unpacks it the same way, so the two must change together.
void Capture(RectLayoutState& state, const RectTransform& rect) {
    state.SavedAnchorMin = rect.AnchorMin();
    state.SavedAnchorMax = rect.AnchorMax();
    state.SavedAnchored3DPosition = Vector3(rect.AnchoredPosition(), rect.LocalPosition().z);
    state.SavedSizeDelta = rect.SizeDelta();
    state.SavedPivot = rect.Pivot();
    state.SavedLocalRotation = rect.LocalRotation();
    state.SavedLocalScale = rect.LocalScale();
    state.SavedSiblingIndex = rect.GetObject().SiblingIndex();
}

void Restore(const RectLayoutState& state, RectTransform& rect) {
    rect.SetLocalPose({0, 0, state.SavedAnchored3DPosition.z}, state.SavedLocalRotation, state.SavedLocalScale);
    rect.SetAnchors(state.SavedAnchorMin, state.SavedAnchorMax);
    rect.SetAnchoredPosition(state.SavedAnchored3DPosition);
    rect.SetSizeDelta(state.SavedSizeDelta);
    rect.SetPivot(state.SavedPivot);
    rect.GetObject().SetSiblingIndex(state.SavedSiblingIndex);
}

/// None without the component; kept while it is the same component; otherwise a fresh, unsaved one for it.
template <class State, class T>
void CheckForState(std::optional<State>& state, T* component) {
    if (component == nullptr) {
        state.reset();
    } else if (!state || state->Target.Get() != component) {
        // Starting over clears `Saved` as well, so values taken from the former component are
        // never written to the new one.
        state.emplace();
        state->Target = component;
    }
}

// The look must hold this part, and the part's component must still exist. The empty parts made by
// the `BaseState` constructor fail the second test until they are matched to a component.
template <class State>
bool IsUsable(const std::optional<State>& state) {
    return state && state->Target;
}

}  // namespace

DESCRIBE(TransformState) {
    FIELD(Target);
    FIELD(Saved);
    FIELD(SavedPosition);
    FIELD(SavedRotation);
    FIELD(SavedScale);
}

DESCRIBE(RectLayoutState) {
    FIELD(Target);
    FIELD(Saved);
    FIELD(SavedAnchorMin);
    FIELD(SavedAnchorMax);
    FIELD(SavedAnchored3DPosition);
    FIELD(SavedSizeDelta);
    FIELD(SavedPivot);
    FIELD(SavedLocalRotation);
    FIELD(SavedLocalScale);
    FIELD(SavedSiblingIndex);
}

DESCRIBE(ImageState) {
    FIELD(Target);
    FIELD(Saved);
    FIELD(SavedColor);
    FIELD(SavedSprite);
}

DESCRIBE(BaseState) {
    FIELD(Target);
    FIELD(StateID);
    FIELD(Saved);
    FIELD(ActiveSelf);
    FIELD(SavedTransform);
    FIELD(SavedRect);
    FIELD(SavedImage);
}

DESCRIBE(StateSwitcher::State) {
    FIELD(StateName);
    FIELD(StateID);
}

DESCRIBE(StateSwitcher::StateTarget) {
    FIELD(Target);
    FIELD(States);
}

DESCRIBE(StateSwitcher) {
    FIELD(_states);
    FIELD(_targets);
    FIELD(_currentStateID);
    // There are two overloads with one parameter, so the signature picks the one that takes a
    // name.
    METHOD_OVERLOAD(SwitchState, void(std::string_view));
    METHOD(SwitchStateUsingID);
}

BaseState::BaseState(std::string stateID, Ref<SceneObject> object) : Target(object), StateID(std::move(stateID)) {
    // These parts have no target yet. The first `ValidateSavedStates` binds each to its component,
    // or drops it when the object has no such component.
    SavedTransform.emplace();
    SavedRect.emplace();
    SavedImage.emplace();
}

// Follows `Target` unchecked, so the object must be alive. `StateSwitcher` drops or passes over
// dead targets before it gets here.
void BaseState::ValidateSavedStates() {
    CheckForState(SavedRect, RectTransform::Of(*Target));
    if (IsUsable(SavedRect)) {
        // A look holds either the rect layout or the plain transform, not both. With both, `Apply`
        // would write position, rotation and scale twice from two separate records.
        SavedTransform.reset();
    } else {
        CheckForState(SavedTransform, &Target->GetTransform());
    }
    CheckForState(SavedImage, Target->GetComponent<Image>().Get());
}

void BaseState::Save() {
    Saved = true;
    // Must come before the reads below: it gives a component added since the last save its own
    // part, which is then filled.
    ValidateSavedStates();
    ActiveSelf = Target->IsActiveSelf();
    if (IsUsable(SavedTransform)) {
        const Transform& transform = *SavedTransform->Target;
        SavedTransform->SavedPosition = transform.LocalPosition();
        SavedTransform->SavedRotation = transform.LocalRotation();
        SavedTransform->SavedScale = transform.LocalScale();
        SavedTransform->Saved = true;
    }
    if (IsUsable(SavedRect)) {
        Capture(*SavedRect, *SavedRect->Target);
        SavedRect->Saved = true;
    }
    if (IsUsable(SavedImage)) {
        SavedImage->SavedColor = SavedImage->Target->GetColor();
        SavedImage->SavedSprite = SavedImage->Target->GetSprite();
        SavedImage->Saved = true;
    }
}

void BaseState::Apply() {
    // Parts are matched again because components may have changed since the save. If an image was
    // replaced, its part is now fresh and unsaved, so the new image keeps its own colour and
    // sprite.
    ValidateSavedStates();
    Target->SetActive(ActiveSelf);
    if (IsUsable(SavedTransform) && SavedTransform->Saved) {
        SavedTransform->Target->SetLocalPose(SavedTransform->SavedPosition, SavedTransform->SavedRotation,
                                             SavedTransform->SavedScale);
    }
    if (IsUsable(SavedRect) && SavedRect->Saved) Restore(*SavedRect, *SavedRect->Target);
    if (IsUsable(SavedImage) && SavedImage->Saved) {
        SavedImage->Target->SetColor(SavedImage->SavedColor);
        SavedImage->Target->SetSprite(SavedImage->SavedSprite);
    }
}

void StateSwitcher::StateTarget::Save(std::string_view stateID) {
    auto look = std::ranges::find(States, stateID, &BaseState::StateID);
    // `insert` returns an iterator to the new element, which stays right even when the vector had
    // to move its storage.
    if (look == States.end()) look = States.insert(States.end(), BaseState(std::string(stateID), Target));
    // The look is pointed at its owner's object each time, so a differing reference stored inside
    // the look has no effect.
    look->Target = Target;
    look->Save();
}

void StateSwitcher::StateTarget::Apply(std::string_view stateID) {
    const auto look = std::ranges::find(States, stateID, &BaseState::StateID);
    // This is the case for a target added after the state was saved: it stays as it is until
    // `SaveState` is run for that id.
    if (look == States.end()) return;
    look->Target = Target;
    look->Apply();
}

void StateSwitcher::StateTarget::RemoveState(std::string_view stateID) {
    std::erase_if(States, [&](const BaseState& state) { return state.StateID == stateID; });
}

// Names are not checked for duplicates when states are added, and the first match wins. Use the id
// where the exact state matters.
void StateSwitcher::SwitchState(std::string_view stateName) {
    const auto state = std::ranges::find(_states, stateName, &State::StateName);
    SwitchState(state != _states.end() ? &*state : nullptr);
}

void StateSwitcher::SwitchStateUsingID(std::string_view stateID) {
    const auto state = std::ranges::find(_states, stateID, &State::StateID);
    SwitchState(state != _states.end() ? &*state : nullptr);
}

void StateSwitcher::SwitchState(const State* state) {
    if (state == nullptr) return;
    // Copied first: applying a look may run content that changes the list of states.
    const std::string stateID = state->StateID;
    // Targets added while looks are being applied are left out, since the count is fixed here. The
    // second bound in the loop covers a list that shrinks: with three targets, if applying the
    // first removes two, index 1 fails against size 1 and the loop ends.
    const std::size_t count = _targets.size();
    for (std::size_t index = 0; index < count && index < _targets.size(); ++index) {
        // A target whose object was destroyed is passed over: applying its look would follow the null object and
        // throw, leaving the targets after it in the old state.
        if (_targets[index].Target) _targets[index].Apply(stateID);
    }
    // Written last, so content that runs while looks are being applied still reads the former id.
    _currentStateID = stateID;
}

std::string StateSwitcher::AddState(std::string stateName) {
    std::string id = Guid::NewGuid().ToString();
    // The id is copied, not moved, because it is still needed for saving, switching and the return
    // value.
    _states.push_back({std::move(stateName), id});
    SaveState(id);
    // The first state becomes the current one. Its looks were taken a moment ago, so the switch
    // mainly serves to set the current id.
    if (_states.size() == 1) SwitchStateUsingID(id);
    return id;
}

void StateSwitcher::SaveState(std::string_view stateID) {
    // Targets whose object is gone go first: saving one would follow its null object.
    ValidateTargets();
    for (StateTarget& target : _targets) {
        target.Save(stateID);
    }
}

// The id is taken by value because a caller may pass the string held in `States()`, which the
// erase below destroys while the id is still in use.
void StateSwitcher::DeleteState(std::string stateID) {
    const auto hasId = [&](const auto& state) { return state.StateID == stateID; };
    std::erase_if(_states, hasId);
    for (StateTarget& target : _targets) {
        target.RemoveState(stateID);
    }
    // Deleting a state that is not current leaves the objects alone. Deleting the current one
    // falls back to the first that remains; with none left, the objects keep their present look.
    if (_currentStateID == stateID && !_states.empty()) SwitchStateUsingID(_states.front().StateID);
}

// Removes each entry for the object, as `AddTarget` does not prevent duplicates, and the looks
// saved in those entries go with them.
void StateSwitcher::DeleteTarget(Ref<SceneObject> object) {
    std::erase_if(_targets, [&](const StateTarget& target) { return target.Target == object; });
}

void StateSwitcher::ValidateTargets() {
    std::erase_if(_targets, [](const StateTarget& target) { return !target.Target; });
}

}  // namespace Brantel::Vovezur
