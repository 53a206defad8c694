#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "libs/core/logging/log.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/impression.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel::CrossPromo {

class CrossPromoManager;
class RewardsReceiver;
class StringReceiver;
class XPRendererBase;
template <class T>
class RendererData;

class RenderNotFoundException : public Exception {
public:
    using Exception::Exception;
};

/// Shows one campaign's creative in the renderer of its kind below it, hands its optional text layers their texts,
/// reports the impression, opens the store link with the impression in it when the action is pressed, and reports the
/// close when its object is switched off. One showing runs from `Present` to that switch.
class CrossPromoPresenter final : public Component {
public:
    /// Throws `InvalidCastException` when the creative's file contradicts its kind, `MissingMediaException` for a
    /// packaged file that is missing and `RenderNotFoundException` without a renderer of the kind; none reports an
    /// impression, and the first two leave the showing before as it was.
    void Present(Log logger, Shared<Campaign> campaign);
    /// The same for media already described: `T` is the renderer's player. A null manager reports nothing.
    template <class T>
    void Present(Log logger, Shared<RendererData<T>> rendererData, std::optional<CrossPromoData> popupData,
                 CrossPromoManager* manager);

    void OnActionButtonClicked();
    void TryPlayRenderer();
    void TryPauseRenderer();
    void MuteRenderer(bool muted);
    bool IsCurrentRenderPlaying() const;
    std::string GetImpressionDeepLinkUrl();
    const std::optional<Impression>& CurrentImpression() const { return _currentImpression; }

    Event<bool> OnXPromoLoaded;
    Event<bool> OnXPromoPlaying;
    Event<> OnXPromoClosed;
    Event<std::string> OnRendererError;
    Event<> OnReachedPlayEnd;

protected:
    void OnDisabled() override;

private:
    DESCRIBED(CrossPromoPresenter);

    void Begin(Log logger, std::optional<CrossPromoData> popupData, CrossPromoManager* manager);
    /// After `Begin`: throws `RenderNotFoundException` for a null renderer, else subscribes and fills the layers.
    void Show(Ref<XPRendererBase> renderer, const std::type_info& dataType);
    void Report();
    void Subscribe();
    void Unsubscribe();
    void CopyPlayTimes();
    void FillLayers();

    Ref<StringReceiver> _titleTextLayer;
    Ref<StringReceiver> _descriptionTextLayer;
    Ref<StringReceiver> _bottomTextLayer;
    Ref<StringReceiver> _actionButtonTextLayer;
    Ref<RewardsReceiver> _rewardsLayer;
    Ref<StringReceiver> _errorLayer;

    Log _logger;
    Ref<XPRendererBase> _currentRenderer;
    /// Every renderer that this showing listens to; a second `Present` keeps the first one's listeners.
    std::vector<Ref<XPRendererBase>> _subscribed;
    std::optional<CrossPromoData> _currentPopupData;
    CrossPromoManager* _manager = nullptr;
    std::optional<Impression> _currentImpression;
    std::string _currentImpressionDeepLinkUrl;
};

/// A spinner that shows while its presenter's creative loads.
class LoadingHelper final : public Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(LoadingHelper);

    Ref<CrossPromoPresenter> _presenter;
};

}  // namespace Brantel::CrossPromo
