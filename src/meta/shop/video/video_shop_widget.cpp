/*
 * Fills a shop card with its headline, sets up its video a single time, and on demand opens the
 * same clip and preview in a full-screen popup. The renderer's OnPlaying event feeds
 * MuteGameForVideo, and OnDestroyed makes that call itself for a card that goes while playing.
 * Cleaning up the card only pauses the video, so the setup survives for the next refresh.
 */
#include "meta/shop/video/video_shop_widget.h"

#include "core/localization/localized_texts.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/video_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/video/generic_video_player_slice.h"
#include "meta/shop/video/video_play_button.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(VideoShopWidget) {
    FIELD(_video);
    FIELD(_playButton);
    FIELD(_headlineText, OptionalReference());
    FIELD(_clip, AssetKeyField());
    FIELD(_preview, AssetKeyField());
    METHOD(OpenFullScreen);
}

void VideoShopWidget::RefreshWidget() {
    if (_headlineText && _shopWidgetData) {
        const std::string& text = _shopWidgetData->Text;
        _headlineText->GetObject().SetActive(!text.empty());
        // The lambda holds its own copy of the text, so translating again later does not depend on
        // the widget data.
        if (!text.empty()) _headlineText->SetText([text] { return Translate(text); });
    }
    // The clip loads once for the card's life; a rebuild after scrolling shows it again from its start.
    if (_initialized) return;
    _initialized = true;
    // Added behind the guard above, so that repeated refreshes do not stack up handlers.
    _video->OnPlaying.Add(this, [](bool playing) { MuteGameForVideo(playing); });
    _video->Initialize(MakeShared<CrossPromo::VideoDataAddressable>(_clip));
    _playButton->InitializeAddressables(_preview, true);
}

void VideoShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_video) _video->Pause();
}

void VideoShopWidget::OpenFullScreen() {
    // Paused first, so that the card does not play on beneath the popup.
    if (_video) _video->Pause();
    auto info = MakeShared<GenericVideoPlayerStateInfo>();
    info->VideoData = MakeShared<CrossPromo::VideoDataAddressable>(_clip);
    info->VideoPreviewImage = _preview;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiVideoPopupView, info);
}

void VideoShopWidget::OnDestroyed() {
    // A card whose video is not playing leaves the mute alone.
    if (_video && _video->IsPlaying()) MuteGameForVideo(false);
    ShopWidget::OnDestroyed();
}

}  // namespace Brantel::Vovezur
