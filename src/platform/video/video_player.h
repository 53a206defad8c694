#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {

class Texture;
class VideoClip;
class VideoDecoder;

enum class VideoSource { Clip, Url };

/// Plays a video clip into a texture, on unscaled time, so that a paused game does not stop it. Set the source, then
/// `Prepare`: `PrepareCompleted` follows in a later frame (also when the source cannot be read, which is logged and
/// raises `ErrorReceived` first, and leaves the player unprepared). `Play` before that is remembered and starts the
/// picture once it is prepared. Pictures land in the target texture, scaled to its size, or in the player's own texture
/// of the video's size. At the end a player that does not loop keeps its last picture; played again, it starts over.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    VideoSource Source() const { return _source; }
    void SetSource(VideoSource source) { _source = source; }
    const Shared<VideoClip>& Clip() const { return _clip; }
    void SetClip(Shared<VideoClip> clip);
    /// A file on this device, as a path or a "file://" address.
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url);
    const Shared<Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Shared<Texture> texture) { _targetTexture = std::move(texture); }
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

    void Prepare();
    bool IsPrepared() const { return _decoder != nullptr; }
    void Play();
    void Pause();
    /// Pauses and goes back to the first picture.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    /// The picture shown: 0 before the first and after a rewind.
    int64_t Frame() const;
    /// Only 0 is supported: back to the start.
    void SetFrame(int64_t frame);
    /// The texture that shows the picture: the target texture, or the player's own. Null until prepared.
    Shared<Texture> VideoTexture() const;
    int Width() const;
    int Height() const;
    /// How long it has played since it was prepared or rewound.
    double PlayedSeconds() const { return _playedSeconds; }
    /// The whole video's length; 0 until prepared.
    double LengthSeconds() const;

    Event<> PrepareCompleted;
    /// The source could not be read, with why; `PrepareCompleted` follows, with the player unprepared.
    Event<std::string> ErrorReceived;
    /// The last picture was shown; a looping player goes on from the start.
    Event<> LoopPointReached;

protected:
    void OnUpdate() override;

private:
    DESCRIBED(VideoPlayer);

    void FinishPreparing();
    void Show();

    VideoSource _source = VideoSource::Clip;
    Shared<VideoClip> _clip;
    std::string _url;
    Shared<Texture> _targetTexture;
    Shared<Texture> _ownTexture;
    bool _isLooping = false;
    bool _playOnPrepared = false;
    bool _isPreparing = false;
    bool _isPlaying = false;
    bool _atEnd = false;
    double _playedSeconds = 0;
    std::unique_ptr<VideoDecoder> _decoder;
    std::vector<std::uint8_t> _scaled;
};

}  // namespace Brantel
