#pragma once

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/pads/character_trigger.h"

namespace Brantel::Vovezur {

class ThemedAsset;

/// In a themed asset: passes on the entries of the nearest trigger above wherever the asset is placed.
class ThemedAssetCharacterTrigger : public TriggerBase {
private:
    DESCRIBED(ThemedAssetCharacterTrigger);

    void OnCreated() override;
    void Bind();
    void Unbind();
    void Forward(Ref<CharacterMotor> motor);

    Ref<ThemedAsset> _asset;
    Ref<TriggerBase> _trigger;
};

}  // namespace Brantel::Vovezur
