/*
 * Turns bitmaps and optional interleaved sound into Theora and Vorbis packets, gathers these into
 * Ogg pages and writes the pages to one file in time order. The constructor checks the settings,
 * opens the file and writes the headers before any data page. Pictures are encoded one call late:
 * each waits until the next arrives or Finish is called, because the encoder must know which is
 * the last. Pages queue in memory per track, and with sound a page leaves before Finish only when
 * the other track has one to compare it with.
 */
#include "platform/video/video_encoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/base/errors.h"
#include "platform/render/bitmap.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

constexpr int kBlock = 16;
/// Any fixed numbers serve, as long as the tracks differ.
constexpr int kVideoSerial = 0x76727663;
constexpr int kAudioSerial = 0x76727661;
/// The largest side that the format can code.
constexpr int kMaxSide = 1 << 20;
/// A page closes once its packets span this long, so that a quiet track cannot hold back the other one's pages.
constexpr double kMaxPageSeconds = 0.5;
/// Vorbis's own scale, about 128 kbit/s for stereo at 48 kHz.
constexpr float kAudioQuality = 0.4f;
constexpr int kMaxAudioSampleRate = 192000;
constexpr int kMaxAudioChannels = 8;
/// The encoder takes sound in slices of at most this many frames.
constexpr size_t kAudioSliceFrames = 1024;

/// One logical stream of the file, and its pages that wait to be written in time order.
struct Track {
    struct Page {
        double seconds;
        std::string bytes;
    };

    ogg_stream_state stream{};
    bool ready = false;
    std::deque<Page> pages;
    /// The time of the last packet that ended on a page.
    double pageSeconds = 0;
    /// The time of the first packet of the page being filled.
    double openSince = -1;

    void Init(int serial) {
        ogg_stream_init(&stream, serial);
        ready = true;
    }
    ~Track() {
        if (ready) ogg_stream_clear(&stream);
    }

    /// Queues the pages that the packet completes.
    void Add(ogg_packet& packet, double seconds) {
        ogg_stream_packetin(&stream, &packet);
        if (openSince < 0) openSince = seconds;
        // If the open page's first packet came at 1.0 s, one at 1.5 s flushes the page even when
        // libogg would still wait for more data.
        TakePages(seconds - openSince >= kMaxPageSeconds);
    }

    void TakePages(bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) != 0 : ogg_stream_pageout(&stream, &page) != 0) {
            std::string bytes(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
            pages.push_back({pageSeconds, std::move(bytes)});
            openSince = -1;
        }
    }
};

