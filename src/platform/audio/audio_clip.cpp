/*
 * Turns WAV data into 16-bit waveforms, as late as it can. The loader first walks the chunk
 * headers: a plain file yields only its duration and a closure, while other files are decoded at
 * once, so that damage shows while loading. The first call for the waveform runs the closure,
 * which maps 16-bit samples in place where it can and otherwise decodes through SDL. The clip then
 * keeps the result and drops the closure.
 */
#include "platform/audio/audio_clip.h"

#include <SDL_audio.h>

#include <algorithm>
#include <bit>
#include <cstdint>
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
    // Six channels become two, and mono stays mono. The rate is kept, since the mixer steps
    // through each sound at its own rate.
    Waveform waveform{{}, std::min<int>(format.channels, 2), format.freq};
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(waveform.Channels), format.freq),
        &SDL_FreeAudioStream);
    if (!stream) ThrowDamaged();
    // A sound without samples is valid and keeps its channel count and rate.
    if (size == 0) return waveform;
    if (SDL_AudioStreamPut(stream.get(), bytes, CheckedCast<int>(size)) != 0) ThrowDamaged();
    // The stream may hold back its last samples until it is flushed, which would cut off the end
    // of the sound.
    if (SDL_AudioStreamFlush(stream.get()) != 0) ThrowDamaged();

    const int available = SDL_AudioStreamAvailable(stream.get());
    // SDL counts bytes here, and each sample takes two: 4000 available bytes make 2000 samples.
    waveform.Samples.resize(static_cast<size_t>(available) / sizeof(int16_t));
    if (SDL_AudioStreamGet(stream.get(), waveform.Samples.data(), available) != available) ThrowDamaged();
    return waveform;
}

