/*
 * Shows one video on the whole screen and mutes the game's sound on request. `OnPrepare` hands the
 * state's video to the renderer and its picture to the play button, then connects the close
 * button. `PrepareHide` disconnects it again.
 */
#include "meta/shop/video/generic_video_player_slice.h"

#include "core/audio/mixer_controller.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/video_data.h"
#include "meta/shop/video/video_play_button.h"
#include "platform/base/describe.h"
#include "platform/video/video_player.h"
#include "presentation/audio/audio_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(GenericVideoPlayerSlice) {
    FIELD(_playButton);
    FIELD(_closeButton);
    FIELD(_renderer);
}

void MuteGameForVideo(bool playing) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // The audio manager may be absent, and then there is nothing to mute.
    if (!audio) return;
    if (playing) {
        audio->MixerController().RequestMute(MuteReason::VideoPlaying);
    } else {
        audio->MixerController().UnregisterMute(MuteReason::VideoPlaying);
    }
}

void GenericVideoPlayerSlice::OnPrepare() {
    Slice::OnPrepare();
    _info = FindStateInfo<GenericVideoPlayerStateInfo>();
    if (_info && _info->VideoData) {
        _renderer->Initialize(_info->VideoData);
        _playButton->InitializeAddressables(_info->VideoPreviewImage, true);
    }
    // Removing first keeps a single handler if the slice is prepared again; two would go back
    // twice for one tap.
    _closeButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, &GenericVideoPlayerSlice::NavigationManagerGoBack);
}

void GenericVideoPlayerSlice::NavigationManagerGoBack() {
    NavigationManager::Instance().GoBack();
}

void GenericVideoPlayerSlice::PrepareHide() {
    // Disconnected before hiding, so a late tap cannot go back a second time.
    _closeButton->OnClick.RemoveAll(this);
    Slice::PrepareHide();
}

}  // namespace Brantel::Vovezur
