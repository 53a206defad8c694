#include "platform/audio/audio_clip.h"

#include <SDL_audio.h>

#include <algorithm>
#include <optional>

#include "platform/assets/asset_loader.h"
#include "platform/assets/files.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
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

Waveform DecodeWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), CheckedCast<int>(bytes.size()));
    if (!file || !SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &samples, &size)) ThrowDamaged();
    const ScopeExit release([samples] { SDL_FreeWAV(samples); });
    return Convert(format, samples, size);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int index = size; index-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

/// The length of a plain file, 8 or 16 bits in one or two channels, whose chunks are all whole; else nothing, and the
/// file is decoded at once, which reports what is wrong with it.
std::optional<double> PlainPcmSeconds(std::string_view bytes) {
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFormatSize = 16;
    constexpr std::uint32_t kPcm = 1;
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<std::uint32_t> rate;
    std::uint32_t frameBytes = 0;
    for (std::size_t at = 12; at <= bytes.size() && bytes.size() - at >= kChunkHeader;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        at += kChunkHeader;
        if (size > bytes.size() - at) return std::nullopt;
        if (id == "fmt ") {
            if (size < kFormatSize || LittleEndian(bytes, at, 2) != kPcm) return std::nullopt;
            const std::uint32_t channels = LittleEndian(bytes, at + 2, 2);
            const std::uint32_t bits = LittleEndian(bytes, at + 14, 2);
            frameBytes = LittleEndian(bytes, at + 12, 2);
            rate = LittleEndian(bytes, at + 4, 4);
            if (channels < 1 || channels > 2 || *rate < 1 || (bits != 8 && bits != 16) ||
                frameBytes != channels * bits / 8) {
                return std::nullopt;
            }
        } else if (id == "data") {
            if (!rate || size % frameBytes != 0) return std::nullopt;
            return static_cast<double>(size / frameBytes) / *rate;
        }
        at += size + size % 2;
    }
    return std::nullopt;
}

/// A plain file is only measured here and decoded when it is first played, so that the sounds that a scene or a
/// setting refers to cost no memory until then.
Shared<Asset> LoadSound(const CatalogEntry& entry) {
    const std::string bytes = entry.ReadBytes();
    const std::optional<double> seconds = PlainPcmSeconds(bytes);
    if (!seconds) return AudioClip::FromWav(bytes);
    return MakeShared<AudioClip>(*seconds, [file = entry.File, inlined = entry.Bytes, key = entry.Key] {
        try {
            return DecodeWav(inlined ? *inlined : Files::Read(file));
        } catch (const std::exception& failure) {
            Diagnostics::Error(fmt::format("{}: {}", key, failure.what()));
            return Waveform{};
        }
    });
}

const AssetLoader kLoader("sound", &LoadSound);

}  // namespace

DESCRIBE(AudioClip) {}

AudioClip::AudioClip(Waveform waveform) : _waveform(std::make_shared<const Waveform>(std::move(waveform))) {
    if (_waveform->Channels < 1 || _waveform->Channels > 2 || _waveform->SampleRate < 1) {
        throw ArgumentException("A sound has one or two channels and a positive sample rate.");
    }
    _seconds = _waveform->Seconds();
}

AudioClip::AudioClip(double seconds, std::function<Waveform()> decode)
    : _seconds(seconds), _decode(std::move(decode)) {}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() const {
    if (!_waveform) {
        _waveform = std::make_shared<const Waveform>(_decode());
        _decode = nullptr;
    }
    return _waveform;
}

Shared<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    return MakeShared<AudioClip>(DecodeWav(bytes));
}

}  // namespace Brantel
