/*
 * Runs a state machine that turns hits into stumbles, deaths or revives. The Stumble and Kill
 * overloads that take a group or a collision build a DeathCause from the group's config and pass
 * it to the overload that decides by the current state. The group timer holds the open stumble
 * windows, while one stumble timer serves both the death delay and the time after a revive.
 * UpdateStumbleState moves the timed states on. InitializeStumble fills the config table that the
 * causes are built from, so it belongs before the first hit.
 */
#include "runner/character/stumble/character_stumble.h"

#include <algorithm>
#include <typeinfo>

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "libs/core/crash_reports.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/random.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {
namespace {

using Owners = std::vector<const Object*>;

// A null owner is logged by name, because typeid on a dereferenced null pointer throws.
void WarnOfOwner(std::string_view format, const Object* owner) {
    const std::string message = Format(format, owner != nullptr ? ShortTypeName(typeid(*owner)) : std::string("null"));
    AppLegacyLoggers::Instance().Meta.Warning(message);
    CrashReports::Log(message);
}

// Holds each owner at most once, so a single removal undoes it; a repeated add is logged and
// leaves the list as it was.
bool AddOwner(Owners& owners, const Object* owner, std::string_view warning) {
    if (std::ranges::find(owners, owner) != owners.end()) {
        WarnOfOwner(warning, owner);
        return false;
    }
    owners.push_back(owner);
    return true;
}

bool RemoveOwner(Owners& owners, const Object* owner, std::string_view warning) {
    if (std::erase(owners, owner) > 0) return true;
    WarnOfOwner(warning, owner);
    return false;
}

StumbleType TypeOrElse(const Shared<EntityType>& entityType, StumbleType otherwise) {
    return entityType ? entityType->StumbleType : otherwise;
}

}  // namespace

DESCRIBE(CharacterStumble) {
    FIELD(_isAlive);
    FIELD(_startStumbled);
    FIELD(_stumbleConfigs, RequiredInContent());
    FIELD(_postReviveInvincibilityDuration);
    FIELD(_possibleDeathAnimations, RequiredInContent());
}

void CharacterStumble::InitializeStumble() {
    // Of two configs with the same group, the later one replaces the earlier. The table is not
    // cleared first, so a config added from elsewhere stays if the list has none for its group.
    for (const Shared<StumbleConfig>& config : _stumbleConfigs) {
        AddStumbleConfig(config);
    }
    ResetStumbleState();
    if (!_startStumbled) return;

    // The opening stumble is set directly and not through Stumble, so no Motor_Stumble goes out
    // for it. Without a default config its window has a length of zero.
    const auto config = _stumbleConfigDict.find(StumbleGroup::Default);
    _state = State::Stumbling;
    _groupTimer.AddStumble(StumbleGroup::Default, config != _stumbleConfigDict.end() ? config->second->Duration : 0.0f);
}

void CharacterStumble::UpdateStumbleState() {
    if (_state == State::Reviving) {
        _stumbleTimer += VovezurTime::deltaTime;
        // The limit itself still counts as protected: with a limit of 1.0 and frames of 0.25, the
        // fourth frame reaches 1.0 and the fifth ends the state.
        if (_stumbleTimer > _postReviveInvincibilityDuration) _state = State::Normal;
    } else if (_state == State::StumblingToDeath) {
        _stumbleTimer += VovezurTime::deltaTime;
        // The delayed death goes through Kill, so an auto revive owner or the tutorial can still
        // turn it into a revive.
        if (_stumbleTimer > _stumbleToDeathDuration) Kill(LastDeathCause);
    } else if (_state == State::Stumbling) {
        _groupTimer.Update();
        // Recovery waits for the last open window: with two groups open, the end of one leaves the
        // character stumbling.
        if (!_groupTimer.HasAnyActive()) RecoverIfStumbling();
    }
}

// The callers test the result before going on, so a hit in a group without a config is dropped
// before any event is sent.
Shared<DeathCause> CharacterStumble::MakeCause(StumbleGroup group, StumbleType type,
                                               const CollisionEventData& collision) const {
    const auto config = _stumbleConfigDict.find(group);
    if (config == _stumbleConfigDict.end()) return nullptr;
    return MakeShared<DeathCause>(StumbleEntry(*config->second, type), collision);
}

