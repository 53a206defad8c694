#pragma once

#include <array>
#include <vector>

#include "platform/base/curve.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class AudioSource;
}

namespace Brantel::Vovezur {

class CharacterGraphicsController;

class AudioClipInfo;
class CharacterAnimationEventType;
class CharacterGraphics;
class CharacterMotor;
struct DeathCause;
struct PowerupStateData;

/// A sound for one kind of the model's animation events.
struct AnimationEventAudioMapping {
    Shared<CharacterAnimationEventType> Key;
    Shared<AudioClipInfo> Value;
};

/// The sounds of the run character: lane changes, stumbles, power-ups and their loops, boosters by tier, revives,
/// pickups, and the coin whose pitch climbs while coins are caught in the air. It lives on the runner.
class CharacterAudio : public Component {
    DESCRIBED(CharacterAudio);

public:
    /// The semitones of a run of airborne coins; the first is that of a coin on the ground.
    static constexpr std::array<int, 17> kPentatonicScale = {12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                             21, 22, 23, 24, 25, 26, 27, 28};
    /// Coins over which the pitch follows the jetpack's curve to its end.
    static constexpr int kFlightCoins = 216;

    void OnJetpackStop();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<AudioSource> AddLoopSource(const Shared<AudioClipInfo>& clip, bool loop, bool effects);
    void HandleOnStumble(const Shared<DeathCause>& cause);
    void HandleOnKill(const Shared<DeathCause>& cause);
    void HandleOnChangeTrack(int direction);
    void OnPowerupStateChanged(const PowerupStateData& state);
    void OnCoinPickedUp(bool inAir);
    void OnHeadstart();
    void OnScoreBoosterAdded();
    void PlayRevive();
    void OnAnimationEvent(const Shared<CharacterAnimationEventType>& type);
    /// Which board sound a lane change on a board makes.
    static bool CanZapSideways(const CharacterGraphicsController& graphics);
    Ref<AudioSource> LoopOf(const PowerupStateData& state) const;

    Ref<CharacterMotor> _characterMotor;
    Shared<AudioClipInfo> _dodgeLeft;
    Shared<AudioClipInfo> _dodgeRight;
    Shared<AudioClipInfo> _hoverboardDodgeLeft;
    Shared<AudioClipInfo> _hoverboardDodgeRight;
    Shared<AudioClipInfo> _teleboardDodgeLeft;
    Shared<AudioClipInfo> _teleboardDodgeRight;
    Shared<AudioClipInfo> _powerupSound;
    Shared<AudioClipInfo> _powerdownSound;
    Shared<AudioClipInfo> _coinSound;
    Shared<AudioClipInfo> _pickupSound;
    Shared<AudioClipInfo> _jetpackLoop;
    Shared<AudioClipInfo> _magnetLoop;
    Shared<AudioClipInfo> _speedPadSound;
    std::vector<Shared<AudioClipInfo>> _headstartSound;
    std::vector<Shared<AudioClipInfo>> _scoreBoosterSound;
    Shared<AudioClipInfo> _reviveSfx;
    /// The exponent of the coin's pitch while flying, over 0 to 1.
    KeyframeCurve _jetpackPitchCurve = KeyframeCurve::Linear(0, 0, 1, 1);

    /// The first of an event's type plays.
    std::vector<AnimationEventAudioMapping> _animationSounds;
    Ref<CharacterGraphics> _model;

    Ref<AudioSource> _jetpackSource;
    Ref<AudioSource> _magnetSource;
    Ref<AudioSource> _reviveSource;
    int _scaleSequence = 0;
    int _flySequence = 0;
};

}  // namespace Brantel::Vovezur