// Adding 15 before the integer division rounds up: 1080 gives 1095 / 16 = 68, times 16 is 1088,
// while 1920 stays 1920.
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
    Track video;
    bool finished = false;
    int64_t frames = 0;
    /// With sound only.
    Track audio;
    // Must be true only while the Vorbis structures below are set up, since ~State clears them by
    // this flag. WritePages also waits for sound by it.
    bool hasAudio = false;
    vorbis_info audioInfo{};
    vorbis_comment audioComment{};
    vorbis_dsp_state audioState{};
    vorbis_block audioBlock{};
    int64_t audioFrames = 0;
    int codedWidth = 0;
    int codedHeight = 0;
    std::vector<unsigned char> luma;
    std::vector<unsigned char> blue;
    std::vector<unsigned char> red;
    /// The newest picture waits here, since the encoder must be told which one is the last.
    std::optional<Bitmap> pending;

    ~State() {
        if (encoder) th_encode_free(encoder);
        if (hasAudio) {
            vorbis_block_clear(&audioBlock);
            vorbis_dsp_clear(&audioState);
            vorbis_comment_clear(&audioComment);
            vorbis_info_clear(&audioInfo);
        }
    }

    void Write(const std::string& bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw IOException("The video could not be written to " + file.string() + ".");
    }

    /// Writes a header page at once: headers come before any page of pictures or sound.
    void WriteHeaderPages(Track& track) {
        track.TakePages(true);
        for (const Track::Page& page : track.pages)
            Write(page.bytes);
        track.pages.clear();
    }

    /// Writes the waiting pages in the order of their times. Until the end, a page is written only once the other
    /// track has one too, so that nothing earlier can still come after it.
    void WritePages(bool end) {
        // With picture pages at 0.5 and 1.0 s and a sound page at 0.7 s, those at 0.5 and 0.7 are
        // written, and 1.0 stays until more sound arrives or end is set. Feeding one track far
        // ahead of the other therefore fills memory.
        while (!video.pages.empty() || (hasAudio && !audio.pages.empty())) {
            Track* next = nullptr;
            if (!hasAudio || audio.pages.empty()) {
                if (hasAudio && !end) break;
                next = &video;
            } else if (video.pages.empty()) {
                if (!end) break;
                next = &audio;
            } else {
                next = audio.pages.front().seconds < video.pages.front().seconds ? &audio : &video;
            }
            Write(next->pages.front().bytes);
            next->pages.pop_front();
        }
    }

    void TakeVideoPacket(ogg_packet& packet) {
        const double seconds = th_granule_time(encoder, packet.granulepos);
        // A negative granule position carries no time, so the packet takes that of the one before
        // it.
        if (packet.granulepos >= 0) video.pageSeconds = seconds;
        video.Add(packet, video.pageSeconds);
    }

    /// Hands what the sound encoder has analysed to its track.
    void DrainAudio() {
        ogg_packet packet;
        // The order is Vorbis's own: a block is cut, analysed without asking for a packet, and
        // passed through the bitrate manager, which then gives out the packets. The loop ends when
        // too few samples remain for another block, and these stay for the next call.
        while (vorbis_analysis_blockout(&audioState, &audioBlock) == 1) {
            vorbis_analysis(&audioBlock, nullptr);
            vorbis_bitrate_addblock(&audioBlock);
            while (vorbis_bitrate_flushpacket(&audioState, &packet) == 1) {
                if (packet.granulepos >= 0) audio.pageSeconds = vorbis_granule_time(&audioState, packet.granulepos);
                audio.Add(packet, audio.pageSeconds);
            }
        }
    }

    /// Limited-range BT.601, with each colour sample the mean of its four pixels. Theora's rows run top first.
    void FillPlanes(const Bitmap& picture) {
        const int width = settings.width;
        const int height = settings.height;
        // Video black goes everywhere first, since the loops below cover only the picture and not
        // the padding up to the coded size. A 1920 x 1080 picture leaves rows 1080 to 1087 black.
        std::ranges::fill(luma, 16);
        std::ranges::fill(blue, 128);
        std::ranges::fill(red, 128);
        for (int y = 0; y < height; ++y) {
            const Color32* row = picture.pixels.data() + static_cast<size_t>(height - 1 - y) * width;
            unsigned char* target = luma.data() + static_cast<size_t>(y) * codedWidth;
            for (int x = 0; x < width; ++x) {
                // White sums to 220 * 255 + 128 = 56228, >> 8 is 219, and + 16 makes 235; black
                // makes 16.
                target[x] = Byte(((66 * row[x].r + 129 * row[x].g + 25 * row[x].b + 128) >> 8) + 16);
            }
        }
        for (int y = 0; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                int r = 0, g = 0, b = 0, count = 0;
                // At an odd width or height the last block has fewer pixels: in a picture 5 wide,
                // the block at x = 4 has one column. Its first pixel is always inside, so count is
                // never zero.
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
                // The weights in each line sum to zero, so any grey gives 128. Pure red gives
                // (-9690 + 128) >> 8 = -38 and thus 90 here, and 112 + 128 = 240 in the red plane.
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
        // All packets of one picture must be taken before the next goes in, and the last flag lets
        // the final one carry the end-of-stream mark.
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0)
            TakeVideoPacket(packet);
        WritePages(false);
        ++frames;
    }
};

