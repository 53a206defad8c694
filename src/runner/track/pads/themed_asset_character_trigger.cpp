/*
 * Lets a themed asset hear the trigger of the place it is spawned into. Each spawn binds it to the
 * nearest TriggerBase found from the asset's parent upwards, whose entries Forward then passes to
 * its own OnCharacterEnter, and a despawn unbinds it.
 */
#include "runner/track/pads/themed_asset_character_trigger.h"

#include <string>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/scene_object.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemedAssetCharacterTrigger) {
    FIELD(_asset);
}

void ThemedAssetCharacterTrigger::OnCreated() {
    if (!_asset) {
        Diagnostics::Error("Missing ThemedAsset reference");
        return;
    }
    _asset->OnAssetSpawned.Add(this, &ThemedAssetCharacterTrigger::Bind);
    _asset->OnAssetDespawned.Add(this, &ThemedAssetCharacterTrigger::Unbind);
}

void ThemedAssetCharacterTrigger::Bind() {
    Unbind();  // An on-demand spawner takes its assets back without a word.
    const Ref<SceneObject> slot = _asset->GetObject().Parent();
    // Looked up afresh on every spawn, so an asset reused under another parent follows the trigger
    // there.
    _trigger = slot ? slot->GetComponentInParent<TriggerBase>() : nullptr;
    if (_trigger) {
        _trigger->OnCharacterEnter.Add(this, &ThemedAssetCharacterTrigger::Forward);
        return;
    }
    const Ref<SceneObject> parent = GetObject().Parent();
    Diagnostics::Error("ThemedAsset " + ObjectName() +
                       " is spawned on in a hiearchy that does not have a TriggerBase: Parent=" +
                       (parent ? parent->Name() : std::string()));
}

void ThemedAssetCharacterTrigger::Unbind() {
    if (_trigger) _trigger->OnCharacterEnter.Remove(this, &ThemedAssetCharacterTrigger::Forward);
    // Forgetting the trigger makes a repeated Unbind do nothing.
    _trigger.Reset();
}

void ThemedAssetCharacterTrigger::Forward(Ref<CharacterMotor> motor) {
    // The subscription outlasts the object being switched off, so entries are dropped here while
    // it is inactive.
    if (GetObject().IsActiveInHierarchy()) OnCharacterEnter(motor);
}

}  // namespace Brantel::Vovezur
