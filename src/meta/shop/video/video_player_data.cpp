#include "meta/shop/video/video_player_data.h"

#include "platform/assets/addressable_content.h"
#include "platform/base/task.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"

namespace Brantel::Vovezur {
namespace {

Task<> LoadClip(std::string key, std::shared_ptr<bool> alive, Ref<VideoPlayer> player, std::function<void()> onLoaded) {
    const Shared<VideoClip> clip = co_await AddressableContent::Load<VideoClip>(std::move(key)).GetTask();
    // A clip that failed to load never reports ready; nor does one whose source or player went meanwhile.
    if (!clip || !*alive || !player) co_return;
    player->SetSource(VideoSource::Clip);
    player->SetClip(clip);
    onLoaded();
}

}  // namespace

void VideoPlayerData::PreparePlayer(Ref<VideoPlayer> player, Callback callback) {
    _callback = std::move(callback);
    OnPreparePlayer(std::move(player));
}

void VideoPlayerData::OnPlayerPrepared() {
    if (_callback) _callback();
}

void VideoPlayerDataAddressable::OnPreparePlayer(Ref<VideoPlayer> player) {
    _player = player;
    if (_alive) *_alive = false;
    _alive = std::make_shared<bool>(true);
    LoadClip(AssetPath, _alive, player, [this] { OnPlayerPrepared(); });
}

void VideoPlayerDataAddressable::Destroy() {
    if (_alive) *_alive = false;
    _alive = nullptr;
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