Waveform DecodeWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), CheckedCast<int>(bytes.size()));
    // With freesrc set, SDL closes the reader even when loading fails, so there is nothing to
    // close before the throw.
    if (!file || !SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &samples, &size)) ThrowDamaged();
    // SDL owns this buffer, and the conversion can throw, so the release is tied to the scope.
    const ScopeExit release([samples] { SDL_FreeWAV(samples); });
    return Convert(format, samples, size);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // Goes from the last byte, the highest, to the first. The bytes 44 AC 00 00 in hexadecimal
    // build up 0, 0, AC and then AC44, which is 44100.
    for (int index = size; index-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

/// Where a plain file keeps its samples.
struct PlainPcm {
    std::uint32_t channels = 0;
    std::uint32_t bits = 0;
    std::uint32_t rate = 0;
    std::size_t dataAt = 0;
    std::size_t dataSize = 0;

    // Whole frames over the rate: 176400 bytes of 16-bit stereo are 44100 frames of 4 bytes, or
    // one second at 44100 Hz. The divisor is not zero, because the reader below refuses odd
    // channel counts and sample sizes before it returns a layout.
    double Seconds() const { return static_cast<double>(dataSize / (channels * bits / 8)) / rate; }
};

/// The layout of a plain file, 8 or 16 bits in one or two channels, whose chunks are all whole; else nothing, and the
/// file is decoded at once, which reports what is wrong with it.
std::optional<PlainPcm> ReadPlainPcm(std::string_view bytes) {
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFormatSize = 16;
    constexpr std::uint32_t kPcm = 1;
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<PlainPcm> layout;
    // The first test matters because the padding of an odd last chunk can carry the position one
    // past the end, where the unsigned subtraction would wrap to a huge number.
    for (std::size_t at = 12; at <= bytes.size() && bytes.size() - at >= kChunkHeader;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        at += kChunkHeader;
        // Compared with what is left rather than added to the position, so that a huge size cannot
        // overflow.
        if (size > bytes.size() - at) return std::nullopt;
        if (id == "fmt ") {
            if (size < kFormatSize || LittleEndian(bytes, at, 2) != kPcm) return std::nullopt;
            layout = PlainPcm{.channels = LittleEndian(bytes, at + 2, 2),
                              .bits = LittleEndian(bytes, at + 14, 2),
                              .rate = LittleEndian(bytes, at + 4, 4)};
            // The frame size that the file states must agree with its channels and bits, such as 4
            // for 16-bit stereo, since the sample positions rest on it.
            const std::uint32_t frameBytes = LittleEndian(bytes, at + 12, 2);
            if (layout->channels < 1 || layout->channels > 2 || layout->rate < 1 ||
                (layout->bits != 8 && layout->bits != 16) || frameBytes != layout->channels * layout->bits / 8) {
                return std::nullopt;
            }
        } else if (id == "data") {
            // The format must come before the data, and the data must hold whole frames: 6 bytes
            // of 16-bit stereo are refused.
            if (!layout || size % (layout->channels * layout->bits / 8) != 0) return std::nullopt;
            layout->dataAt = at;
            layout->dataSize = size;
            return layout;
        }
        // Chunks start at even offsets, so a chunk of 5 bytes is stepped over as 6.
        at += size + size % 2;
    }
    return std::nullopt;
}

/// A plain 16-bit file in the machine's own byte order needs no decoding: its samples are read where they lie.
std::optional<Waveform> MapPlainPcm(const std::filesystem::path& file) {
    std::shared_ptr<const Files::MappedFile> mapping = Files::MappedFile::Open(file);
    const std::string_view bytes = mapping->Bytes();
    const std::optional<PlainPcm> layout = ReadPlainPcm(bytes);
    // The file stores its samples low byte first, so another machine has to convert them.
    if constexpr (std::endian::native != std::endian::little) return std::nullopt;
    // A chunk may lie at an odd address, where the samples cannot be read as 16-bit integers; such
    // a file is decoded instead.
    if (!layout || layout->bits != 16 ||
        reinterpret_cast<std::uintptr_t>(bytes.data() + layout->dataAt) % alignof(int16_t) != 0) {
        return std::nullopt;
    }
    Waveform waveform{{}, static_cast<int>(layout->channels), static_cast<int>(layout->rate)};
    waveform.MappedSamples = {reinterpret_cast<const int16_t*>(bytes.data() + layout->dataAt),
                              layout->dataSize / sizeof(int16_t)};
    // The span points into the mapping, so the waveform must own it for as long as the samples can
    // be read. Moving the pointer does not move the bytes.
    waveform.Mapping = std::move(mapping);
    return waveform;
}

/// A plain file is only measured here and decoded when it is first played, so that the sounds that a scene or a
/// setting refers to cost no memory until then; a plain 16-bit one is then mapped rather than decoded.
Shared<Asset> LoadSound(const CatalogEntry& entry) {
    std::optional<PlainPcm> layout;
    if (entry.Bytes) {
        layout = ReadPlainPcm(*entry.Bytes);
        if (!layout) return AudioClip::FromWav(*entry.Bytes);
    } else {
        // Only the headers of the mapped file are read to measure it.
        const std::unique_ptr<Files::MappedFile> mapping = Files::MappedFile::Open(entry.File);
        layout = ReadPlainPcm(mapping->Bytes());
        if (!layout) return AudioClip::FromWav(mapping->Bytes());
    }
    // Captures the members it needs rather than the entry, which is only a reference and may be
    // gone when the first play runs this.
    return MakeShared<AudioClip>(layout->Seconds(), [file = entry.File, inlined = entry.Bytes, key = entry.Key] {
        try {
            if (inlined) return DecodeWav(*inlined);
            if (std::optional<Waveform> mapped = MapPlainPcm(file)) return std::move(*mapped);
            return DecodeWav(Files::Read(file));
        } catch (const std::exception& failure) {
            // By now no loader is there to catch the failure, so it is logged and the clip becomes
            // an empty waveform: sources playing it stop at their next advance that counts time.
            Diagnostics::Error(fmt::format("{}: {}", key, failure.what()));
            return Waveform{};
        }
    });
}

const AssetLoader kLoader("sound", &LoadSound);

}  // namespace

DESCRIBE(AudioClip) {}

AudioClip::AudioClip(Waveform waveform) : _waveform(std::make_shared<const Waveform>(std::move(waveform))) {
    // Checked before the duration is computed, which divides by both values. The default waveform
    // passes, with one channel at rate 1 and no samples.
    if (_waveform->Channels < 1 || _waveform->Channels > 2 || _waveform->SampleRate < 1) {
        throw ArgumentException("A sound has one or two channels and a positive sample rate.");
    }
    _seconds = _waveform->Seconds();
}

AudioClip::AudioClip(double seconds, std::function<Waveform()> decode)
    : _seconds(seconds), _decode(std::move(decode)) {}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() const {
    // A clip built from a waveform never gets here without one, so its empty closure is not
    // called. Clearing the closure after use frees what it captured.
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