void CharacterStumble::Stumble(StumbleGroup group, const Shared<EntityType>& entityType) {
    const StumbleType type = TypeOrElse(entityType, StumbleType::Normal);
    if (const auto cause = MakeCause(group, type, {.EntityType = entityType})) Stumble(cause);
}

void CharacterStumble::Stumble(StumbleGroup group, StumbleType type) {
    if (const auto cause = MakeCause(group, type, {})) Stumble(cause);
}

void CharacterStumble::Stumble(StumbleGroup group, const CollisionEventData& collision) {
    // A collision without an entity type counts as a boundary hit here, whereas Kill and the
    // overload that takes an entity type treat it as normal.
    const StumbleType type = TypeOrElse(collision.EntityType, StumbleType::Boundary);
    if (const auto cause = MakeCause(group, type, collision)) Stumble(cause);
}

void CharacterStumble::Stumble(Shared<DeathCause> cause) {
    if (_state == State::Invincible) return;
    // Only a group whose own window is open makes the hit fatal. With the default window open,
    // another default hit starts the death, while a hit of another group just opens a second
    // window.
    if (_state == State::Stumbling && _groupTimer.HasActive(cause->StumbleEntry.Group)) {
        StumbleToDeath(cause);
    } else if (_state == State::Stumbling || _state == State::Normal) {
        HandleStumble(cause);
    }
    // Sent even when the hit changed nothing, as while reviving or already stumbling to death;
    // only invincibility holds it back.
    EventProvider::Game_CharacterStumbled.DispatchEvent();
}

void CharacterStumble::StumbleToDeath(const Shared<DeathCause>& cause) {
    _state = State::StumblingToDeath;
    // A finished revive leaves its time in this shared timer, so it must be zeroed or the death
    // delay would be cut short.
    _stumbleTimer = 0.0f;
    _stumbleToDeathDuration = cause->StumbleEntry.DeathDelay;
    cause->IsDeathStumble = true;
    LastDeathCause = cause;
    EventProvider::Motor_Stumble.DispatchEvent(cause);
}

void CharacterStumble::HandleStumble(const Shared<DeathCause>& cause) {
    // Must be read before the state is overwritten on the next line, or each stumble would count
    // as secondary.
    cause->IsSecondaryStumble = _state == State::Stumbling;
    _state = State::Stumbling;
    _groupTimer.AddStumble(cause->StumbleEntry.Group, cause->StumbleEntry.Duration);
    EventProvider::Motor_Stumble.DispatchEvent(cause);
}

void CharacterStumble::Kill(const CollisionEventData& collision) {
    const StumbleType type = TypeOrElse(collision.EntityType, StumbleType::Normal);
    if (const auto cause = MakeCause(StumbleGroup::Default, type, collision)) Kill(cause);
}

void CharacterStumble::Kill(Shared<DeathCause> cause) {
    if (_state == State::Invincible) return;
    // Stored before the branches below, since AutoRevive announces this cause.
    LastDeathCause = cause;
    if (IsAutoReviveEnabled()) return AutoRevive();
    // Stops a second kill from repeating the death events. The auto revive is tested earlier, so
    // with an owner registered even a killed character is brought back.
    if (_state == State::Killed) return;
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
        tutorials && tutorials->IsReviveAllowed()) {
        // The tutorial takes over here: the alive flag and the state stay as they are, and Die is
        // not reached.
        tutorials->ReviveSystem()->StartRevive(cause, /*immediately=*/false);
        return;
    }
    Die(cause);
}

void CharacterStumble::Die(const Shared<DeathCause>& cause) {
    _isAlive.SetValue(false);
    _state = State::Killed;
    const int choice = GlobalRandom().Range(0, static_cast<int>(_possibleDeathAnimations.size()));
    // Written into the cause before Motor_Killed goes out, so its listeners can read the chosen
    // animation from it.
    cause->DeathAnimation = At(_possibleDeathAnimations, choice);
    if (cause->StumbleEntry.StumbleType == StumbleType::Hard && cause->IsHeadOn()) {
        EventProvider::Game_CharacterHitByMovingTrain.DispatchEvent();
    } else {
        EventProvider::Game_CharacterCaught.DispatchEvent();
    }
    EventProvider::Motor_Killed.DispatchEvent(cause);
}

