#include "meta/shop/video/generic_video_player_slice.h"

#include "meta/shop/video/video_play_button.h"
#include "meta/shop/video/video_player_data.h"
#include "meta/shop/video/video_player_widget.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(GenericVideoPlayerSlice) {
    FIELD(_playButton);
    FIELD(_closeButton);
    FIELD(_renderer);
}

void GenericVideoPlayerSlice::OnPrepare() {
    Slice::OnPrepare();
    _info = FindStateInfo<GenericVideoPlayerStateInfo>();
    if (_info) {
        _renderer->Initialize(_info->VideoData);
        _playButton->InitializeAddressables(_info->VideoPreviewImage, true);
    }
    _closeButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, &GenericVideoPlayerSlice::NavigationManagerGoBack);
}

void GenericVideoPlayerSlice::NavigationManagerGoBack() {
    NavigationManager::Instance().GoBack();
}

void GenericVideoPlayerSlice::PrepareHide() {
    _closeButton->OnClick.RemoveAll(this);
    _renderer->StopVideo();
    Slice::PrepareHide();
}

}  // namespace Brantel::Vovezur
