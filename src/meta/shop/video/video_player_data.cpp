/*
 * Puts a clip or an address into a video player and reports back through the callback that
 * PreparePlayer keeps. The clip and URL sources call back before PreparePlayer returns, while the
 * addressable one waits for its loader, so a caller must be ready for both. The callback means
 * that the source is set, not that the player has prepared it.
 */
#include "meta/shop/video/video_player_data.h"

#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"

namespace Brantel::Vovezur {

void VideoPlayerData::PreparePlayer(Ref<VideoPlayer> player, Callback callback) {
    // Kept before the source is set, since two of the sources call back from within the next call.
    _callback = std::move(callback);
    OnPreparePlayer(std::move(player));
}

void VideoPlayerData::OnPlayerPrepared() {
    if (_callback) _callback();
}

void VideoPlayerDataAddressable::OnPreparePlayer(Ref<VideoPlayer> player) {
    _player = player;
    _loader = std::make_unique<AbstractAssetLoader<VideoClip>>(this, /*isReady=*/true);
    _loader->OnRequestSuccess.Add(this, &VideoPlayerDataAddressable::OnClipLoaded);
    _loader->Request(AssetPath);
}

void VideoPlayerDataAddressable::OnClipLoaded(Shared<VideoClip> clip) {
    // A clip that failed to load never reports ready; nor does one whose player went meanwhile.
    if (!clip || !_player) return;
    _player->SetSource(VideoSource::Clip);
    _player->SetClip(std::move(clip));
    OnPlayerPrepared();
}

void VideoPlayerDataAddressable::Destroy() {
    if (_loader) _loader->ClearRequest();
    _loader = nullptr;
    _player = nullptr;
}

void VideoPlayerDataClip::OnPreparePlayer(Ref<VideoPlayer> player) {
    player->SetSource(VideoSource::Clip);
    player->SetClip(Clip);
    OnPlayerPrepared();
}

void VideoPlayerDataUrl::OnPreparePlayer(Ref<VideoPlayer> player) {
    player->SetSource(VideoSource::Url);
    player->SetUrl(Url);
    OnPlayerPrepared();
}

}  // namespace Brantel::Vovezur
