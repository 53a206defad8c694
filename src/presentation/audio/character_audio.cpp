/*
 * Turns game events about the character into sounds. The jetpack, the magnet and the revive have
 * sources of their own on this object, because they are stopped or restarted; the other sounds go
 * to AudioHandler's pool and are left to run out. OnEnabled subscribes the handlers and OnDisabled
 * takes them off again, so the two have to be changed together. The coin handler keeps its place
 * in two pitch sequences between calls, one for flight and one for running and jumping.
 */
#include "presentation/audio/character_audio.h"

#include <algorithm>
#include <cmath>

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "core/systems/scene_systems.h"
#include "core/variables/variable_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/audio/audio_source.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/powers/power_type.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

/// The views on which the paint can may be heard.
constexpr std::string_view kSprayViews[] = {"ui_main_menu_view", "ui_main_menu_city_view", "ui_main_menu_ftue_view",
                                            "ui_skip_tutorial_debug_view"};

// The source that the handler returns is dropped, so a sound started here cannot be stopped from
// this class. A null sound is ignored by the handler.
void Play(const Shared<AudioClipInfo>& clip) {
    AudioHandler::Play(clip);
}

/// Tiers count from 1; a tier without a sound of its own plays nothing.
const Shared<AudioClipInfo>* ForTier(const std::vector<Shared<AudioClipInfo>>& sounds, int tier) {
    // With three sounds, tier 3 reads index 2, while tiers 0 and 4 give null. The pointer leads
    // into the list itself, so it holds only as long as the list is not changed.
    return tier > 0 && tier <= std::ssize(sounds) ? &sounds[tier - 1] : nullptr;
}

}  // namespace

DESCRIBE(AnimationEventAudioMapping) {
    FIELD(Key);
    FIELD(Value);
}

DESCRIBE(CharacterAudio) {
    FIELD(_animationSounds);
    FIELD(_characterMotor);
    FIELD(_dodgeLeft, RequiredInContent());
    FIELD(_dodgeRight, RequiredInContent());
    FIELD(_hoverboardDodgeLeft, RequiredInContent());
    FIELD(_hoverboardDodgeRight, RequiredInContent());
    FIELD(_teleboardDodgeLeft, RequiredInContent());
    FIELD(_teleboardDodgeRight, RequiredInContent());
    FIELD(_powerupSound, RequiredInContent());
    FIELD(_powerdownSound, RequiredInContent());
    FIELD(_coinSound, RequiredInContent());
    FIELD(_pickupSound, RequiredInContent());
    FIELD(_jetpackLoop, RequiredInContent());
    FIELD(_magnetLoop, RequiredInContent());
    FIELD(_speedPadSound, RequiredInContent());
    FIELD(_headstartSound);
    FIELD(_scoreBoosterSound);
    FIELD(_reviveSfx, RequiredInContent());
    FIELD(_jetpackPitchCurve);
    METHOD(OnJetpackStop);
}

void CharacterAudio::OnCreated() {
    _jetpackSource = AddLoopSource(_jetpackLoop, true, true);
    _magnetSource = AddLoopSource(_magnetLoop, true, true);
    // Plays once for each revive, and through the UI group instead of Effects.
    _reviveSource = AddLoopSource(_reviveSfx, false, false);
    // Muted until the navigation listener added in OnEnabled sees one of the spray views.
    VariableProvider::SetBool(BoolVariableId::MuteSpraycan, true);
}

// Adds a source to this object, ready but silent. It is made even without a clip, so the handlers
// can call Play and Stop on it without a test.
Ref<AudioSource> CharacterAudio::AddLoopSource(const Shared<AudioClipInfo>& clip, bool loop, bool effects) {
    const Ref<AudioSource> source = GetObject().AddComponent<AudioSource>();
    if (clip) {
        // The sound is settled here once: a later Play on the source does not go through
        // AudioClipInfo or the pool again.
        source->SetClip(clip->Variation().Clip);
        source->SetVolume(clip->Variation().MaxVolume);
    }
    source->SetLoop(loop);
    // The source is to sound only when a handler calls Play, not as soon as the object starts.
    source->SetPlayOnStart(false);
    // Without a manager the source simply keeps no output group from here.
    if (const Ref<AudioManager> manager = AudioManager::Instance()) {
        source->SetOutputGroup(manager->MixerController().GetAudioMixerGroup(effects ? VovezurMixerGroup::Effects
                                                                                     : VovezurMixerGroup::UI));
    }
    return source;
}

