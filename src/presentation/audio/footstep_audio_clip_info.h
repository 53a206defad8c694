#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/audio_clip_info.h"
#include "platform/base/ordered_map.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

/// The step of one kind of ground.
struct FootstepMapping {
    Vovezur::SurfaceKind SurfaceKind = Vovezur::SurfaceKind::Default;
    Shared<Brantel::AudioClip> AudioClip;
    float MinPitch = 1;
    float MaxPitch = 1;
    float MinVolume = 1;
    float MaxVolume = 1;
};

/// A footstep that sounds like what the runner stands on at the moment it is played. A surface without a step of its
/// own takes the first.
class FootstepAudioClipInfo : public AudioClipInfo {
    DESCRIBED(FootstepAudioClipInfo);

public:
    const AudioVariation& Variation() const override;

private:
    SurfaceKind CurrentSurface() const;

    std::vector<FootstepMapping> _mapping;
    mutable OrderedMap<SurfaceKind, AudioVariation> _mappingBySurface;
    /// The first entry of the list, for a surface that has none.
    mutable AudioVariation _firstMapping;
    mutable int64_t _lastSurfaceFetchFrame = -1;
    mutable SurfaceKind _lastSurface = SurfaceKind::None;
};

}  // namespace Brantel::Vovezur
