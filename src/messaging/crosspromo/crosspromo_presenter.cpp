/*
 * Runs one showing of a campaign. Begin stores the popup data and makes a fresh impression, Show
 * takes the renderer, listens to it and fills the layers, and then the renderer is initialized and
 * the impression reported. From there the renderer's signals go out through the presenter's own
 * events, which also switch the loading spinner off and on. The impression is the state that ties
 * the steps together: it is embedded in the store link, given the play times, and reported again
 * at the click and at the close.
 */
#include "messaging/crosspromo/crosspromo_presenter.h"

#include <algorithm>

#include "messaging/crosspromo/creative_image_loader.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_receivers.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/image_data.h"
#include "messaging/crosspromo/video_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/device/external_links.h"
#include "platform/scene/scene_object.h"
#include "platform/video/video_player.h"

namespace Brantel::CrossPromo {

DESCRIBE(StringReceiver) {}
DESCRIBE(RewardsReceiver) {}

DESCRIBE(CrossPromoPresenter) {
    FIELD(_titleTextLayer, OptionalReference());
    FIELD(_descriptionTextLayer, OptionalReference());
    FIELD(_bottomTextLayer, OptionalReference());
    FIELD(_actionButtonTextLayer, OptionalReference());
    FIELD(_rewardsLayer, OptionalReference());
    FIELD(_errorLayer, OptionalReference());
}

void CrossPromoPresenter::Present(Log logger, Shared<Campaign> campaign) {
    // The creative's kind is checked before anything of the showing changes, so a cast error leaves it as it was.
    CrossPromoData popupData = campaign->GetCrossPromoData();
    if (campaign->IsImageCreative()) {
        Shared<RendererData<Loaders::ImageLoader>> data = campaign->GetImageRenderData();
        Present<Loaders::ImageLoader>(std::move(logger), std::move(data), std::move(popupData),
                                      &CrossPromoManager::Instance());
    } else {
        // Whatever is not an image is taken as a video; there is no third case.
        Shared<RendererData<VideoPlayer>> data = campaign->GetVideoRenderData();
        Present<VideoPlayer>(std::move(logger), std::move(data), std::move(popupData), &CrossPromoManager::Instance());
    }
}

template <class T>
void CrossPromoPresenter::Present(Log logger, Shared<RendererData<T>> rendererData,
                                  std::optional<CrossPromoData> popupData, CrossPromoManager* manager) {
    Begin(std::move(logger), std::move(popupData), manager);
    const Ref<XpRenderer<T>> renderer = GetObject().GetComponentInChildren<XpRenderer<T>>(Inactive::Include);
    const RendererData<T>& data = *rendererData;
    // Show goes before Initialize, so a signal raised while the renderer starts already finds its
    // listeners. It also needs the type of the data, which is read before rendererData is moved
    // away.
    Show(renderer, typeid(data));
    renderer->Initialize(std::move(rendererData));
    // Reached only if nothing above threw, so a failed showing reports no impression.
    Report();
}

// The template's body is in this source file, so other files can link only against these two
// players.
template void CrossPromoPresenter::Present<Loaders::ImageLoader>(Log, Shared<RendererData<Loaders::ImageLoader>>,
                                                                 std::optional<CrossPromoData>, CrossPromoManager*);
template void CrossPromoPresenter::Present<VideoPlayer>(Log, Shared<RendererData<VideoPlayer>>,
                                                        std::optional<CrossPromoData>, CrossPromoManager*);

void CrossPromoPresenter::Begin(Log logger, std::optional<CrossPromoData> popupData, CrossPromoManager* manager) {
    _logger = std::move(logger);
    _currentPopupData = std::move(popupData);
    _manager = manager;
    // Built after _currentPopupData is stored, since it is given a pointer into that copy.
    _currentImpression = Impression(_currentPopupData ? &_currentPopupData->Impression : nullptr);
    // The cached link carries the former impression; if kept, it would tie this showing's click to
    // that one.
    _currentImpressionDeepLinkUrl.clear();
    if (_currentRenderer) _currentRenderer->Reset();
}

void CrossPromoPresenter::Show(Ref<XPRendererBase> renderer, const std::type_info& dataType) {
    // Stored before the test, so after a failed showing no renderer is current and the play calls
    // do nothing.
    _currentRenderer = renderer;
    if (!renderer) {
        throw RenderNotFoundException(
            Format("Could not find a renderer for this data type: {0}", FullTypeName(dataType)));
    }
    Subscribe();
    FillLayers();
}

void CrossPromoPresenter::Report() {
    if (_manager) _manager->OnCrossPromoImpression(*_currentImpression, {});
}

// A missing text and missing popup data both become an empty string, which is handed on too, so
// that a layer need not keep a former showing's text.
void CrossPromoPresenter::FillLayers() {
    const auto text = [this](const std::optional<std::string> CrossPromoData::* member) {
        return _currentPopupData ? ((*_currentPopupData).*member).value_or("") : std::string();
    };
    const std::pair<const Ref<StringReceiver>&, std::string> layers[] = {
        {_titleTextLayer, text(&CrossPromoData::TitleText)},
        {_descriptionTextLayer, text(&CrossPromoData::DescriptionText)},
        {_bottomTextLayer, text(&CrossPromoData::BottomText)},
        {_actionButtonTextLayer, text(&CrossPromoData::ActionButtonText)}};
    for (const auto& [layer, value] : layers) {
        if (layer) layer->InitWith(*this, value);
    }
    if (_rewardsLayer) {
        const bool hasRewards = _currentPopupData && _currentPopupData->Rewards;
        // The pointer leads to data held by _currentPopupData, so it is good only until the next
        // Begin replaces that.
        _rewardsLayer->InitWith(*this, hasRewards ? &*_currentPopupData->Rewards : nullptr);
    }
}

void CrossPromoPresenter::Subscribe() {
    // A second showing on the same renderer would otherwise hear each of its signals twice.
    if (std::ranges::find(_subscribed, _currentRenderer) != _subscribed.end()) return;
    _subscribed.push_back(_currentRenderer);
    // SupportsPlaying tells listeners what to wait for: LoadingHelper hides at once on false, and
    // on true waits for the playing signal.
    _currentRenderer->OnLoaded.Add(this, [this] {
        if (_currentRenderer) OnXPromoLoaded(_currentRenderer->SupportsPlaying());
    });
    _currentRenderer->OnPlaying.Add(this, [this](bool playing) {
        if (_manager) _manager->OnXPRendererPlaying(playing);
        OnXPromoPlaying(playing);
    });
    _currentRenderer->OnError.Add(this, [this](const std::string& message) {
        if (_errorLayer) _errorLayer->InitWith(*this, message);
        OnRendererError(message);
    });
    _currentRenderer->OnReachedPlayEnd.Add(this, [this] { OnReachedPlayEnd(); });
}

void CrossPromoPresenter::Unsubscribe() {
    // The list is emptied first, so the next showing subscribes afresh; a renderer destroyed in
    // the meantime is skipped.
    for (const Ref<XPRendererBase>& renderer : std::exchange(_subscribed, {})) {
        if (!renderer) continue;
        renderer->OnLoaded.RemoveAll(this);
        renderer->OnPlaying.RemoveAll(this);
        renderer->OnError.RemoveAll(this);
        renderer->OnReachedPlayEnd.RemoveAll(this);
    }
}

void CrossPromoPresenter::TryPlayRenderer() {
    if (_currentRenderer) _currentRenderer->Play();
}

void CrossPromoPresenter::TryPauseRenderer() {
    if (_currentRenderer) _currentRenderer->Pause();
}

void CrossPromoPresenter::MuteRenderer(bool muted) {
    if (_currentRenderer) _currentRenderer->SetRendererMuted(muted);
}

bool CrossPromoPresenter::IsCurrentRenderPlaying() const {
    return _currentRenderer && _currentRenderer->IsPlaying();
}

// Built on first use and kept for the rest of the showing, so the link opened at the click equals
// one handed out earlier. Without a manager it is the plain StoreURL.
std::string CrossPromoPresenter::GetImpressionDeepLinkUrl() {
    if (!_currentImpressionDeepLinkUrl.empty()) return _currentImpressionDeepLinkUrl;
    std::string url = _currentPopupData ? _currentPopupData->StoreURL : std::string();
    if (_manager) url = _manager->EmbedImpressionInUrl(url, _currentImpression ? &*_currentImpression : nullptr);
    return _currentImpressionDeepLinkUrl = url;
}

// Takes a snapshot, so it has to run before each report that should carry the times; the close
// overwrites what the click stored.
void CrossPromoPresenter::CopyPlayTimes() {
    if (!_currentRenderer || !_currentImpression) return;
    _currentImpression->VideoLength = _currentRenderer->XpRendererTimeHelper().VideoLength;
    _currentImpression->WatchedTime = _currentRenderer->XpRendererTimeHelper().WatchedTime();
}

void CrossPromoPresenter::OnActionButtonClicked() {
    // Without a store address there is nothing to open, and no click is reported either.
    if (!_currentPopupData || _currentPopupData->StoreURL.empty()) return;
    const std::string url = GetImpressionDeepLinkUrl();
    CopyPlayTimes();
    if (_manager && _currentImpression) _manager->OnCrossPromoClick(*_currentImpression);
    _logger.Info("OpenURl " + url);
    // The opener takes only web and store addresses, and hands the address on as one argument.
    ExternalLinks::Open(url);
}

void CrossPromoPresenter::OnDisabled() {
    if (_currentRenderer) {
        // Unsubscribing comes before Reset, so the stop signal of a video that was still playing
        // is not passed on during the close.
        Unsubscribe();
        _currentRenderer->Reset();
    }
    if (_currentImpression) {
        CopyPlayTimes();
        if (_manager) _manager->OnCrossPromoClosed(*_currentImpression);
    }
    // Cleared only now, because CopyPlayTimes returns early without a renderer.
    _currentRenderer = nullptr;
    OnXPromoClosed();
}

DESCRIBE(LoadingHelper) {
    FIELD(_presenter);
}

// A creative that does not play hides the spinner once loaded; a video keeps it until it plays.
// With auto-play the playing signal comes first and hides it, and the loaded signal that follows
// changes nothing. A pause does not bring it back; the close does, ready for the next showing.
void LoadingHelper::OnCreated() {
    _presenter->OnXPromoLoaded.Add(this, [this](bool plays) {
        if (!plays) GetObject().SetActive(false);
    });
    _presenter->OnXPromoPlaying.Add(this, [this](bool playing) {
        if (playing) GetObject().SetActive(false);
    });
    _presenter->OnXPromoClosed.Add(this, [this] { GetObject().SetActive(true); });
}

void LoadingHelper::OnDestroyed() {
    // The presenter may have been destroyed first.
    if (!_presenter) return;
    _presenter->OnXPromoLoaded.RemoveAll(this);
    _presenter->OnXPromoPlaying.RemoveAll(this);
    _presenter->OnXPromoClosed.RemoveAll(this);
}

}  // namespace Brantel::CrossPromo