void CharacterAudio::OnEnabled() {
    EventProvider::Motor_Stumble.AddListener(this, &CharacterAudio::HandleOnStumble);
    EventProvider::Motor_Killed.AddListener(this, &CharacterAudio::HandleOnKill);
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &CharacterAudio::HandleOnChangeTrack);
    EventProvider::Powerup_StateChanged.AddListener(this, &CharacterAudio::OnPowerupStateChanged);
    // A restart repeats the powerup's sound but leaves its loop alone; only a change of state
    // starts or stops that.
    EventProvider::Powerup_Restarted.AddListener(this, [this](const PowerupStateData&) { Play(_powerupSound); });
    // Any of these three may announce a revive, and all lead to the one source, so the sound never
    // overlaps itself.
    for (VovezurEvent* revive : {&EventProvider::Game_CharacterAutoRevive, &EventProvider::State_PlayerRevived,
                                 &EventProvider::Audio_Revive}) {
        revive->AddListener(this, &CharacterAudio::PlayRevive);
    }
    EventProvider::Audio_CoinPickUp.AddListener(this, &CharacterAudio::OnCoinPickedUp);
    EventProvider::Powerup_HeadstartEngaged.AddListener(this, &CharacterAudio::OnHeadstart);
    EventProvider::Powerup_HeadstartIncreased.AddListener(this, &CharacterAudio::OnHeadstart);
    EventProvider::Powerup_HeadstartEnded.AddListener(this, &CharacterAudio::OnJetpackStop);
    EventProvider::Powerup_ScoreBoosterAdded.AddListener(this, &CharacterAudio::OnScoreBoosterAdded);
    EventProvider::Powerup_ActivateSpeedBoost.AddListener(this, [this](int) { Play(_speedPadSound); });
    // Each jetpack picked up starts the coins' pitch at the beginning of the flight curve again.
    EventProvider::Pickups_Jetpack.AddListener(this, [this] { _flySequence = 0; });
    for (VovezurEvent* pickup :
         {&EventProvider::Pickups_Key, &EventProvider::Pickups_CharacterLetter, &EventProvider::Pickups_Letter,
          &EventProvider::Pickups_MysteryBox, &EventProvider::Pickups_SuperMysteryBox,
          &EventProvider::Pickups_SeasonToken, &EventProvider::Pickups_PogoStick}) {
        pickup->AddListener(this, [this] { Play(_pickupSound); });
    }
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        navigation->OnNavigationDone.Add(this, [navigation](const auto&) {
            const std::string view = navigation->CurrentViewId();
            // The flag is true for every view that is not listed: "ui_main_menu_view" sets it to
            // false, and moving on to an unlisted view sets it back to true.
            VariableProvider::SetBool(BoolVariableId::MuteSpraycan,
                                      std::ranges::find(kSprayViews, view) == std::end(kSprayViews));
        });
    }
    const Ref<CharacterInfo> character = GetComponent<CharacterInfo>();
    // Kept in a member, so that OnDisabled unsubscribes from this same model even if the graphics
    // have another one by then. It is null when there is no character or no graphics, and
    // animation events are then not heard.
    _model = character && character->Graphics() ? character->Graphics()->ModelGraphics() : nullptr;
    if (_model) _model->OnAnimationEventTriggered.Add(this, &CharacterAudio::OnAnimationEvent);
}

