#pragma once

#include <optional>
#include <string>

#include "libs/core/logging/log.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/impression.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel::CrossPromo {

class CrossPromoManager;
class XPRendererBase;

class RenderNotFoundException : public Exception {
public:
    using Exception::Exception;
};

/// Shows one campaign's creative in the renderer of its kind below it, reports the impression, opens the store link
/// with the impression in it when the action is pressed, and reports the close when its object is switched off.
class CrossPromoPresenter final : public Component {
public:
    /// Throws `InvalidCastException` when the creative's file contradicts its kind, `MissingMediaException` for a
    /// packaged file that is missing and `RenderNotFoundException` without a renderer of the kind; none reports an
    /// impression.
    void Present(Log logger, Shared<Campaign> campaign);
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

    template <class Renderer, class Data>
    void PresentWith(Data data);
    void Subscribe();
    void Unsubscribe();
    void CopyPlayTimes();

    Log _logger;
    Ref<XPRendererBase> _currentRenderer;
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
