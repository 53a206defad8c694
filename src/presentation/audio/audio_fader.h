#pragma once

#include "platform/audio/audio_source.h"

namespace Brantel::Vovezur {

/// Fades a source in and out in game time, starting and stopping it as needed.
class AudioFader : public Component {
    DESCRIBED(AudioFader);

public:
    void FadeIn(float seconds) { StartRoutine(DoFade(seconds, _maxValue)); }
    void FadeOut(float seconds) { StartRoutine(DoFade(seconds, _minValue)); }

private:
    Routine DoFade(float seconds, float target);

    Ref<AudioSource> _source;
    float _minValue = 0;
    float _maxValue = 1;
};

}  // namespace Brantel::Vovezur