void CharacterAudio::OnAnimationEvent(const Shared<CharacterAnimationEventType>& type) {
    for (const AnimationEventAudioMapping& mapping : _animationSounds) {
        // The first mapping that matches wins; a second one for the same event is not reached.
        if (SameEvent(mapping.Key, type)) return Play(mapping.Value);
    }
}

void CharacterAudio::OnDisabled() {
    if (_model) _model->OnAnimationEventTriggered.RemoveAll(this);
    EventProvider::Motor_Stumble.RemoveListeners(this);
    EventProvider::Motor_Killed.RemoveListeners(this);
    EventProvider::Motor_LaneChangeStarted.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    // Listeners are removed by their owner, which also covers the lambdas added in OnEnabled, to
    // which no handle is kept.
    EventProvider::Powerup_Restarted.RemoveListeners(this);
    EventProvider::Game_CharacterAutoRevive.RemoveListeners(this);
    EventProvider::State_PlayerRevived.RemoveListeners(this);
    EventProvider::Audio_Revive.RemoveListeners(this);
    EventProvider::Audio_CoinPickUp.RemoveListeners(this);
    EventProvider::Powerup_HeadstartEngaged.RemoveListeners(this);
    EventProvider::Powerup_HeadstartIncreased.RemoveListeners(this);
    EventProvider::Powerup_HeadstartEnded.RemoveListeners(this);
    EventProvider::Powerup_ScoreBoosterAdded.RemoveListeners(this);
    EventProvider::Powerup_ActivateSpeedBoost.RemoveListeners(this);
    EventProvider::Pickups_Jetpack.RemoveListeners(this);
    // The same pickups as in OnEnabled. One missing here would go on calling a disabled component,
    // and would be added a second time when it is enabled again.
    for (VovezurEvent* pickup :
         {&EventProvider::Pickups_Key, &EventProvider::Pickups_CharacterLetter, &EventProvider::Pickups_Letter,
          &EventProvider::Pickups_MysteryBox, &EventProvider::Pickups_SuperMysteryBox,
          &EventProvider::Pickups_SeasonToken, &EventProvider::Pickups_PogoStick}) {
        pickup->RemoveListeners(this);
    }
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        navigation->OnNavigationDone.RemoveAll(this);
    }
}

void CharacterAudio::HandleOnStumble(const Shared<DeathCause>& cause) {
    // A stumble without a cause stays silent.
    if (cause) Play(cause->StumbleEntry.Audio);
}

void CharacterAudio::HandleOnKill(const Shared<DeathCause>& cause) {
    // A death stumble was heard as the stumble.
    if (cause && !cause->IsDeathStumble) Play(cause->StumbleEntry.Audio);
}

bool CharacterAudio::CanZapSideways(const CharacterGraphicsController& graphics) {
    // The board shown, which a mystery box's random board replaces for its ride.
    if (!graphics.CurrentHoverboard) return false;
    // One such power is enough, and a board without powers gives false.
    return std::ranges::any_of(graphics.CurrentHoverboard->Powers, [](const HoverboardPower& power) {
        return power.PowerType == HoverboardPowerType::ZapSideways;
    });
}

void CharacterAudio::HandleOnChangeTrack(int direction) {
    // Only 1 counts as right; every other value plays the sounds for the left.
    const bool right = direction == 1;
    const Ref<CharacterInfo> character = GetComponent<CharacterInfo>();
    const Ref<CharacterGraphicsController> graphics = character ? character->Graphics() : nullptr;
    // Without a character or its graphics, the dodge on foot is the fallback.
    if (!graphics || !graphics->HoverboardActive) {
        Play(right ? _dodgeRight : _dodgeLeft);
        return;
    }
    // In flight the board's powers are not looked at, so even a board that zaps sideways makes the
    // plain hoverboard sound.
    const bool flying = graphics->PogostickActive || graphics->JetpackActive;
    if (flying || !CanZapSideways(*graphics)) {
        Play(right ? _hoverboardDodgeRight : _hoverboardDodgeLeft);
    } else {
        Play(right ? _teleboardDodgeRight : _teleboardDodgeLeft);
    }
}

