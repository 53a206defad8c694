#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class AspectFitter;
class RawImage;
class Texture;
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;
class VideoPlayerData;

/// A video in the interface: it plays its source into a texture of its own (made once, kept and reused), shows it in a
/// raw image at the video's shape, silences the game's sound while it plays, and pauses while the app is away.
class VideoPlayerWidget : public Component {
public:
    /// Drops the last source and prepares the new one.
    void Initialize(Shared<VideoPlayerData> data);
    /// Only once prepared.
    void PlayVideo();
    void PauseVideo();
    void StopVideo();
    /// Whether the video's own sound is off. Unless overridden it follows the player's settings: off only when both
    /// the sound and the music are. Our clips carry pictures alone, so this is what a clip with a sound track follows.
    bool IsMuted() const;
    /// Replaces the settings' answer for this widget, whatever they become.
    void OverrideIsMuted(bool forceMuted) { _forcedMute = forceMuted; }

    bool IsPrepared() const;
    bool IsPlaying() const;
    /// The picture shown; 0 before the first and after a rewind.
    int64_t Frame() const;
    void Rewind();

    Event<> OnVideoClick;
    Event<> OnVideoPrepared;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(VideoPlayerWidget);

    void OnPlayerReady();
    void OnPrepareCompleted();
    void OnFocusChanged(bool focused);
    void SetMuted(bool muted);

    Ref<VideoPlayer> _videoPlayer;
    Ref<RawImage> _videoRawImage;
    Ref<SimpleButton> _videoButton;
    Ref<AspectFitter> _aspectFitter;
    int _renderTextureSize = 256;
    bool _autoPlay = false;
    Shared<Texture> _loadedRenderTexture;
    Shared<VideoPlayerData> _currentData;
    bool _muted = false;
    std::optional<bool> _forcedMute;
};

}  // namespace Brantel::Vovezur
