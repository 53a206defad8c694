/*
 * Runs the common life of a challenge's effect: it starts it, keeps its follow roots level with
 * the runner, and passes board changes and milestones to virtual hooks. One flag, _isEffectActive,
 * decides whether Play and UpdateEffect do anything. Effects that need no board are active from
 * initialisation; the others turn active and inactive with the board. Parts detached from the
 * effect are remembered, and destroyed with it.
 */
#include "runner/track/effects/theme/theme_effect_base_challenge.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/device/input.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/session/milestones/milestone.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeEffectBaseChallenge) {
    FIELD(_followRootZ, OptionalReference());
    FIELD(_followRootZX, OptionalReference());
    FIELD(_effectRequiresBoard);
    FIELD(_specialBoardRequired);
    FIELD(_challengeId);
}

// The runner's transform is fetched first, because StartEffect, called at the end, may already ask
// for CharacterPosition. A derived class must have its own state ready before it calls this.
void ThemeEffectBaseChallenge::Initialize(Ref<Transform> /*root*/) {
    _mainCharacter = &MainCharacterMotor()->GetTransform();
    Detach({_followRootZ, _followRootZX});
    EventProvider::GlobalHoverboardStateChanged.AddListener(this, &ThemeEffectBaseChallenge::OnHoverboardStateChanged);
    _isEffectActive = !_effectRequiresBoard;
    if (_isEffectActive) StartEffect();
}

// An effect that needs no board has already started in Initialize, so StartEffect can run again
// here and must bear repetition.
void ThemeEffectBaseChallenge::Play() {
    if (_isEffectActive) StartEffect();
}

// Takes the same path as the loss of a board. An effect that requires one turns inactive, and Play
// does nothing until a fitting board is ridden; one that requires none stays active and only gets
// OnBoardDisabled.
void ThemeEffectBaseChallenge::Stop() {
    OnHoverboardStateChanged(false);
}

void ThemeEffectBaseChallenge::UpdateEffect() {
    if (!_isEffectActive) return;
    const Vector3 character = CharacterPosition();
    // This root stays on the track's centre line and the next one also follows sideways. Both keep
    // a height of 0, so neither rises with a jump.
    if (_followRootZ) _followRootZ->SetPosition({0, 0, character.z});
    if (_followRootZX) _followRootZX->SetPosition({character.x, 0, character.z});
    OnUpdateActiveEffect();
}

void ThemeEffectBaseChallenge::OnHoverboardStateChanged(bool active) {
    if (_effectRequiresBoard) {
        _isEffectActive = active && IsRequiredBoardSelected();
        if (_isEffectActive) StartEffect();
    }
    // The board hooks run for any board, even one that does not fit or is not required, and after
    // StartEffect where that is called.
    if (active) {
        OnBoardEnabled();
    } else {
        OnBoardDisabled();
    }
}

bool ThemeEffectBaseChallenge::IsRequiredBoardSelected() const {
    return _specialBoardRequired.empty() || AppManagers::Boards().IsSelectedBoard(_specialBoardRequired);
}

void ThemeEffectBaseChallenge::OnEnabled() {
    ThemeEffect::OnEnabled();
    // Milestones are heard only while the effect is enabled, whereas board changes are heard from
    // Initialize until destruction.
    EventProvider::MilestoneCompleted.AddListener(this, [this](const Shared<Milestone>& milestone) {
        if (milestone && milestone->ChallengeID == _challengeId) OnChallengeMilestone();
    });
}

void ThemeEffectBaseChallenge::OnDisabled() {
    ThemeEffect::OnDisabled();
    EventProvider::MilestoneCompleted.RemoveListeners(this);
}

void ThemeEffectBaseChallenge::OnDestroyed() {
    EventProvider::GlobalHoverboardStateChanged.RemoveListener(this,
                                                               &ThemeEffectBaseChallenge::OnHoverboardStateChanged);
    // Detached parts have no parent that would take them along, so they are destroyed here, except
    // those already gone.
    for (const Ref<Transform>& part : _detached) {
        if (part) part->GetObject().Destroy();
    }
}

Vector3 ThemeEffectBaseChallenge::CharacterPosition() const {
    return _mainCharacter->Position();
}

void ThemeEffectBaseChallenge::Detach(std::initializer_list<Ref<Transform>> parts) {
    for (const Ref<Transform>& part : parts) {
        if (!part) continue;
        part->SetParent(nullptr);
        _detached.push_back(part);
    }
}

void ThemeEffectBaseChallenge::Restart(std::span<const Ref<ParticleSystem>> systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        system->Restart();
    }
}

DESCRIBE(ThemeEffectBirthday) {
    FIELD(_particles);
}

void ThemeEffectBirthday::OnUpdateActiveEffect() {
    if (Input::WasKeyPressed(Key::F)) Restart(_particles);
}

}  // namespace Brantel::Vovezur
