/*
 * Splits an Ogg file held in memory into the packets of its Theora track, then decodes them one at
 * a time into an RGBA buffer. Construction does the splitting and reads the header packets,
 * leaving the index of the first picture, so playing and rewinding never go back to the Ogg layer.
 * DecodeNext moves on by one picture and may overwrite the buffer that Pixels exposes, so a caller
 * who wants to keep a picture must copy it before the next DecodeNext or Rewind.
 */
#include "platform/video/video_decoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/errors.h"

namespace Brantel {
namespace {

// Owns a copy of one packet, because libogg's own packet only points into stream memory that later
// calls reuse.
struct Packet {
    std::vector<unsigned char> bytes;
    ogg_int64_t granule = -1;
    ogg_int64_t number = 0;
    bool first = false;
    bool last = false;

    // Lends the bytes without copying them: the result is valid only while this Packet lives and
    // its vector is unchanged.
    ogg_packet View() {
        ogg_packet packet{};
        packet.packet = bytes.data();
        packet.bytes = static_cast<long>(bytes.size());
        packet.b_o_s = first ? 1 : 0;
        packet.e_o_s = last ? 1 : 0;
        packet.granulepos = granule;
        packet.packetno = number;
        return packet;
    }
};

[[noreturn]] void ThrowDamaged(const char* what) {
    throw InvalidDataException(std::string("A video cannot be read: ") + what + ".");
}

/// Every packet of the first Theora track, in order. The whole stream is in memory, so it is split once.
std::vector<Packet> TheoraPackets(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (!buffer) ThrowDamaged("out of memory");
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    std::vector<Packet> packets;
    ogg_stream_state stream;
    bool haveStream = false;
    bool isTheora = false;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        // Follows one track at a time and moves to the next one that begins until a track proves
        // to be Theora. If a Vorbis track begins first, its packet fails the test below, and the
        // next beginning page replaces the stream. Once isTheora is true, later tracks can no
        // longer take over.
        if (!haveStream || (!isTheora && ogg_page_bos(&page))) {
            if (!ogg_page_bos(&page)) continue;
            if (haveStream) ogg_stream_clear(&stream);
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            haveStream = true;
            isTheora = false;
        }
        // libogg refuses a page whose serial number is not this stream's, which is how the other
        // tracks' pages drop out.
        if (ogg_stream_pagein(&stream, &page) != 0) continue;
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            // A Theora track begins with its identification header: 0x80 and "theora".
            if (!isTheora) {
                isTheora =
                    packet.bytes >= 7 && packet.packet[0] == 0x80 && std::memcmp(packet.packet + 1, "theora", 6) == 0;
                if (!isTheora) break;
            }
            packets.push_back({{packet.packet, packet.packet + packet.bytes},
                               packet.granulepos,
                               packet.packetno,
                               packet.b_o_s != 0,
                               packet.e_o_s != 0});
        }
    }
    if (haveStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (!isTheora) packets.clear();
    return packets;
}

uint8_t Clamp(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

struct VideoDecoder::State {
    std::vector<Packet> packets;
    size_t firstPicturePacket = 0;
    size_t next = 0;
    th_info info{};
    th_comment comment{};
    // Kept after the headers are read, since Start needs it for each new decoder.
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<uint8_t> pixels;
    int64_t frame = 0;

    // Also runs when the VideoDecoder constructor throws, so decoder and setup may still be null
    // here.
    ~State() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // Replaces the decoder instead of seeking: a fresh one has no earlier picture to build on, so
    // decoding must resume at the first picture packet.
    void Start() {
        if (decoder) th_decode_free(decoder);
        decoder = th_decode_alloc(&info, setup);
        if (!decoder) ThrowDamaged("its headers are not supported");
        next = firstPicturePacket;
        frame = 0;
        std::ranges::fill(pixels, 0);
    }

    void Convert() {
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(decoder, planes) != 0) return;
        const int width = static_cast<int>(info.pic_width);
        const int height = static_cast<int>(info.pic_height);
        // 4:4:4 has a colour sample for each pixel, 4:2:2 halves the columns, and 4:2:0 halves the
        // rows too, so in 4:2:0 row 5 reads colour row 2.
        const int shiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
        const int shiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
        for (int y = 0; y < height; ++y) {
            const int row = y + static_cast<int>(info.pic_y);
            const unsigned char* luma = planes[0].data + static_cast<ptrdiff_t>(row) * planes[0].stride;
            const unsigned char* blue = planes[1].data + static_cast<ptrdiff_t>(row >> shiftY) * planes[1].stride;
            const unsigned char* red = planes[2].data + static_cast<ptrdiff_t>(row >> shiftY) * planes[2].stride;
            // The decoder's rows run from the top; a texture's from the bottom.
            uint8_t* out = pixels.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
            for (int x = 0; x < width; ++x) {
                const int column = x + static_cast<int>(info.pic_x);
                // Limited-range BT.601 in fixed point with 8 fraction bits, where adding 128
                // rounds. With neutral colour, luma 235 gives 298 * 219 + 128 = 65390, and >> 8
                // makes 255; luma 16 gives 0.
                const int c = 298 * (luma[column] - 16);
                const int d = blue[column >> shiftX] - 128;
                const int e = red[column >> shiftX] - 128;
                out[0] = Clamp((c + 409 * e + 128) >> 8);
                out[1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
                out[2] = Clamp((c + 516 * d + 128) >> 8);
                out[3] = 255;
                out += 4;
            }
        }
    }
};

VideoDecoder::VideoDecoder(std::shared_ptr<const std::string> bytes) : _state(std::make_unique<State>()) {
    State& state = *_state;
    th_info_init(&state.info);
    th_comment_init(&state.comment);
    state.packets = TheoraPackets(bytes ? *bytes : std::string());
    if (state.packets.empty()) ThrowDamaged("it holds no Theora track");
    size_t index = 0;
    // Feeds headers until the decoder reports picture data. If the track ends first, index equals
    // the packet count and the video has no pictures.
    for (; index < state.packets.size(); ++index) {
        ogg_packet packet = state.packets[index].View();
        const int result = th_decode_headerin(&state.info, &state.comment, &state.setup, &packet);
        if (result == 0) break;  // The first picture: the headers are complete.
        if (result < 0) ThrowDamaged("its headers are damaged");
    }
    if (!state.setup) ThrowDamaged("its headers are incomplete");
    if (state.info.pic_width == 0 || state.info.pic_height == 0 || state.info.fps_numerator == 0 ||
        state.info.fps_denominator == 0) {
        ThrowDamaged("its picture has no size or no frame rate");
    }
    state.firstPicturePacket = index;
    state.pixels.resize(static_cast<size_t>(state.info.pic_width) * state.info.pic_height * 4);
    state.Start();
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
    return static_cast<int>(_state->info.pic_width);
}

int VideoDecoder::Height() const {
    return static_cast<int>(_state->info.pic_height);
}

double VideoDecoder::FramesPerSecond() const {
    return static_cast<double>(_state->info.fps_numerator) / _state->info.fps_denominator;
}

// With 3 headers and 90 pictures, 93 - 3 = 90. Damaged packets count too, so FrameIndex can end
// lower.
int64_t VideoDecoder::FrameCount() const {
    // After the headers each packet is one picture; a repeated picture is an empty packet.
    return static_cast<int64_t>(_state->packets.size() - _state->firstPicturePacket);
}

bool VideoDecoder::DecodeNext() {
    State& state = *_state;
    while (state.next < state.packets.size()) {
        ogg_packet packet = state.packets[state.next++].View();
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(state.decoder, &packet, &granule);
        if (result == TH_DUPFRAME) {
            // The buffer already holds this picture, so nothing is converted.
            ++state.frame;  // The same picture again.
            return true;
        }
        if (result != 0) continue;  // A damaged packet is skipped; the next key frame mends the picture.
        state.Convert();
        ++state.frame;
        return true;
    }
    return false;
}

std::span<const std::uint8_t> VideoDecoder::Pixels() const {
    return _state->pixels;
}

int64_t VideoDecoder::FrameIndex() const {
    return _state->frame;
}

void VideoDecoder::Rewind() {
    _state->Start();
}

}  // namespace Brantel