// The order matters: size and frame rate are checked before the file is touched, so a refused
// value leaves an existing file as it was, and the headers go out before AddFrame or AddAudio can
// queue a page.
VideoEncoder::VideoEncoder(fs::path file, const VideoEncoderSettings& settings) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.file = std::move(file);
    state.settings = settings;
    if (settings.width < 1 || settings.height < 1 || settings.width > kMaxSide || settings.height > kMaxSide) {
        throw ArgumentException("A video cannot be " + std::to_string(settings.width) + " x " +
                                std::to_string(settings.height) + " pixels.");
    }
    // The isfinite test turns away NaN, which would slip through both range comparisons.
    if (!std::isfinite(settings.framesPerSecond) || settings.framesPerSecond < 1 || settings.framesPerSecond > 240) {
        throw ArgumentException("A video cannot have " + std::to_string(settings.framesPerSecond) +
                                " frames a second.");
    }

    if (settings.audioSampleRate != 0 &&
        (settings.audioSampleRate < 1 || settings.audioSampleRate > kMaxAudioSampleRate || settings.audioChannels < 1 ||
         settings.audioChannels > kMaxAudioChannels)) {
        throw ArgumentException("A video cannot have sound of " + std::to_string(settings.audioChannels) +
                                " channels at " + std::to_string(settings.audioSampleRate) + " Hz.");
    }

    constexpr int kRateDenominator = 1000;
    const auto rate = static_cast<ogg_uint32_t>(std::lround(settings.framesPerSecond * kRateDenominator));
    const int keyFrameDistance =
        std::max(1, static_cast<int>(std::lround(settings.keyFrameSeconds * settings.framesPerSecond)));
    int granuleShift = 0;
    // A Theora granule position counts the pictures since the last key frame in its low bits, so
    // the shift must make room for the distance: 3 s at 30 pictures a second is 90, 1 << 6 = 64 is
    // too small, and the shift becomes 7.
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
    // A positive bitsPerSecond selects rate control; otherwise the target is 0 and libtheora codes
    // at a fixed quality, 48 on its scale of 0 to 63.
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

    if (settings.audioSampleRate != 0) {
        vorbis_info_init(&state.audioInfo);
        vorbis_comment_init(&state.audioComment);
        state.hasAudio = true;
        if (vorbis_encode_init_vbr(&state.audioInfo, settings.audioChannels, settings.audioSampleRate, kAudioQuality) !=
                0 ||
            vorbis_analysis_init(&state.audioState, &state.audioInfo) != 0) {
            // Both are cleared here and the flag is dropped, so that ~State, which runs as the
            // exception leaves, does not clear them again or touch a block that was not set up.
            vorbis_info_clear(&state.audioInfo);
            vorbis_comment_clear(&state.audioComment);
            state.hasAudio = false;
            throw ArgumentException("The sound encoder refused " + std::to_string(settings.audioChannels) +
                                    " channels at " + std::to_string(settings.audioSampleRate) + " Hz.");
        }
        vorbis_block_init(&state.audioState, &state.audioBlock);
    }

    // Each track's first header alone on a page, the picture's first, as players expect; then the other headers.
    state.video.Init(kVideoSerial);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // Gives one header a call: positive for a header, 0 when none are left, negative on failure.
    // This call takes the first, the loop below the rest.
    int result = th_encode_flushheader(state.encoder, &comment, &packet);
    if (result > 0) {
        ogg_stream_packetin(&state.video.stream, &packet);
        state.WriteHeaderPages(state.video);
    }
    ogg_packet audioHeaders[3];
    if (state.hasAudio) {
        state.audio.Init(kAudioSerial);
        vorbis_analysis_headerout(&state.audioState, &state.audioComment, &audioHeaders[0], &audioHeaders[1],
                                  &audioHeaders[2]);
        ogg_stream_packetin(&state.audio.stream, &audioHeaders[0]);
        state.WriteHeaderPages(state.audio);
    }
    while (result > 0 && (result = th_encode_flushheader(state.encoder, &comment, &packet)) > 0) {
        ogg_stream_packetin(&state.video.stream, &packet);
    }
    th_comment_clear(&comment);
    if (result < 0) throw InvalidOperationException("The video encoder could not write its headers.");
    // The flush also makes the first picture data start on a new page, as Ogg Theora requires.
    state.WriteHeaderPages(state.video);
    if (state.hasAudio) {
        ogg_stream_packetin(&state.audio.stream, &audioHeaders[1]);
        ogg_stream_packetin(&state.audio.stream, &audioHeaders[2]);
        state.WriteHeaderPages(state.audio);
    }
}

