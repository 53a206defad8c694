#include "presentation/audio/audio_fader.h"

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(AudioFader) {
    FIELD(_source);
    FIELD(_minValue);
    FIELD(_maxValue);
    METHOD(FadeIn);
    METHOD(FadeOut);
}

Routine AudioFader::DoFade(float seconds, float target) {
    if (target > 0 && !_source->IsPlaying()) {
        _source->SetVolume(0);
        _source->Play();
    }
    const float start = _source->Volume();
    // Each step counts the time of the frame that it ran in, the first step's frame among them.
    for (float elapsed = 0; elapsed < seconds;) {
        _source->SetVolume(Math::Lerp(start, target, elapsed / seconds));
        elapsed += VovezurTime::deltaTime;
        co_await Wait::Frame();
    }
    _source->SetVolume(target);
    if (target <= 0) _source->Stop();
}

}  // namespace Brantel::Vovezur
