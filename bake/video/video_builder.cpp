/*
 * Bakes a moving drawing into a Theora clip. BuildVideo reads the frame count and rate from the
 * root element and passes DrawFrames a callback, BodyAt, that rewrites the moving groups for the
 * moment of each frame. Progress turns that moment into a fraction from 0 to 1, from which the
 * transforms and the opacity are mixed. The finished pictures are held in memory together and then
 * go to EncodeTheora, which converts them to luma and colour planes and packs the encoder's
 * packets into Ogg pages.
 */
#include "bake/video/video_builder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "bake/bake_error.h"
#include "bake/sprite/sprite_sheet.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

// Bounds the memory for the pictures too, as they all exist before encoding starts. At 60 frames a
// second this is 10 seconds.
constexpr int kMaxFrames = 600;
/// Theora codes whole blocks of 16 pixels.
constexpr int kBlock = 16;

using Attributes = std::map<std::string, std::string>;

Attributes ParseAttributes(const std::string& head) {
    static const std::regex kAttribute(R"re(([\w:-]+)="([^"]*)")re");
    Attributes attributes;
    for (std::sregex_iterator match(head.begin(), head.end(), kAttribute), last; match != last; ++match) {
        attributes[(*match)[1]] = (*match)[2];
    }
    return attributes;
}

std::vector<float> Numbers(const Attributes& attributes, const std::string& name, size_t count) {
    // An empty result means that the attribute is absent. One that is present must hold exactly
    // `count` numbers, so even an empty value is an error.
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::vector<float> numbers;
    for (const std::string& part : Split(found->second, " ,")) {
        try {
            numbers.push_back(std::stof(part));
        } catch (const std::exception&) {
            throw BakeError(fmt::format("{}=\"{}\" must hold numbers", name, found->second));
        }
    }
    if (numbers.size() != count) throw BakeError(fmt::format("{} needs {} numbers", name, count));
    return numbers;
}

/// Where in its motion a group is at `seconds`, from 0 to 1.
float Progress(const Attributes& attributes, float seconds, float length) {
    std::vector<float> during = Numbers(attributes, "during", 2);
    if (during.empty()) during = {0, length};
    if (during[1] <= during[0]) throw BakeError("during must end after it starts");
    const float repeat = attributes.contains("repeat") ? Numbers(attributes, "repeat", 1).front() : 1;
    if (repeat < 1) throw BakeError("repeat must be 1 or more");
    // Clamping is what holds the first value before the span and the last one after it.
    const float span = std::clamp((seconds - during[0]) / (during[1] - during[0]), 0.0f, 1.0f);
    float cycle = span * repeat;
    // The fraction of `cycle` is the place within the current round: with during="0 2" and
    // repeat="2", 1.5 seconds gives span 0.75, cycle 1.5 and so 0.5. At the end the fraction would
    // fall back to 0 and the group would jump to its start, hence the fixed 1.
    cycle = span >= 1 ? 1 : cycle - std::floor(cycle);
    // Folds the round in two: 0.25 becomes 0.5, 0.5 becomes 1, and 1 becomes 0, so a swinging
    // group comes to rest at its first values. The presence of the attribute counts, not its
    // value.
    if (attributes.contains("swing")) cycle = 1 - std::abs(2 * cycle - 1);
    return cycle;
}

float Mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

/// The body at that moment: every moving group gets the transform and opacity of the moment.
std::string BodyAt(const std::string& body, float seconds, float length) {
    // The space after `g` keeps other tags that begin with the letter from matching. A bare <g>
    // has no attributes to act on and is copied along with the text around it.
    static const std::regex kGroup(R"re(<g(\s[^>]*)>)re");
    static const std::vector<std::string> kMotion = {"move", "turn", "grow", "fade", "during", "repeat", "swing"};
    std::string result;
    auto rest = body.cbegin();
    for (std::sregex_iterator match(body.begin(), body.end(), kGroup), last; match != last; ++match) {
        result += match->prefix().str();
        // Set before the `continue` below, so that the tail appended at the end is right even if
        // the last group does not move.
        rest = (*match)[0].second;
        Attributes attributes = ParseAttributes((*match)[1]);
        if (std::ranges::none_of(kMotion, [&](const std::string& name) { return attributes.contains(name); })) {
            result += match->str();
            continue;
        }
        const float progress = Progress(attributes, seconds, length);
        std::string transform;
        // SVG applies the rightmost transform first. The group's own transform therefore comes
        // first, then the scaling and the turn, both about the origin, and the move last; a
        // different order here would make a turning group swing around another point.
        if (const auto move = Numbers(attributes, "move", 4); !move.empty()) {
            transform +=
                fmt::format("translate({} {}) ", Mix(move[0], move[2], progress), Mix(move[1], move[3], progress));
        }
        if (const auto turn = Numbers(attributes, "turn", 2); !turn.empty()) {
            transform += fmt::format("rotate({}) ", Mix(turn[0], turn[1], progress));
        }
        if (const auto grow = Numbers(attributes, "grow", 2); !grow.empty()) {
            transform += fmt::format("scale({}) ", Mix(grow[0], grow[1], progress));
        }
        if (const auto own = attributes.find("transform"); own != attributes.end()) transform += own->second;
        std::string head = "<g";
        for (const auto& [name, value] : attributes) {
            // The motion attributes mean nothing to the renderer. `transform` is written anew
            // below, and having it twice would make the document malformed.
            if (name == "transform" || std::ranges::find(kMotion, name) != kMotion.end()) continue;
            head += fmt::format(" {}=\"{}\"", name, value);
        }
        if (!transform.empty()) head += fmt::format(" transform=\"{}\"", transform);
        if (const auto fade = Numbers(attributes, "fade", 2); !fade.empty()) {
            // The mixed value is clamped because the drawing may give numbers outside 0 to 1.
            head += fmt::format(" opacity=\"{}\"", std::clamp(Mix(fade[0], fade[1], progress), 0.0f, 1.0f));
        }
        result += head + ">";
    }
    return result.append(rest, body.cend());
}

void WritePages(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    // pageout gives a page only when enough data has gathered, while flush forces out what is
    // waiting. A page points into the stream's own memory, so it is copied before the next call.
    while (flush ? ogg_stream_flush(&stream, &page) != 0 : ogg_stream_pageout(&stream, &page) != 0) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
}

uint8_t Byte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

/// The pictures as a Theora track in an Ogg stream, at a quality that keeps flat colours and outlines clean.
std::string EncodeTheora(const std::vector<Image>& frames, int fps) {
    // Needs at least one frame, and the others must be the size of the first. BuildVideo sees to
    // both.
    const int width = frames.front().Width();
    const int height = frames.front().Height();
    th_info info;
    th_info_init(&info);
    // Rounds up to whole blocks: 100 becomes 115 / 16 * 16 = 112. The picture size below tells
    // players which part to show.
    info.frame_width = static_cast<ogg_uint32_t>((width + kBlock - 1) / kBlock * kBlock);
    info.frame_height = static_cast<ogg_uint32_t>((height + kBlock - 1) / kBlock * kBlock);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    // One sample of each colour plane covers 2 by 2 pixels, which fixes the plane sizes below.
    info.pixel_fmt = TH_PF_420;
    // With no bitrate to aim for, the encoder goes by `quality`, which runs from 0 to 63.
    info.target_bitrate = 0;
    info.quality = 48;
    // Leaves 6 bits to count the frames since a key frame, so key frames are at most 64 frames
    // apart.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder) throw BakeError("the video encoder refused the clip's settings");

    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x76737a72);  // A fixed serial number, so that equal sources bake equal files.
    std::string out;
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header alone on the first page, as players expect; the other two after it.
    bool first = true;
    // Gives one header packet per call until none is left. The headers must be out before the
    // first picture goes in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) WritePages(stream, out, true);
        first = false;
    }
    WritePages(stream, out, true);
    th_comment_clear(&comment);

    // The same rounding as for the frame size above; the planes must match what the encoder was
    // told.
    const int codedWidth = (width + kBlock - 1) / kBlock * kBlock;
    const int codedHeight = (height + kBlock - 1) / kBlock * kBlock;
    std::vector<unsigned char> luma(static_cast<size_t>(codedWidth) * codedHeight);
    std::vector<unsigned char> blue(static_cast<size_t>(codedWidth / 2) * (codedHeight / 2));
    std::vector<unsigned char> red(blue.size());
    for (size_t index = 0; index < frames.size(); ++index) {
        const Image& frame = frames[index];
        // Black in video levels: luma 16 and both colours at the neutral 128. It stays in the
        // padding that the loops below do not reach.
        std::ranges::fill(luma, 16);
        std::ranges::fill(blue, 128);
        std::ranges::fill(red, 128);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const glm::u8vec4 pixel = frame.At(x, y);
                // Integer weights in 256ths, with 128 added for rounding, map 0 to 255 onto 16 to
                // 235. White gives (220 * 255 + 128) >> 8 = 219, plus 16 is 235. Alpha plays no
                // part, so a clear pixel is coded by the colour it holds.
                luma[static_cast<size_t>(y) * codedWidth + x] =
                    Byte(((66 * pixel.r + 129 * pixel.g + 25 * pixel.b + 128) >> 8) + 16);
            }
        }
        // Each colour sample is the mean of its four pixels.
        for (int y = 0; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                int r = 0, g = 0, b = 0, count = 0;
                // With an odd width or height, the last samples cover only one column or row.
                // `count` then divides by the pixels really there, and it is at least 1.
                for (int dy = 0; dy < 2 && y + dy < height; ++dy) {
                    for (int dx = 0; dx < 2 && x + dx < width; ++dx) {
                        const glm::u8vec4 pixel = frame.At(x + dx, y + dy);
                        r += pixel.r;
                        g += pixel.g;
                        b += pixel.b;
                        ++count;
                    }
                }
                r /= count;
                g /= count;
                b /= count;
                const size_t at = static_cast<size_t>(y / 2) * (codedWidth / 2) + x / 2;
                // The weights of each row add up to 0, so any grey lands on 128. Pure red gives 90
                // here and 240 in the red plane.
                blue[at] = Byte(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
                red[at] = Byte(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
            }
        }
        th_ycbcr_buffer planes;
        planes[0] = {codedWidth, codedHeight, codedWidth, luma.data()};
        planes[1] = {codedWidth / 2, codedHeight / 2, codedWidth / 2, blue.data()};
        planes[2] = {codedWidth / 2, codedHeight / 2, codedWidth / 2, red.data()};
        if (th_encode_ycbcr_in(encoder, planes) != 0) {
            // Encoder and stream are plain C objects that no destructor frees, so they must be
            // released by hand before the throw.
            th_encode_free(encoder);
            ogg_stream_clear(&stream);
            throw BakeError("the video encoder refused a picture");
        }
        const bool last = index + 1 == frames.size();
        // The flag marks the final packet as the end of the stream and therefore has to come with
        // the last picture.
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            WritePages(stream, out, false);
        }
    }
    // Forces out the packets that did not fill a page, the final one among them.
    WritePages(stream, out, true);
    th_encode_free(encoder);
    ogg_stream_clear(&stream);
    return out;
}

}  // namespace

