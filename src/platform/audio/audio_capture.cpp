/*
 * Gives one source a private voice bank: registering with the audio system makes each unsuspended
 * frame submit the source's voice to that bank, and mixing pulls the samples out when asked.
 */
#include "platform/audio/audio_capture.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/voice_bank.h"
#include "platform/base/errors.h"

namespace Brantel {

AudioCapture::AudioCapture(Ref<AudioSource> source, int sampleRate)
    : _source(std::move(source)), _sampleRate(sampleRate) {
    if (sampleRate <= 0) throw ArgumentOutOfRangeException("The sample rate must be positive.");
    _bank = std::make_unique<VoiceBank>(sampleRate);
    // Last, so that a rejected rate throws before the system holds a pointer to this object.
    AudioSystem::AddCapture(*this);
}

AudioCapture::~AudioCapture() {
    AudioSystem::RemoveCapture(*this);
}

void AudioCapture::Mix(std::span<float> output) {
    _bank->Mix(output);
}

}  // namespace Brantel
