#include "messaging/crosspromo/crosspromo_presenter.h"

#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "platform/base/describe.h"
#include "platform/device/external_links.h"
#include "platform/scene/scene_object.h"

namespace Brantel::CrossPromo {

DESCRIBE(CrossPromoPresenter) {}

void CrossPromoPresenter::Present(Log logger, Shared<Campaign> campaign) {
    _logger = std::move(logger);
    _currentPopupData = campaign->GetCrossPromoData();
    _manager = &CrossPromoManager::Instance();
    _currentImpression = Impression(&_currentPopupData->Impression);
    _currentImpressionDeepLinkUrl.clear();
    if (campaign->IsImageCreative()) {
        PresentWith<ImageXpRenderer>(campaign->GetImageRenderData());
    } else {
        PresentWith<VideoXpRenderer>(campaign->GetVideoRenderData());
    }
}

template <class Renderer, class Data>
void CrossPromoPresenter::PresentWith(Data data) {
    if (_currentRenderer) {
        _currentRenderer->Reset();
        Unsubscribe();
    }
    const Ref<Renderer> renderer = GetObject().GetComponentInChildren<Renderer>(Inactive::Include);
    _currentRenderer = renderer;
    if (!renderer) {
        throw RenderNotFoundException(std::string("Could not find a renderer for this data type: ") +
                                      FullTypeName(typeid(Data)));
    }
    Subscribe();
    renderer->Initialize(std::move(data));
    if (_manager) _manager->OnCrossPromoImpression(*_currentImpression, {});
}

void CrossPromoPresenter::Subscribe() {
    _currentRenderer->OnLoaded.Add(this, [this] { OnXPromoLoaded(_currentRenderer->SupportsPlaying()); });
    _currentRenderer->OnPlaying.Add(this, [this](bool playing) {
        if (_manager) _manager->OnXPRendererPlaying(playing);
        OnXPromoPlaying(playing);
    });
    _currentRenderer->OnError.Add(this, [this](const std::string& message) { OnRendererError(message); });
    _currentRenderer->OnReachedPlayEnd.Add(this, [this] { OnReachedPlayEnd(); });
}

void CrossPromoPresenter::Unsubscribe() {
    if (!_currentRenderer) return;
    _currentRenderer->OnLoaded.RemoveAll(this);
    _currentRenderer->OnPlaying.RemoveAll(this);
    _currentRenderer->OnError.RemoveAll(this);
    _currentRenderer->OnReachedPlayEnd.RemoveAll(this);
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

std::string CrossPromoPresenter::GetImpressionDeepLinkUrl() {
    if (!_currentImpressionDeepLinkUrl.empty()) return _currentImpressionDeepLinkUrl;
    std::string url = _currentPopupData ? _currentPopupData->StoreURL : std::string();
    if (_manager) url = _manager->EmbedImpressionInUrl(url, _currentImpression ? &*_currentImpression : nullptr);
    return _currentImpressionDeepLinkUrl = url;
}

void CrossPromoPresenter::CopyPlayTimes() {
    if (!_currentRenderer || !_currentImpression) return;
    _currentImpression->VideoLength = _currentRenderer->TimeHelper().VideoLength;
    _currentImpression->WatchedTime = _currentRenderer->TimeHelper().WatchedTime();
}

void CrossPromoPresenter::OnActionButtonClicked() {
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
        Unsubscribe();
        _currentRenderer->Reset();
    }
    if (_currentImpression) {
        CopyPlayTimes();
        if (_manager) _manager->OnCrossPromoClosed(*_currentImpression);
    }
    _currentRenderer = nullptr;
    OnXPromoClosed();
}

DESCRIBE(LoadingHelper) {
    FIELD(_presenter);
}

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
    if (!_presenter) return;
    _presenter->OnXPromoLoaded.RemoveAll(this);
    _presenter->OnXPromoPlaying.RemoveAll(this);
    _presenter->OnXPromoClosed.RemoveAll(this);
}

}  // namespace Brantel::CrossPromo