// A failed Finish leaves finished false too, so its partial file is removed as well. The stream is
// closed first, because Windows does not normally delete an open file, and the error_code keeps
// remove from throwing out of a destructor.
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
    // The newcomer proves that the waiting picture is not the last. After three calls, two
    // pictures are encoded and the third waits in pending.
    if (state.pending) state.Encode(*state.pending, false);
    state.pending = picture;
}

void VideoEncoder::AddAudio(std::span<const float> samples) {
    State& state = *_state;
    if (state.finished) throw InvalidOperationException("The video is already finished.");
    if (!state.hasAudio) throw InvalidOperationException("The video was made without sound.");
    const auto channels = static_cast<size_t>(state.settings.audioChannels);
    if (samples.size() % channels != 0) {
        throw ArgumentException(std::to_string(samples.size()) + " samples do not make whole frames of " +
                                std::to_string(channels) + " channels.");
    }
    // 5000 stereo samples are 2500 frames, sent as 1024, 1024 and 452. Each slice has at least one
    // frame, which matters because writing 0 frames tells Vorbis that the sound is over; an empty
    // span skips the loop.
    for (size_t start = 0; start < samples.size();) {
        const size_t frames = std::min(kAudioSliceFrames, (samples.size() - start) / channels);
        float** buffer = vorbis_analysis_buffer(&state.audioState, static_cast<int>(frames));
        for (size_t frame = 0; frame < frames; ++frame) {
            // Vorbis takes a separate array per channel, so the interleaved samples are spread:
            // with two channels, sample 5 of a slice goes to channel 1, frame 2.
            for (size_t channel = 0; channel < channels; ++channel)
                buffer[channel][frame] = std::clamp(samples[start + frame * channels + channel], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&state.audioState, static_cast<int>(frames));
        state.DrainAudio();
        start += frames * channels;
        state.audioFrames += static_cast<int64_t>(frames);
    }
    state.WritePages(false);
}

void VideoEncoder::Finish() {
    State& state = *_state;
    if (state.finished) return;
    if (state.hasAudio) {
        // Zero frames mark the end of the sound, so the drain that follows also brings out the
        // samples that were still waiting for a full block.
        vorbis_analysis_wrote(&state.audioState, 0);
        state.DrainAudio();
        state.audio.TakePages(true);
    }
    if (state.pending) {
        state.Encode(*state.pending, true);
        state.pending.reset();
    }
    state.video.TakePages(true);
    // Both tracks are flushed by now, so nothing earlier can follow and the rest is written in
    // time order without waiting.
    state.WritePages(true);
    state.out.flush();
    state.out.close();
    // Closing writes what the stream still buffers, so this check catches a late failure; finished
    // must be set only after it.
    if (state.out.fail()) throw IOException("The video could not be written to " + state.file.string() + ".");
    state.finished = true;
}

int64_t VideoEncoder::FrameCount() const {
    // Counts the waiting picture, which frames does not include yet.
    return _state->frames + (_state->pending ? 1 : 0);
}

int64_t VideoEncoder::AudioFrameCount() const {
    return _state->audioFrames;
}

const fs::path& VideoEncoder::File() const {
    return _state->file;
}

}  // namespace Brantel
