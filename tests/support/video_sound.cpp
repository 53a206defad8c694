/*
 * Decodes the first Vorbis track of an Ogg file held in memory and measures the result. Decoding
 * takes pages from the file, packets from the pages and samples from the packets, and stores the
 * samples frame by frame with the channels interleaved. The measurements turn times into frame
 * numbers at the track's sample rate.
 */
#include "tests/support/video_sound.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Brantel::Testing {
namespace {

// A Vorbis track starts with an identification header: the type byte 1 and then the word "vorbis".
bool IsVorbisHeader(const ogg_packet& packet) {
    return packet.bytes >= 7 && packet.packet[0] == 0x01 && std::memcmp(packet.packet + 1, "vorbis", 6) == 0;
}

}  // namespace

double VideoSound::Seconds() const {
    // `samples` counts all channels: 96,000 samples in 2 channels at 48,000 Hz last 1 second. A
    // default-made value gives 0 instead of dividing by zero.
    return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size() / channels) / sampleRate : 0.0;
}

double VideoSound::Level(int channel, double fromSeconds, double toSeconds) const {
    const auto frames = static_cast<int64_t>(samples.size() / std::max(channels, 1));
    // The times are clamped to the track and the end is exclusive: at 48,000 Hz, 0.25 to 0.5
    // seconds covers frames 12,000 to 23,999. An empty range has level 0.
    const int64_t from = std::clamp<int64_t>(std::llround(fromSeconds * sampleRate), 0, frames);
    const int64_t to = std::clamp<int64_t>(std::llround(toSeconds * sampleRate), from, frames);
    double sum = 0;
    for (int64_t frame = from; frame < to; ++frame) {
        const double sample = samples[static_cast<size_t>(frame * channels + channel)];
        sum += sample * sample;
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

double VideoSound::CrossingsPerSecond(int channel, double fromSeconds, double toSeconds) const {
    const auto frames = static_cast<int64_t>(samples.size() / std::max(channels, 1));
    // Starts at frame 1 at the earliest, because each frame is compared with the one before it.
    const int64_t from = std::clamp<int64_t>(std::llround(fromSeconds * sampleRate), 1, frames);
    const int64_t to = std::clamp<int64_t>(std::llround(toSeconds * sampleRate), from, frames);
    int crossings = 0;
    for (int64_t frame = from; frame < to; ++frame) {
        const float before = samples[static_cast<size_t>((frame - 1) * channels + channel)];
        const float now = samples[static_cast<size_t>(frame * channels + channel)];
        // Zero counts as the upper side, so -0.1, 0, 0.1 is one crossing. In half a second at
        // 48,000 Hz, 220 crossings give 220 * 48,000 / 24,000 = 440 a second.
        if (before < 0 && now >= 0) ++crossings;
    }
    return to > from ? crossings * sampleRate / static_cast<double>(to - from) : 0.0;
}

std::optional<VideoSound> ReadVideoSound(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    std::optional<VideoSound> sound;
    ogg_stream_state stream;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    // These two stay uninitialised until the third header is read; `decoding` tells whether they
    // may be cleared.
    vorbis_dsp_state dsp;
    vorbis_block block;
    bool streamOpen = false;
    bool decoding = false;
    int headers = 0;
    int serial = 0;
    ogg_page page;
    // Any result but 1 ends the reading: the data has run out, or bytes had to be skipped to find
    // a page.
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!streamOpen) {
            // Only a page that begins a stream can open the track. Each such stream is tried in
            // turn and cleared again if it is not Vorbis, such as a video track.
            if (!ogg_page_bos(&page)) continue;
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&stream, &page);
            ogg_packet packet;
            if (ogg_stream_packetout(&stream, &packet) == 1 && IsVorbisHeader(packet) &&
                vorbis_synthesis_headerin(&info, &comment, &packet) == 0) {
                streamOpen = true;
                serial = ogg_page_serialno(&page);
                headers = 1;
            } else {
                ogg_stream_clear(&stream);
            }
            continue;
        }
        // Pages of the other tracks are interleaved with this one's and are told apart by serial
        // number.
        if (ogg_page_serialno(&page) != serial || ogg_stream_pagein(&stream, &page) != 0) continue;
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            if (headers < 3) {
                if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) throw std::runtime_error("bad header");
                // Vorbis has three headers, and the decoder can be set up only after the last. A
                // track that breaks off earlier leaves `sound` empty.
                if (++headers == 3) {
                    vorbis_synthesis_init(&dsp, &info);
                    vorbis_block_init(&dsp, &block);
                    decoding = true;
                    sound = VideoSound{.sampleRate = static_cast<int>(info.rate), .channels = info.channels};
                }
                continue;
            }
            // A packet that cannot be decoded adds nothing, and reading goes on with the next.
            if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&dsp, &block);
            float** pcm = nullptr;
            int frames = 0;
            while ((frames = vorbis_synthesis_pcmout(&dsp, &pcm)) > 0) {
                for (int frame = 0; frame < frames; ++frame) {
                    for (int channel = 0; channel < info.channels; ++channel)
                        sound->samples.push_back(pcm[channel][frame]);
                }
                // Marks the samples as consumed; without this `vorbis_synthesis_pcmout` would
                // offer the same ones forever.
                vorbis_synthesis_read(&dsp, frames);
            }
        }
    }
    if (decoding) {
        // The block and the decoder state go before `info`, which the decoder state refers to.
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
    }
    if (streamOpen) ogg_stream_clear(&stream);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ogg_sync_clear(&sync);
    return sound;
}

}  // namespace Brantel::Testing
