/*
 * Runs the props that come with an outfit: hanging them on the model, swapping textures, showing
 * objects during runs and passing on animation events. A prop gets its CharacterGraphics in
 * Initialize, may get a new one in Refresh, and is released in Cleanup. A prop set forwards these
 * three calls to the props found beneath it. Several props leave their place in the hierarchy or
 * register listeners, so cleaning up has to undo that too.
 */
#include "presentation/character/character_props.h"

#include "core/events/event_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_outfit.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterAnimationProp) {
    FIELD(_attachPoint);
    // May stay unset, in which case Moved() falls back to the prop's own transform.
    FIELD(_root, OptionalReference());
    METHOD(AttachTo);
    METHOD(AttachToAndKeepPosition);
    METHOD(AttachToAttachPoint);
    METHOD(AttachToAttachPointAndReset);
    METHOD(Detach);
    METHOD(ResetTransform);
}

// Nothing to describe: both lists are rebuilt from the hierarchy in Initialize.
DESCRIBE(CharacterAnimationPropSet) {}

DESCRIBE(CharacterMaterialSwapProp) {
    FIELD(_replacementTextures);
    FIELD(_flags);
    METHOD(SetTextureTo);
    METHOD(SetTextureDefault);
}

DESCRIBE(CharacterPropsRunEnabled) {
    FIELD(_mappings);
    FIELD(_runActivatedInstances);
}

DESCRIBE(PropAnimationEventListener) {
    FIELD(_eventHandlers);
}

DESCRIBE(PropBlendShapeListener) {}

void CharacterAnimationProp::Initialize(CharacterGraphics& graphics) {
    _characterGraphics = &graphics;
    // Must be read before Attach changes the parent, or Detach would return the prop to its attach
    // point.
    _originalParent = GetTransform().Parent();
    Attach(_attachPoint, false);
}

void CharacterAnimationProp::Attach(const Shared<ModelAttachPointType>& type, bool keepWorld) {
    // Without graphics, attach points or a point of this type, the prop stays where it is.
    if (!_characterGraphics || !_characterGraphics->AttachPoints()) return;
    if (const Ref<Transform> point = _characterGraphics->AttachPoints()->GetAttachPoint(type)) {
        Moved().SetParent(point, keepWorld ? Keep::WorldPose : Keep::LocalPose);
    }
}

void CharacterAnimationProp::AttachToAttachPoint() {
    if (!_characterGraphics) return;
    // Keeping the world pose preserves the prop's rotation and size as seen in the scene; the line
    // below then moves just its position onto the point. AttachToAttachPointAndReset keeps the
    // local pose instead, so all three follow the point.
    Attach(_attachPoint, true);
    Moved().SetLocalPosition(Math::kZero);
}

void CharacterAnimationProp::AttachToAttachPointAndReset() {
    Attach(_attachPoint, false);
}

void CharacterAnimationProp::Detach() {
    Moved().SetParent(_originalParent, Keep::WorldPose);
}

// Resets rotation and scale but leaves the local position alone.
void CharacterAnimationProp::ResetTransform() {
    Moved().SetLocalRotation(Math::kNoRotation);
    Moved().SetLocalScale(Math::kOne);
}

void CharacterAnimationPropSet::Initialize(CharacterGraphics& graphics) {
    _props.clear();
    _propComponents.clear();
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        auto* prop = dynamic_cast<ICharacterAnimationProp*>(component.Get());
        // The search also returns this set, which is a prop itself; without the check, Initialize
        // would call itself without end.
        if (!prop || component.Get() == this) continue;
        _props.push_back(prop);
        // The two lists share their indexes. The Ref tells whether a component still exists, which
        // the raw pointer beside it cannot, so test it before each call.
        _propComponents.push_back(component);
    }
    // Starts once the search is complete, because a prop may move itself out of this subtree while
    // initializing.
    for (std::size_t i = 0; i < _props.size(); ++i) {
        if (_propComponents[i]) _props[i]->Initialize(graphics);
    }
    GetTransform().SetParent(graphics.GetTransform(), Keep::WorldPose);
}

