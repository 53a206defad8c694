#pragma once

#include <memory>
#include <span>

#include "platform/base/object.h"
#include "platform/base/ref.h"

namespace Brantel {

class AudioSource;
class VoiceBank;

/// Hears one source a second time, apart from any output, as a recorder does: what it plays from now on, at its own
/// and its output group's volume, pitch and filter, mixed into stereo only when asked for. The source sounds as
/// before meanwhile, and the capture hears it with or without a sound card. Main thread only.
class AudioCapture {
public:
    /// Silence until the source plays; a source that goes away leaves silence.
    AudioCapture(Ref<AudioSource> source, int sampleRate);
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// The next samples, left and right in turn, within -1..1. What the source was told up to the last frame is heard.
    void Mix(std::span<float> output);
    int SampleRate() const { return _sampleRate; }

private:
    friend class AudioSystem;

    Ref<AudioSource> _source;
    int _sampleRate;
    std::unique_ptr<VoiceBank> _bank;
};

}  // namespace Brantel
