#include "platform/video/video_encoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/base/errors.h"
#include "platform/render/bitmap.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

constexpr int kBlock = 16;
/// Any fixed number serves: the file holds one track.
constexpr int kStreamSerial = 0x76727663;
/// The largest side that the format can code.
constexpr int kMaxSide = 1 << 20;

int RoundUpToBlock(int value) {
    return (value + kBlock - 1) / kBlock * kBlock;
}

unsigned char Byte(int value) {
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

}  // namespace

struct VideoEncoder::State {
    fs::path file;
    VideoEncoderSettings settings;
    std::ofstream out;
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    bool streamReady = false;
    bool finished = false;
    int64_t frames = 0;
    int codedWidth = 0;
    int codedHeight = 0;
    std::vector<unsigned char> luma;
    std::vector<unsigned char> blue;
    std::vector<unsigned char> red;
    /// The newest picture waits here, since the encoder must be told which one is the last.
    std::optional<Bitmap> pending;

    ~State() {
        if (encoder) th_encode_free(encoder);
        if (streamReady) ogg_stream_clear(&stream);
    }

    void WritePages(bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) != 0 : ogg_stream_pageout(&stream, &page) != 0) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
        if (!out) throw IOException("The video could not be written to " + file.string() + ".");
    }

    /// Limited-range BT.601, with each colour sample the mean of its four pixels. Theora's rows run top first.
    void FillPlanes(const Bitmap& picture) {
        const int width = settings.width;
        const int height = settings.height;
        std::ranges::fill(luma, 16);
        std::ranges::fill(blue, 128);
        std::ranges::fill(red, 128);
        for (int y = 0; y < height; ++y) {
            const Color32* row = picture.pixels.data() + static_cast<size_t>(height - 1 - y) * width;
            unsigned char* target = luma.data() + static_cast<size_t>(y) * codedWidth;
            for (int x = 0; x < width; ++x) {
                target[x] = Byte(((66 * row[x].r + 129 * row[x].g + 25 * row[x].b + 128) >> 8) + 16);
            }
        }
        for (int y = 0; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                int r = 0, g = 0, b = 0, count = 0;
                for (int dy = 0; dy < 2 && y + dy < height; ++dy) {
                    const Color32* row = picture.pixels.data() + static_cast<size_t>(height - 1 - y - dy) * width;
                    for (int dx = 0; dx < 2 && x + dx < width; ++dx) {
                        r += row[x + dx].r;
                        g += row[x + dx].g;
                        b += row[x + dx].b;
                        ++count;
                    }
                }
                r /= count;
                g /= count;
                b /= count;
                const size_t at = static_cast<size_t>(y / 2) * (codedWidth / 2) + x / 2;
                blue[at] = Byte(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
                red[at] = Byte(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
            }
        }
    }

    void Encode(const Bitmap& picture, bool last) {
        FillPlanes(picture);
        th_ycbcr_buffer planes;
        planes[0] = {codedWidth, codedHeight, codedWidth, luma.data()};
        planes[1] = {codedWidth / 2, codedHeight / 2, codedWidth / 2, blue.data()};
        planes[2] = {codedWidth / 2, codedHeight / 2, codedWidth / 2, red.data()};
        if (th_encode_ycbcr_in(encoder, planes) != 0)
            throw InvalidOperationException("The video encoder refused a picture.");
        ogg_packet packet;
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            WritePages(false);
        }
        ++frames;
    }
};

