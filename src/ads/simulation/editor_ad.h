#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/configuration/ad_configuration.h"
#include "ads/data/ad_records.h"
#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/task.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Ads {

/// What a simulated ad does after a watch that failed: close at once, or wait for the player.
enum class WatchFailureType { ForceClose = 0, ManualClose = 1 };

enum class AdAvailability { Always = 0, Never = 1, Sometimes = 2 };

/// A stand-alone imitation of an ad for running without any network: a coloured panel over the game for a set time,
/// with a countdown, a random failure and closing by the left Ctrl key. Nothing of the device configuration makes one.
class EditorAd : public Object {
public:
    static constexpr const char* kCanvasName = "DUMMY_CANVAS";
    static constexpr const char* kPanelName = "DUMMY_PANEL";
    static constexpr const char* kTimerLabelName = "Timer Label";
    static constexpr const char* kCenterLabelName = "Center Label";

    EditorAd(float duration, float failureRate, float adOpenDelay, float adCloseDelay, WatchFailureType failureType,
             Color backgroundColor, std::string name, int canvasSortOrder);
    ~EditorAd() override;

    /// Runs over frames: waits for the open delay, shows the panel, counts down, rolls the failure and waits for the
    /// player to close it.
    Task<> Show();
    /// Takes the panel away at once and reports the close after the close delay; before the panel shows, it keeps it
    /// from showing and reports nothing.
    Task<> CloseAd();
    /// The left Ctrl key went down this frame.
    static bool CloseButtonHit();
    bool IsShowing() const { return static_cast<bool>(_canvas); }
    const Ref<TextLabel>& TimerLabel() const { return _timerLabel; }

    Event<> OnShow;
    Event<> OnClosed;
    Event<> OnSuccess;

protected:
    /// Fills the screen; a banner takes a strip of it.
    virtual void PlacePanel(RectTransform& rect);
    virtual void ShowAdSuccess();
    virtual void ShowAdFailure();

    const std::string& Name() const { return _name; }

private:
    void BuildPanel();
    bool RollFailure() const;

    float _adOpenDelay;
    float _adCloseDelay;
    Color _backgroundColor;
    float _duration;
    float _failureRate;
    WatchFailureType _failureType;
    int _canvasSortOrder;
    std::string _name;
    Ref<SceneObject> _canvas;
    bool _shouldClose = false;
    Ref<TextLabel> _timerLabel;
};

/// A banner strip at the top or bottom of the screen, which stays until it is closed.
class EditorBannerAd final : public EditorAd {
public:
    EditorBannerAd(float failureRate, float adOpenDelay, Color backgroundColor, std::string name, int canvasSortOrder,
                   BannerSize size, BannerPosition position);

protected:
    /// Throws `InvalidOperationException` for a position that is neither top nor bottom.
    void PlacePanel(RectTransform& rect) override;
    void ShowAdSuccess() override {}

private:
    BannerSize _bannerSize;
    BannerPosition _bannerPosition;
};

/// A simulated ad of either kind around its panel: the panel shows on request, and its showing and closing go to the
/// kind's own hooks (`shown`, `closed`) and then to the callbacks given.
template <class Base>
class EditorAdObject : public Base {
public:
    void Dispose() override {}
    EditorAd& Panel() { return *_ad; }

protected:
    template <class Listener>
    EditorAdObject(Log logger, Ref<Listener> listener, std::string placementName, std::unique_ptr<EditorAd> ad,
                   void (Base::*shown)(), void (Base::*closed)(), std::function<void()> onAdShown,
                   std::function<void()> onAdClosed)
        : Base(std::move(logger), std::move(placementName), std::move(listener)),
          _ad(std::move(ad)),
          _onAdShown(std::move(onAdShown)),
          _onAdClosed(std::move(onAdClosed)) {
        _ad->OnShow.Add(_ad.get(), [this, shown] {
            (this->*shown)();
            if (_onAdShown) _onAdShown();
        });
        _ad->OnClosed.Add(_ad.get(), [this, closed] {
            (this->*closed)();
            if (_onAdClosed) _onAdClosed();
        });
    }

    void PresentAd() override { _ad->Show(); }

    std::unique_ptr<EditorAd> _ad;

private:
    std::function<void()> _onAdShown;
    std::function<void()> _onAdClosed;
};

/// A simulated ad's request, which takes its time-out from its configuration.
template <class Settings>
class EditorAdRequest final : public AdRequest {
public:
    EditorAdRequest(std::string placementName, AdResponseCallback callback,
                    std::optional<CancellationTokenSource> tokenSource, RequestType type, int retries,
                    Settings configuration)
        : AdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), retries,
                    configuration.RequestTimeout, type),
          Configuration(std::move(configuration)) {}

    std::function<void()> OnLoadTriggered;
    Settings Configuration;
};

}  // namespace Brantel::Ads