void CharacterAnimationPropSet::Refresh(CharacterGraphics& graphics) {
    for (std::size_t i = 0; i < _props.size(); ++i) {
        if (_propComponents[i]) _props[i]->Refresh(graphics);
    }
}

void CharacterAnimationPropSet::Cleanup() {
    for (std::size_t i = 0; i < _props.size(); ++i) {
        // Props hanging on the model are no longer beneath this object, so destroying it alone
        // would leave them behind.
        if (_propComponents[i]) _props[i]->Cleanup();
    }
    GetObject().Destroy();
}

void CharacterMaterialSwapProp::SetTextureTo(int index) {
    // A second swap is ignored until SetTextureDefault runs. With two textures, indexes 0 and 1
    // are accepted, while -1 and 2 do nothing.
    if (_isSwapped || !_characterGraphics || index < 0 || index >= static_cast<int>(_replacementTextures.size()))
        return;
    _textureSetObject = _characterGraphics->SetTexture(_replacementTextures[index], _flags);
    _isSwapped = true;
}

void CharacterMaterialSwapProp::SetTextureDefault() {
    if (!_isSwapped) return;
    if (_characterGraphics) _characterGraphics->RestoreTexture(_textureSetObject);
    // The swap state is cleared even when the graphics are gone, so a later SetTextureTo is not
    // blocked.
    _textureSetObject.reset();
    _isSwapped = false;
}

void CharacterPropsRunEnabled::Initialize(CharacterGraphics& graphics) {
    // Removing first keeps a repeated Initialize from registering the listeners twice.
    EventProvider::RunStarted.RemoveListeners(this);
    EventProvider::RunEnded.RemoveListeners(this);
    EventProvider::RunStarted.AddListener(this, [this] { SetRunObjectsActive(true); });
    EventProvider::RunEnded.AddListener(this, [this] { SetRunObjectsActive(false); });
    // The objects start hidden and wait for the next RunStarted, even if a run is already under
    // way.
    SetRunObjectsActive(false);
    CharacterObjectAttaching::AttachCharacterGraphics(_mappings, graphics);
}

void CharacterPropsRunEnabled::SetRunObjectsActive(bool active) {
    for (const Ref<SceneObject>& instance : _runActivatedInstances) {
        if (instance) instance->SetActive(active);
    }
}

void CharacterPropsRunEnabled::Cleanup() {
    for (const JointMapping& mapping : _mappings) {
        // Brings the hung objects back from the model's joints so that they are destroyed together
        // with this one.
        if (mapping.Instance) mapping.Instance->SetParent(GetObject(), Keep::LocalPose);
    }
    GetObject().Destroy();
}

void CharacterPropsRunEnabled::OnDestroyed() {
    // The listeners capture this, so they must not outlive the component.
    EventProvider::RunStarted.RemoveListeners(this);
    EventProvider::RunEnded.RemoveListeners(this);
    for (const JointMapping& mapping : _mappings) {
        // Covers destruction without Cleanup, when the instances may still hang on the model's
        // joints.
        if (mapping.Instance) mapping.Instance->Destroy();
    }
}

void PropAnimationEventListener::Initialize(CharacterGraphics& graphics) {
    // Refresh comes through here as well. Dropping the old registration stops events from the
    // previous model and prevents double calls when the model is the same.
    if (_characterGraphics) _characterGraphics->OnAnimationEventTriggered.RemoveAll(this);
    _characterGraphics = &graphics;
    graphics.OnAnimationEventTriggered.Add(this, &PropAnimationEventListener::OnEventTriggered);
}

void PropAnimationEventListener::Cleanup() {
    // Ends the events but does not destroy the object.
    if (_characterGraphics) _characterGraphics->OnAnimationEventTriggered.RemoveAll(this);
}

void PropAnimationEventListener::OnEventTriggered(const Shared<CharacterAnimationEventType>& type) {
    for (const CharacterAnimationEventHandler& handler : _eventHandlers) {
        handler.OnEventTriggered(type);
    }
}

void PropBlendShapeListener::Initialize(CharacterGraphics& graphics) {
    // Refresh repeats this, so the listener follows the control transform of the graphics it was
    // last given.
    AssignController(graphics.BlendShapeControlTransform());
}

}  // namespace Brantel::Vovezur
