/*
 * Decodes a video picture by picture and copies the pictures into a texture. Prepare only drops
 * the decoder and sets a flag; the next OnUpdate builds a new decoder, and the presence of
 * _decoder is what the other methods take for being prepared. While playing, OnUpdate turns
 * unscaled time into a picture number, decodes up to it and calls Show. Changing the clip or the
 * url drops the decoder, so Prepare has to be called again before anything plays.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/files.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_decoder.h"

namespace Brantel {

DESCRIBE_ENUM(VideoSource, Clip, Url);

DESCRIBE(VideoPlayer) {
    FIELD(_source, "source");
    FIELD(_clip, "clip");
    FIELD(_url, "url");
    FIELD(_isLooping, "isLooping");
}

// Defined here, where VideoDecoder is a complete type, which the unique_ptr needs in order to
// delete it; the header only declares the class.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Shared<VideoClip> clip) {
    _clip = std::move(clip);
    _decoder.reset();
}

void VideoPlayer::SetUrl(std::string url) {
    _url = std::move(url);
    _decoder.reset();
}

void VideoPlayer::Prepare() {
    _decoder.reset();
    _isPreparing = true;
}

void VideoPlayer::FinishPreparing() {
    // Cleared first, so that a listener below that calls Prepare again leaves the flag set for the
    // next update.
    _isPreparing = false;
    std::string failure;
    try {
        std::shared_ptr<const std::string> bytes;
        if (_source == VideoSource::Clip) {
            if (!_clip) throw InvalidOperationException("The video player has no clip.");
            bytes = _clip->Bytes();
        } else {
            constexpr std::string_view kFileScheme = "file://";
            const std::string path = _url.starts_with(kFileScheme) ? _url.substr(kFileScheme.size()) : _url;
            bytes = std::make_shared<const std::string>(Files::Read(path));
        }
        _decoder = std::make_unique<VideoDecoder>(std::move(bytes));
    } catch (const std::exception& error) {
        Diagnostics::Warning(std::string("The video cannot be played: ") + error.what());
        _decoder.reset();
        failure = error.what();
    }
    // Raised outside the try block, so that what a listener throws is not taken for a failure to
    // read the video.
    if (!failure.empty()) ErrorReceived.Invoke(failure);
    if (_decoder) {
        // The player's own texture is kept while the size stays the same, so whoever holds it also
        // sees the next video of that size.
        if (!_targetTexture && (!_ownTexture || _ownTexture->Width() != _decoder->Width() ||
                                _ownTexture->Height() != _decoder->Height())) {
            _ownTexture = MakeShared<Texture>(_decoder->Width(), _decoder->Height());
        }
        _playedSeconds = 0;
        Show();
    }
    PrepareCompleted.Invoke();
    // Read after the event, so that a listener that calls Pause still cancels a remembered Play. A
    // failed preparation forgets it too.
    if (_decoder && _playOnPrepared) _isPlaying = true;
    _playOnPrepared = false;
}

double VideoPlayer::LengthSeconds() const {
    // 300 pictures at 25 a second give 12 seconds.
    return _decoder ? static_cast<double>(_decoder->FrameCount()) / _decoder->FramesPerSecond() : 0;
}

void VideoPlayer::Play() {
    if (!_decoder) {
        _playOnPrepared = true;
        return;
    }
    // Played again after the end, it starts over.
    if (_atEnd) SetFrame(0);
    _isPlaying = true;
}

void VideoPlayer::Pause() {
    _playOnPrepared = false;
    _isPlaying = false;
}

void VideoPlayer::Stop() {
    Pause();
    SetFrame(0);
}

int64_t VideoPlayer::Frame() const {
    // The index runs one ahead of the picture shown: 5 means picture 4. The clamp keeps an index
    // of 0 from giving -1.
    return _decoder ? std::max<int64_t>(0, _decoder->FrameIndex() - 1) : 0;
}

void VideoPlayer::SetFrame(int64_t frame) {
    // Another frame throws even without a decoder, while 0 then does nothing, so Stop can be
    // called before the player is prepared.
    if (frame != 0) throw InvalidOperationException("A video player only goes back to its first picture.");
    if (!_decoder) return;
    _decoder->Rewind();
    _playedSeconds = 0;
    _atEnd = false;
    Show();
}

Shared<Texture> VideoPlayer::VideoTexture() const {
    if (!_decoder) return nullptr;
    return _targetTexture ? _targetTexture : _ownTexture;
}

int VideoPlayer::Width() const {
    return _decoder ? _decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return _decoder ? _decoder->Height() : 0;
}

void VideoPlayer::OnUpdate() {
    if (_isPreparing) FinishPreparing();
    if (!_isPlaying || !_decoder) return;
    _playedSeconds += FrameTime::UnscaledDelta();
    // The picture due now; those in between are decoded and dropped, since each depends on the one before.
    const auto due = static_cast<int64_t>(std::floor(_playedSeconds * _decoder->FramesPerSecond())) + 1;
    // At 25 pictures a second, 0.1 played seconds make floor(2.5) + 1 = 3 pictures due. If three
    // are decoded already, the loop does not run and the texture is left alone.
    bool changed = false;
    while (_decoder->FrameIndex() < due) {
        if (!_decoder->DecodeNext()) {
            if (changed) Show();
            LoopPointReached.Invoke();
            // Tested again because a listener may have changed the source or called Prepare, which
            // drops the decoder.
            if (_isLooping && _decoder) {
                // This sets the played time to 0, so time that ran past the end is not carried
                // into the next round.
                SetFrame(0);
            } else {
                _isPlaying = false;
                _atEnd = true;
            }
            return;
        }
        changed = true;
    }
    if (changed) Show();
}

void VideoPlayer::Show() {
    const Shared<Texture> texture = VideoTexture();
    if (!texture || !_decoder) return;
    const std::span<const std::uint8_t> pixels = _decoder->Pixels();
    const int width = _decoder->Width();
    const int height = _decoder->Height();
    if (texture->Width() == width && texture->Height() == height) {
        texture->SetPixels(0, 0, width, height, pixels);
        return;
    }
    // Another size: the nearest pixel of the picture for each of the texture's, into a buffer kept between pictures.
    std::vector<std::uint8_t>& scaled = _scaled;
    // Four bytes for each pixel, as in the copy below.
    scaled.resize(static_cast<size_t>(texture->Width()) * texture->Height() * 4);
    for (int y = 0; y < texture->Height(); ++y) {
        // Rounding down keeps the row inside the picture: from 720 rows to 360, row 359 reads 359
        // * 720 / 360 = 718.
        const int sourceY = y * height / texture->Height();
        for (int x = 0; x < texture->Width(); ++x) {
            const int sourceX = x * width / texture->Width();
            std::copy_n(pixels.data() + (static_cast<size_t>(sourceY) * width + sourceX) * 4, 4,
                        scaled.data() + (static_cast<size_t>(y) * texture->Width() + x) * 4);
        }
    }
    texture->SetPixels(0, 0, texture->Width(), texture->Height(), scaled);
}

}  // namespace Brantel