VideoEncoder::VideoEncoder(fs::path file, const VideoEncoderSettings& settings) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.file = std::move(file);
    state.settings = settings;
    if (settings.width < 1 || settings.height < 1 || settings.width > kMaxSide || settings.height > kMaxSide) {
        throw ArgumentException("A video cannot be " + std::to_string(settings.width) + " x " +
                                std::to_string(settings.height) + " pixels.");
    }
    if (!std::isfinite(settings.framesPerSecond) || settings.framesPerSecond < 1 || settings.framesPerSecond > 240) {
        throw ArgumentException("A video cannot have " + std::to_string(settings.framesPerSecond) +
                                " frames a second.");
    }

    constexpr int kRateDenominator = 1000;
    const auto rate = static_cast<ogg_uint32_t>(std::lround(settings.framesPerSecond * kRateDenominator));
    const int keyFrameDistance =
        std::max(1, static_cast<int>(std::lround(settings.keyFrameSeconds * settings.framesPerSecond)));
    int granuleShift = 0;
    while ((1 << granuleShift) < keyFrameDistance && granuleShift < 31)
        ++granuleShift;

    state.codedWidth = RoundUpToBlock(settings.width);
    state.codedHeight = RoundUpToBlock(settings.height);
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(state.codedWidth);
    info.frame_height = static_cast<ogg_uint32_t>(state.codedHeight);
    info.pic_width = static_cast<ogg_uint32_t>(settings.width);
    info.pic_height = static_cast<ogg_uint32_t>(settings.height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = rate;
    info.fps_denominator = kRateDenominator;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.target_bitrate = std::max(0, settings.bitsPerSecond);
    info.quality = settings.bitsPerSecond > 0 ? 0 : 48;
    info.keyframe_granule_shift = granuleShift;
    state.encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!state.encoder) throw ArgumentException("The video encoder refused the video's settings.");

    ogg_uint32_t distance = static_cast<ogg_uint32_t>(keyFrameDistance);
    th_encode_ctl(state.encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &distance, sizeof(distance));
    // Pictures arrive while the player waits, so speed counts for more than size.
    int speed = 0;
    if (th_encode_ctl(state.encoder, TH_ENCCTL_GET_SPLEVEL_MAX, &speed, sizeof(speed)) == 0) {
        th_encode_ctl(state.encoder, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof(speed));
    }

    state.luma.resize(static_cast<size_t>(state.codedWidth) * state.codedHeight);
    state.blue.resize(static_cast<size_t>(state.codedWidth / 2) * (state.codedHeight / 2));
    state.red.resize(state.blue.size());

    std::error_code ignored;
    if (state.file.has_parent_path()) fs::create_directories(state.file.parent_path(), ignored);
    state.out.open(state.file, std::ios::binary | std::ios::trunc);
    if (!state.out) throw IOException("The video could not be created at " + state.file.string() + ".");

    ogg_stream_init(&state.stream, kStreamSerial);
    state.streamReady = true;
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header alone on the first page, as players expect; the other two after it.
    bool first = true;
    int result = 0;
    while ((result = th_encode_flushheader(state.encoder, &comment, &packet)) > 0) {
        ogg_stream_packetin(&state.stream, &packet);
        if (first) state.WritePages(true);
        first = false;
    }
    th_comment_clear(&comment);
    if (result < 0) throw InvalidOperationException("The video encoder could not write its headers.");
    state.WritePages(true);
}

VideoEncoder::~VideoEncoder() {
    if (!_state->finished) {
        _state->out.close();
        std::error_code ignored;
        fs::remove(_state->file, ignored);
    }
}

void VideoEncoder::AddFrame(const Bitmap& picture) {
    State& state = *_state;
    if (state.finished) throw InvalidOperationException("The video is already finished.");
    if (picture.width != state.settings.width || picture.height != state.settings.height) {
        throw ArgumentException("A picture of " + std::to_string(picture.width) + " x " +
                                std::to_string(picture.height) + " does not fit a video of " +
                                std::to_string(state.settings.width) + " x " + std::to_string(state.settings.height) +
                                ".");
    }
    if (state.pending) state.Encode(*state.pending, false);
    state.pending = picture;
}

void VideoEncoder::Finish() {
    State& state = *_state;
    if (state.finished) return;
    if (state.pending) {
        state.Encode(*state.pending, true);
        state.pending.reset();
    }
    state.WritePages(true);
    state.out.flush();
    state.out.close();
    if (state.out.fail()) throw IOException("The video could not be written to " + state.file.string() + ".");
    state.finished = true;
}

int64_t VideoEncoder::FrameCount() const {
    return _state->frames + (_state->pending ? 1 : 0);
}

const fs::path& VideoEncoder::File() const {
    return _state->file;
}

}  // namespace Brantel
