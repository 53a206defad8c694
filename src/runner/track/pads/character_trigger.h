#pragma once

#include "platform/base/maths.h"
#include "platform/physics/collider.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterMotor;

using CharacterTriggerEvent = CallbackList<Ref<CharacterMotor>>;

/// Reports the runner passing, to listeners in content and in code.
class TriggerBase : public Component {
public:
    CharacterTriggerEvent OnCharacterEnter;
    CharacterTriggerEvent OnCharacterExit;
};

/// A volume that reports the runner entering and leaving.
class CharacterTrigger : public TriggerBase, public TriggerListener {
public:
    enum class ColliderType {
        /// One cell.
        Default = 0,
        /// The lowest third of one cell.
        LowCell = 1,
        /// The object has a collider of its own.
        Custom = 9999,
    };

    bool DetectCollisions = true;

private:
    DESCRIBED(CharacterTrigger);

    enum class TriggerState { Ready, Entered, Exited };

    void OnCreated() override;
    void OnEnabled() override { _state = TriggerState::Ready; }
    void OnDisabled() override;
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void CheckCustomCollider() const;

    ColliderType _colliderType = ColliderType::Custom;
    /// After one pass it is spent until it is enabled again.
    bool _triggerOnce = true;
    /// Being disabled with the runner inside counts as an exit.
    bool _forceComplete = false;
    Ref<Collider> _lastCollider;
    TriggerState _state = TriggerState::Ready;
};

/// An invisible wall across the whole track, some way before its object. It reports every entry.
class ProximityTrigger : public TriggerBase, public TriggerListener {
public:
    static constexpr float kTriggerWidth = 400;
    static constexpr float kTriggerHeight = 420;
    static constexpr float kTriggerDepth = 1;

    static Vector3 GetBoxSize() { return {kTriggerWidth, kTriggerHeight, kTriggerDepth}; }

private:
    DESCRIBED(ProximityTrigger);

    void OnCreated() override;
    void OnTriggerEntered(Collider& other) override;

    float _distance = 40;
};

}  // namespace Brantel::Vovezur
