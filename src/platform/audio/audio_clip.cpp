#include "platform/audio/audio_clip.h"

#include <SDL_audio.h>

#include <algorithm>

#include "platform/assets/asset_loader.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/hold.h"

namespace Brantel {
namespace {

[[noreturn]] void ThrowDamaged() {
    throw InvalidDataException(std::string("The sound cannot be read: ") + SDL_GetError());
}

/// From whatever the file holds to 16 bits and at most two channels.
Waveform Convert(const SDL_AudioSpec& format, const Uint8* bytes, Uint32 size) {
    Waveform waveform{{}, std::min<int>(format.channels, 2), format.freq};
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(waveform.Channels), format.freq),
        &SDL_FreeAudioStream);
    if (!stream) ThrowDamaged();
    if (size == 0) return waveform;
    if (SDL_AudioStreamPut(stream.get(), bytes, CheckedCast<int>(size)) != 0) ThrowDamaged();
    if (SDL_AudioStreamFlush(stream.get()) != 0) ThrowDamaged();

    const int available = SDL_AudioStreamAvailable(stream.get());
    waveform.Samples.resize(static_cast<size_t>(available) / sizeof(int16_t));
    if (SDL_AudioStreamGet(stream.get(), waveform.Samples.data(), available) != available) ThrowDamaged();
    return waveform;
}

Shared<Asset> LoadSound(const CatalogEntry& entry) {
    return AudioClip::FromWav(entry.ReadBytes());
}

const AssetLoader kLoader("sound", &LoadSound);

}  // namespace

DESCRIBE(AudioClip) {}

AudioClip::AudioClip(Waveform waveform) : _waveform(std::make_shared<const Waveform>(std::move(waveform))) {
    if (_waveform->Channels < 1 || _waveform->Channels > 2 || _waveform->SampleRate < 1) {
        throw ArgumentException("A sound has one or two channels and a positive sample rate.");
    }
}

Shared<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), CheckedCast<int>(bytes.size()));
    if (!file || !SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &samples, &size)) ThrowDamaged();
    const ScopeExit release([samples] { SDL_FreeWAV(samples); });
    return MakeShared<AudioClip>(Convert(format, samples, size));
}

}  // namespace Brantel