void CharacterStumble::AutoRevive() {
    EventProvider::Motor_AutoRevive.DispatchEvent(LastDeathCause);
    // Has to come before Revive, which changes the state and would make this test false.
    if (IsStumbling()) EventProvider::Motor_StumbleRecovered.DispatchEvent();
    Revive();
    EventProvider::Game_CharacterAutoRevive.DispatchEvent();
}

void CharacterStumble::Revive() {
    _isAlive.SetValue(true);
    _stumbleTimer = 0.0f;
    // In this state Stumble opens no window and starts no death.
    _state = State::Reviving;
    _groupTimer.Clear();
}

void CharacterStumble::RecoverIfStumbling() {
    // A stumble to death is not recovered here, so its countdown runs on.
    if (_state != State::Stumbling) return;
    _state = State::Normal;
    _groupTimer.Clear();
    EventProvider::Motor_StumbleRecovered.DispatchEvent();
}

void CharacterStumble::ResetStumbleState() {
    // Covers a pending death as well, and tests the old state before it is overwritten below.
    if (IsStumbling()) {
        EventProvider::Motor_StumbleRecovered.DispatchEvent();
        EventProvider::Motor_StumbleReset.DispatchEvent();
    }
    _state = State::Normal;
    _groupTimer.Clear();
    _isAlive.SetValue(true);
}

void CharacterStumble::AddInvincibilityOwner(const Object* owner, bool /*allowSafeStumble*/) {
    if (!AddOwner(_invincibleOwners, owner, "[CharacterStumble] Attempting to add invincibility twice. Owner is {0}")) {
        return;
    }
    // This also cancels a death that is counting down, because IsStumbling includes that state.
    if (IsStumbling()) {
        EventProvider::Motor_StumbleRecovered.DispatchEvent();
        _groupTimer.Clear();
        _stumbleTimer = 0.0f;
    }
    _state = State::Invincible;
}

// With two owners, removing one leaves the character invincible; removing the last restores the
// normal state.
void CharacterStumble::RemoveInvincibilityOwner(const Object* owner) {
    const bool removed = RemoveOwner(
        _invincibleOwners, owner, "[CharacterStumble] Attempting to remove unregistered invincibility. Owner is {0}");
    // An owner that was never added leaves the state alone: with no owners left it would turn a stumble into the
    // normal state with its windows open and no recovery announced, and the chaser would stay close for the run.
    if (removed && _invincibleOwners.empty()) _state = State::Normal;
}

void CharacterStumble::AddAutoReviveOwner(const Object* owner) {
    AddOwner(_autoreviveOwners, owner, "[CharacterStumble] Attempting to add autorevive twice. Owner is {0}");
}

void CharacterStumble::RemoveAutoReviveOwner(const Object* owner) {
    RemoveOwner(_autoreviveOwners, owner,
                "[CharacterStumble] Attempting to remove unregistered autorevive. Owner is {0}");
}

void CharacterStumble::SetAutoRevive(const Object* owner, bool enable) {
    if (enable) {
        AddAutoReviveOwner(owner);
    } else {
        RemoveAutoReviveOwner(owner);
    }
}

bool CharacterStumble::HeadstartAllowed() const {
    return _state == State::Normal || _state == State::Stumbling || _state == State::Invincible;
}

// False while no cause is recorded. A cause is stored as soon as a fatal stumble begins, and for
// kills that end in a revive, so this can be true for a living character.
bool CharacterStumble::IsLastDeathBoundary() const {
    return LastDeathCause && LastDeathCause->StumbleEntry.StumbleType == StumbleType::Boundary;
}

StumbleData CharacterStumble::GetStumbleData(const DeathCause& cause) {
    return {cause.StumbleEntry.StumbleType, cause.VerticalImpact, cause.HorizontalImpact};
}

}  // namespace Brantel::Vovezur