// Null for a powerup without a loop, for which OnPowerupStateChanged plays just the start or end
// sound.
Ref<AudioSource> CharacterAudio::LoopOf(const PowerupStateData& state) const {
    switch (state.Type) {
        case PowerType::Jetpack:
            return _jetpackSource;
        case PowerType::Magnet:
            return _magnetSource;
        default:
            return nullptr;
    }
}

void CharacterAudio::OnPowerupStateChanged(const PowerupStateData& state) {
    if (const Ref<AudioSource> loop = LoopOf(state)) {
        if (state.Enabled) {
            loop->Play();
        } else {
            loop->Stop();
        }
    }
    Play(state.Enabled ? _powerupSound : _powerdownSound);
}

void CharacterAudio::OnCoinPickedUp(bool inAir) {
    float pitch = 1;
    if (_characterMotor && _characterMotor->IsFlying()) {
        // Flight takes its pitch from the curve, so the scale is set back and begins anew once the
        // character has landed.
        _scaleSequence = 0;
        // The cast keeps the fraction: halfway through kFlightCoins gives 0.5. Coins beyond that
        // number stay at 1, the end of the curve.
        const float progress = std::min(static_cast<float>(_flySequence) / kFlightCoins, 1.0f);
        // The curve's value is in octaves: 0 leaves the pitch at 1, and 1 doubles it.
        pitch = std::exp2(_jetpackPitchCurve.Evaluate(progress));
        // Counted after use, so that the first coin of a flight reads the curve at 0.
        ++_flySequence;
    } else {
        if (inAir) {
            // Raised before use, so the first coin in the air takes step 1, while a coin on the
            // ground takes step 0. Further coins climb to the last step and stay there.
            _scaleSequence = std::min(_scaleSequence + 1, static_cast<int>(kPentatonicScale.size()) - 1);
        } else {
            _scaleSequence = 0;
        }
        // The scale counts semitones, twelve to the octave, and the half puts it all an octave
        // lower: 0 gives a pitch of 0.5, and 12 gives 2 * 0.5 = 1.
        pitch = std::exp2(static_cast<float>(kPentatonicScale[_scaleSequence]) / 12.0f) * 0.5f;
    }
    if (!_coinSound) return;
    // The pitch belongs to the sound, not to a source, so it has to be set before Play hands the
    // sound to the pool.
    _coinSound->SetPitch(pitch);
    Play(_coinSound);
}

void CharacterAudio::OnHeadstart() {
    const int tier = TryGetValue(VariableProvider::GetInt(IntVariableId::HeadstartTier));
    const Shared<AudioClipInfo>* sound = ForTier(_headstartSound, tier);
    // A tier without an entry ends here, so the jetpack loop does not start either.
    if (!sound) {
        Diagnostics::Warning(fmt::format("Cannot find headstart audio for tier {0}", tier));
        return;
    }
    // Started directly, not through a change of powerup state; OnJetpackStop ends it when the
    // headstart is over.
    _jetpackSource->Play();
    Play(*sound);
}

void CharacterAudio::OnScoreBoosterAdded() {
    // Tiers are looked up as for the headstart, but no loop goes with this sound.
    const int tier = TryGetValue(VariableProvider::GetInt(IntVariableId::ScoreBoosterTier));
    const Shared<AudioClipInfo>* sound = ForTier(_scoreBoosterSound, tier);
    if (!sound) {
        Diagnostics::Warning(fmt::format("Cannot find score booster audio for tier {0}", tier));
        return;
    }
    Play(*sound);
}

void CharacterAudio::OnJetpackStop() {
    // Shares its source with the jetpack powerup, so this silences the loop whichever of the two
    // started it.
    _jetpackSource->Stop();
}

void CharacterAudio::PlayRevive() {
    // Stopped first, so that the sound is heard from its beginning when a second revive event
    // comes while it still plays.
    _reviveSource->Stop();
    _reviveSource->Play();
}

}  // namespace Brantel::Vovezur