std::string BuildVideo(const SourceFile& file, SourceReader& reader) {
    // Reads only the root's head, for the timing; DrawFrames reads the file again for the drawing
    // itself.
    static const std::regex kRoot(R"re(<svg(\s[^>]*)>)re");
    const std::string text = reader.Read(file.path);
    std::smatch root;
    if (!std::regex_search(text, root, kRoot)) throw BakeError("holds no <svg> element");
    const Attributes attributes = ParseAttributes(root[1]);
    const std::vector<float> frames = Numbers(attributes, "frames", 1);
    const std::vector<float> fps = Numbers(attributes, "fps", 1);
    if (frames.empty() || fps.empty()) throw BakeError("the <svg> needs frames and fps");
    // Fractions are cut off before the range checks, so 0.5 counts as 0 and is refused.
    const int count = static_cast<int>(frames.front());
    const int rate = static_cast<int>(fps.front());
    if (count < 1 || count > kMaxFrames) throw BakeError(fmt::format("frames must be from 1 to {}", kMaxFrames));
    if (rate < 1 || rate > 60) throw BakeError("fps must be from 1 to 60");
    const float length = static_cast<float>(count) / static_cast<float>(rate);
    const std::vector<Image> pictures = DrawFrames(file, reader, count, [&](const std::string& body, int index) {
        // Frame 0 is at 0 seconds, and the last is one frame short of `length`: 50 frames at 25 a
        // second make 2 seconds, with the last picture at 1.96. A motion over the whole clip thus
        // stops just before its end value.
        return BodyAt(body, static_cast<float>(index) / static_cast<float>(rate), length);
    });
    return EncodeTheora(pictures, rate);
}

}  // namespace Brantel::Bake
