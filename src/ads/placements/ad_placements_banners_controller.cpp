/*
 * Loads, shows, hides and destroys the single banner that the ad library holds. Load reuses a
 * banner that matches in placement, size and position, and turns the library's load errors into an
 * empty result. Show needs a loaded banner and does nothing while `_isShowing` is set; Hide and a
 * fresh load clear that flag. Each operation first checks that the library is initialised and
 * otherwise leaves it alone.
 */
#include "ads/placements/ad_placements_banners_controller.h"

#include "ads/ad_manager.h"
#include "ads/utility/ad_exceptions.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

constexpr const char* kBannerAdUnit = "banner";

Ads::AdManager& Library() {
    return Ads::AdManager::Instance();
}

}  // namespace

// All three parts must match: the same placement and size at another position counts as a
// different banner. No data matches nothing.
bool AdPlacementsBannersController::IsBannerEquals(const std::string& placementId, const Ads::BannerSize& size,
                                                   Ads::BannerPosition position,
                                                   const std::optional<Ads::BannerData>& data) {
    return data && data->Placement == placementId && data->Size == size && data->Position == position;
}

bool AdPlacementsBannersController::IsLoaded(const std::string& placementId, const Ads::BannerSize& size,
                                             Ads::BannerPosition position) const {
    return Library().IsInitialized() && Library().GetLoadedBanner() &&
           IsBannerEquals(placementId, size, position, Library().GetLoadedBanner());
}

Task<std::optional<Ads::BannerData>> AdPlacementsBannersController::Load(std::string placementId, Ads::BannerSize size,
                                                                         Ads::BannerPosition position,
                                                                         CancellationToken token) {
    if (!Library().IsInitialized()) {
        co_await Yield();
        co_return std::nullopt;
    }
    // A matching banner is returned without looking at the token, so a cancelled caller still gets
    // it.
    if (IsBannerEquals(placementId, size, position, Library().GetLoadedBanner())) {
        co_return Library().GetLoadedBanner();
    }
    std::optional<Ads::BannerData> banner = co_await Load(std::move(placementId), std::move(size), position);
    // The token is not passed to the library, so cancelling does not stop a load under way. The
    // caller gets the exception once the load ends, while the banner stays loaded and a later
    // request for it finds it.
    token.ThrowIfCancellationRequested();
    co_return banner;
}

Task<std::optional<Ads::BannerData>> AdPlacementsBannersController::Load(std::string placementId, Ads::BannerSize size,
                                                                         Ads::BannerPosition position) {
    if (!Library().IsInitialized()) {
        co_await Yield();
        co_return std::nullopt;
    }
    if (IsBannerEquals(placementId, size, position, Library().GetLoadedBanner())) {
        co_await Yield();
        co_return Library().GetLoadedBanner();
    }
    try {
        // The arguments are moved away here, so the comparison above has to come first.
        Ads::BannerData banner = co_await Library().LoadBanner(std::move(placementId), std::move(size), position);
        // The library loads a banner hidden, in place of any other: one that showed before is gone, so the next Show
        // must show this one.
        _isShowing = false;
        co_return banner;
    } catch (const Ads::BannerLoadOperationInProgressException&) {
        _logger.Info("BannerLoadOperationInProgress");
    } catch (const Ads::BannerLoadTimeoutException&) {
        _logger.Info("BannerLoadTimeoutException");
    } catch (const Ads::BannerLoadErrorException& exception) {
        _logger.Error(std::string("Banner load failed with error: ") + exception.what());
    } catch (const std::exception& exception) {
        _logger.Error(std::string("Banner Critical load failed with error: ") + exception.what());
    }
    co_return std::nullopt;
}

void AdPlacementsBannersController::Show(const std::string& placementId, const std::string& screenName) {
    // With the flag set, repeated calls neither show the banner again nor post a second served
    // event.
    if (!Library().IsInitialized() || !Library().GetLoadedBanner() || _isShowing) return;
    _isShowing = true;
    Library().ShowBanner();
    Analytics::Wrapper::AnalyticsWrapper::PostAdServedEvent(kBannerAdUnit, placementId, screenName, true, true);
}

void AdPlacementsBannersController::Hide() {
    if (!Library().IsInitialized()) return;
    // Without this reset, the next Show would return early and the banner would stay hidden.
    _isShowing = false;
    Library().HideBanner();
}

void AdPlacementsBannersController::DestroyBanner() {
    if (!Library().IsInitialized()) return;
    // Hiding first clears `_isShowing`, so a banner loaded later can be shown.
    Hide();
    if (Library().GetLoadedBanner()) Library().DestroyBanner();
}

}  // namespace Brantel::Vovezur
