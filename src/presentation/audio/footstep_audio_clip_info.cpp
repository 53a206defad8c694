/*
 * Picks the clip, pitch and volume of a footstep by the ground under the runner. Variation turns
 * the described list into a lookup on its first use, asks CurrentSurface for the ground, which is
 * read from the motor once a frame, and falls back to the list's first entry when that ground has
 * no step.
 */
#include "presentation/audio/footstep_audio_clip_info.h"

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_time.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

DESCRIBE(FootstepMapping) {
    FIELD(SurfaceKind);
    FIELD(AudioClip);
    FIELD(MinPitch);
    FIELD(MaxPitch);
    FIELD(MinVolume);
    FIELD(MaxVolume);
}

DESCRIBE(FootstepAudioClipInfo) {
    FIELD(_mapping);
}

SurfaceKind FootstepAudioClipInfo::CurrentSurface() const {
    // Every step of a frame hears the same ground.
    if (_lastSurfaceFetchFrame == FrameTime::FrameCount()) return _lastSurface;
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // Without a motor the surface is None, which Variation looks up like the other kinds; unless
    // None is mapped, the first entry plays.
    _lastSurface = motor ? motor->LastTouchedSurface() : SurfaceKind::None;
    _lastSurfaceFetchFrame = FrameTime::FrameCount();
    return _lastSurface;
}

const AudioVariation& FootstepAudioClipInfo::Variation() const {
    // With no mapping there is no first one to fall back on; the asset's own clip and ranges answer instead.
    if (_mapping.empty()) return *this;
    // Filled once and not refreshed, so later changes to _mapping go unheard. Of two entries for
    // one surface the later wins here, while _firstMapping still comes from the front of the list.
    if (_mappingBySurface.empty()) {
        for (const FootstepMapping& entry : _mapping) {
            _mappingBySurface[entry.SurfaceKind] = {entry.AudioClip, entry.MinPitch, entry.MaxPitch, entry.MinVolume,
                                                    entry.MaxVolume};
        }
        const FootstepMapping& first = _mapping.front();
        _firstMapping = {first.AudioClip, first.MinPitch, first.MaxPitch, first.MinVolume, first.MaxVolume};
    }
    const SurfaceKind surface = CurrentSurface();
    if (const AudioVariation* variation = _mappingBySurface.Find(surface)) return *variation;
    Diagnostics::Warning(
        fmt::format("Unable to find audio clip for surface kind {0} for {1}! Something is not set up "
                    "correctly, please fix!!",
                    EnumName(surface), Name()));
    return _firstMapping;
}

}  // namespace Brantel::Vovezur
