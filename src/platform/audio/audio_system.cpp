/*
 * Drives all audio once a frame: it advances the playing sources, then hands their voices to the
 * banks. Each capture's bank gets at most the voice of its own source, and the output's bank gets
 * all of them. The output is either a sound card, whose thread pulls samples through a callback,
 * or offline, where the caller pulls them. The state is one global that the main thread changes;
 * the card's thread reaches only the bank, so the bank must outlive the device.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_capture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/voice_bank.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

struct AudioState {
    AudioConfiguration configuration;
    std::vector<Ref<AudioSource>> playing;
    /// Null while no output is open.
    std::unique_ptr<VoiceBank> bank;
    SDL_AudioDeviceID soundCard = 0;
    std::vector<VoiceState> voices;
    /// Each hears its source apart from the output.
    std::vector<AudioCapture*> captures;
    bool isSuspended = false;
    /// The first frame after a suspension carries the time away, during which nothing played.
    bool skipsNextFrame = false;
};

AudioState audio;

const ResetStep kResetAudio([] {
    audio.configuration = {};
    AudioSystem::SetSuspended(false);
    // Ending a suspension leaves this flag set, which would take the time out of the next frame.
    audio.skipsNextFrame = false;
});

// Runs on SDL's audio thread and meets the main thread only at the bank's lock. The size is in
// bytes: 1024 stereo frames arrive as 8192 bytes, or 2048 floats.
void FeedSoundCard(void* bank, Uint8* bytes, int size) {
    static_cast<VoiceBank*>(bank)->Mix({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

void OpenBank() {
    if (audio.bank) throw InvalidOperationException("An audio output is open already.");
    audio.bank = std::make_unique<VoiceBank>(audio.configuration.SampleRate);
}

void CloseOutput() {
    // The device goes first: closing it ends the callbacks, which use the bank freed below.
    // Neither the device nor the subsystem need have been opened, as with offline output.
    if (audio.soundCard != 0) SDL_CloseAudioDevice(std::exchange(audio.soundCard, 0));
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio.bank.reset();
}

}  // namespace

// Last in the frame, so that whatever was set on a source after `Play` is there from its first sample.
const FrameStep AudioSystem::kStep(FramePhase::Destruction, &AudioSystem::RunFrame);

Hold AudioSystem::OpenSoundCard() {
    OpenBank();
    // Made before the device is opened, so that the failure return below also gives the bank back
    // and a later attempt finds no output open.
    Hold output(&CloseOutput);

    SDL_AudioSpec format{};
    format.freq = audio.configuration.SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = VoiceBank::kChannels;
    // SDL keeps this count in 16 bits, so a larger setting is limited rather than wrapped.
    format.samples = SaturatingCast<Uint16>(audio.configuration.BufferFrames);
    format.callback = &FeedSoundCard;
    format.userdata = audio.bank.get();
    // No format changes are allowed, so SDL converts for the card where needed and the callback
    // gets floats in stereo at the rate asked for. An id of 0 means failure.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) audio.soundCard = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (audio.soundCard == 0) {
        Diagnostics::Warning(std::string("There will be no sound: ") + SDL_GetError());
        return {};
    }
    // SDL opens a device paused, so this call is what starts the sound, unless the system is
    // suspended.
    SDL_PauseAudioDevice(audio.soundCard, audio.isSuspended);
    return output;
}

Hold AudioSystem::OpenOffline() {
    OpenBank();
    return Hold(&CloseOutput);
}

void AudioSystem::Mix(std::span<float> output) {
    if (!audio.bank || audio.soundCard != 0) throw InvalidOperationException("No offline audio output is open.");
    audio.bank->Mix(output);
}

void AudioSystem::SetSuspended(bool suspended) {
    if (std::exchange(audio.isSuspended, suspended) == suspended) return;
    // Set on suspending and left set on resuming, so the first frame that runs afterwards counts
    // no time.
    audio.skipsNextFrame |= suspended;
    if (audio.soundCard != 0) SDL_PauseAudioDevice(audio.soundCard, suspended);
}

AudioConfiguration AudioSystem::Configuration() {
    return audio.configuration;
}

void AudioSystem::Reset(const AudioConfiguration& configuration) {
    if (configuration.SampleRate <= 0 || configuration.BufferFrames <= 0) {
        throw ArgumentOutOfRangeException("The sample rate and the buffer size must be positive.");
    }
    audio.configuration = configuration;
    // The list is taken out first, because stopping a source erases it from the shared list and
    // would upset this loop.
    for (const Ref<AudioSource>& source : std::exchange(audio.playing, {})) {
        if (source) source->Stop();
    }
    AudioMixer::RevertAll();
}

void AudioSystem::AddPlaying(AudioSource& source) {
    audio.playing.push_back(&source);
}

void AudioSystem::RemovePlaying(AudioSource& source) {
    std::erase(audio.playing, &source);
}

void AudioSystem::AddCapture(AudioCapture& capture) {
    audio.captures.push_back(&capture);
}

void AudioSystem::RemoveCapture(AudioCapture& capture) {
    std::erase(audio.captures, &capture);
}

void AudioSystem::RunFrame() {
    if (audio.isSuspended) return;
    const float seconds = std::exchange(audio.skipsNextFrame, false) ? 0.0f : FrameTime::UnscaledDelta();
    // References to sources that are gone compare equal to null; they must go before the loops
    // below call through the rest.
    std::erase(audio.playing, nullptr);
    // Backwards, since a source that ends takes itself off the list.
    for (size_t index = audio.playing.size(); index-- > 0;) {
        audio.playing[index]->Advance(seconds);
    }
    // Comes after the advance, so sources keep time and end even when nothing is listening.
    if (!audio.bank && audio.captures.empty()) return;

    const Ref<Camera> camera = Camera::Main();
    const Transform* listener = camera ? &camera->GetTransform() : nullptr;
    for (AudioCapture* capture : audio.captures) {
        const bool plays =
            capture->_source && std::ranges::find(audio.playing, capture->_source) != audio.playing.end();
        if (plays) audio.voices.push_back(capture->_source->Voice(listener));
        // Submitted even when empty, which is how the bank learns that the source has stopped and
        // lets its voice go.
        capture->_bank->Submit(audio.voices);
        audio.voices.clear();
    }
    if (!audio.bank) return;
    for (const Ref<AudioSource>& source : audio.playing) {
        audio.voices.push_back(source->Voice(listener));
    }
    audio.bank->Submit(audio.voices);
    // The list is shared by every submission, so it must be empty before the next one; clearing it
    // also lets go of the waveforms.
    audio.voices.clear();
}

}  // namespace Brantel
