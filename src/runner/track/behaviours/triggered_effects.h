#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_types.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Animator;
class AudioSource;
class ClipPlayer;
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;

/// One thing that a `TriggeredEffect` plays. It starts out reset.
class TriggeredEffectEntry : public Component {
public:
    virtual void ActivateEffect() = 0;
    virtual void ResetEffect() = 0;

protected:
    virtual void OnAwake() {}

private:
    void OnCreated() override;
};

/// Plays or resets its entries together; content binds it to a trigger.
class TriggeredEffect : public Component {
public:
    void ActivateEffects();
    void ResetEffects();

private:
    DESCRIBED(TriggeredEffect);

    bool _shouldActivate = true;
    bool _shouldReset = false;
    std::vector<Ref<TriggeredEffectEntry>> _entries;
};

class TriggeredAnimationEffect : public TriggeredEffectEntry {
public:
    void ActivateEffect() override { PlayFromStart(1); }
    void ResetEffect() override { PlayFromStart(0); }

private:
    DESCRIBED(TriggeredAnimationEffect);

    void PlayFromStart(float speed);

    Ref<ClipPlayer> _animation;
};

class TriggeredAnimatorEffect : public TriggeredEffectEntry {
public:
    void ActivateEffect() override;
    void ResetEffect() override;

private:
    DESCRIBED(TriggeredAnimatorEffect);

    void OnAwake() override;

    Ref<Animator> _animator;
    /// Either may be empty.
    std::string _activateState;
    std::string _resetState;
    bool _hasActivate = false;
    bool _hasReset = false;
    AnimatorId _activateHash;
    AnimatorId _resetHash;
};

class TriggeredAudioEffect : public TriggeredEffectEntry {
public:
    void ActivateEffect() override;
    void ResetEffect() override;

private:
    DESCRIBED(TriggeredAudioEffect);

    void OnAwake() override;

    Ref<AudioSource> _source;
    /// The clip as configured beside the source; the source plays its own.
    Shared<AudioClipInfo> _audioClip;
};

class TriggeredParticleEffect : public TriggeredEffectEntry {
public:
    void ActivateEffect() override;
    void ResetEffect() override;

private:
    DESCRIBED(TriggeredParticleEffect);

    Ref<ParticleSystem> _particleSystem;
};

}  // namespace Brantel::Vovezur
