#include "ui/widgets/animation/state_switcher.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {
namespace {

RectLayoutState Capture(const RectTransform& rect) {
    return {.AnchorMin = rect.AnchorMin(),
            .AnchorMax = rect.AnchorMax(),
            .AnchoredPosition = Vector3(rect.AnchoredPosition(), rect.LocalPosition().z),
            .SizeDelta = rect.SizeDelta(),
            .Pivot = rect.Pivot(),
            .LocalRotation = rect.LocalRotation(),
            .LocalScale = rect.LocalScale(),
            .SiblingIndex = rect.GetObject().SiblingIndex()};
}

void Restore(const RectLayoutState& state, RectTransform& rect) {
    rect.SetLocalPose({0, 0, state.AnchoredPosition.z}, state.LocalRotation, state.LocalScale);
    rect.SetAnchors(state.AnchorMin, state.AnchorMax);
    rect.SetAnchoredPosition(state.AnchoredPosition);
    rect.SetSizeDelta(state.SizeDelta);
    rect.SetPivot(state.Pivot);
    rect.GetObject().SetSiblingIndex(state.SiblingIndex);
}

}  // namespace

DESCRIBE(TransformState) {
    FIELD(Position);
    FIELD(Rotation);
    FIELD(Scale);
}

DESCRIBE(RectLayoutState) {
    FIELD(AnchorMin);
    FIELD(AnchorMax);
    FIELD(AnchoredPosition);
    FIELD(SizeDelta);
    FIELD(Pivot);
    FIELD(LocalRotation);
    FIELD(LocalScale);
    FIELD(SiblingIndex);
}

DESCRIBE(ImageState) {
    FIELD(SavedColor);
    FIELD(SavedSprite);
}

DESCRIBE(BaseState) {
    FIELD(StateID);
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
    METHOD_OVERLOAD(SwitchState, void(std::string_view));
    METHOD(SwitchStateUsingID);
}

void BaseState::Save(const SceneObject& object) {
    ActiveSelf = object.IsActiveSelf();
    SavedTransform.reset();
    SavedRect.reset();
    SavedImage.reset();
    if (const RectTransform* rect = RectTransform::Of(object)) {
        SavedRect = Capture(*rect);
    } else {
        const Transform& transform = object.GetTransform();
        SavedTransform = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    }
    if (const Ref<Image> image = object.GetComponent<Image>()) SavedImage = {image->GetColor(), image->GetSprite()};
}

void BaseState::Apply(SceneObject& object) const {
    object.SetActive(ActiveSelf);
    RectTransform* rect = RectTransform::Of(object);
    if (rect != nullptr && SavedRect) Restore(*SavedRect, *rect);
    if (rect == nullptr && SavedTransform) {
        object.GetTransform().SetLocalPose(SavedTransform->Position, SavedTransform->Rotation, SavedTransform->Scale);
    }
    if (const Ref<Image> image = object.GetComponent<Image>(); image && SavedImage) {
        image->SetColor(SavedImage->SavedColor);
        image->SetSprite(SavedImage->SavedSprite);
    }
}

void StateSwitcher::StateTarget::Save(std::string_view stateID) {
    const auto known = std::ranges::find(States, stateID, &BaseState::StateID);
    BaseState& look = known != States.end() ? *known : States.emplace_back();
    look.StateID = stateID;
    look.Save(*Target);
}

void StateSwitcher::StateTarget::Apply(std::string_view stateID) const {
    const auto look = std::ranges::find(States, stateID, &BaseState::StateID);
    if (Target && look != States.end()) look->Apply(*Target);
}

void StateSwitcher::StateTarget::RemoveState(std::string_view stateID) {
    std::erase_if(States, [&](const BaseState& look) { return look.StateID == stateID; });
}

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
    for (const StateTarget& target : _targets) {
        target.Apply(stateID);
    }
    _currentStateID = stateID;
}

std::string StateSwitcher::AddState(std::string stateName) {
    std::string id = Guid::NewGuid().ToString();
    _states.push_back({std::move(stateName), id});
    SaveState(id);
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

void StateSwitcher::DeleteState(std::string stateID) {
    const auto hasId = [&](const auto& state) { return state.StateID == stateID; };
    std::erase_if(_states, hasId);
    for (StateTarget& target : _targets) {
        target.RemoveState(stateID);
    }
    if (_currentStateID == stateID && !_states.empty()) SwitchStateUsingID(_states.front().StateID);
}

void StateSwitcher::DeleteTarget(Ref<SceneObject> object) {
    std::erase_if(_targets, [&](const StateTarget& target) { return target.Target == object; });
}

void StateSwitcher::ValidateTargets() {
    std::erase_if(_targets, [](const StateTarget& target) { return !target.Target; });
}

}  // namespace Brantel::Vovezur
