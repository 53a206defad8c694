#pragma once

#include <optional>
#include <string>

#include "ads/data/ad_records.h"
#include "libs/core/logging/log.h"
#include "platform/base/cancellation.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// Drives the ad library's one banner for the placements manager: loads a banner unless the same one is loaded
/// already, shows it once and hides or destroys it. A failed load gives no banner and a line in the log, never an
/// exception. Main thread only.
class AdPlacementsBannersController {
public:
    explicit AdPlacementsBannersController(Log logger) : _logger(std::move(logger)) {}

    static bool IsBannerEquals(const std::string& placementId, const Ads::BannerSize& size,
                               Ads::BannerPosition position, const std::optional<Ads::BannerData>& data);
    bool IsLoaded(const std::string& placementId, const Ads::BannerSize& size, Ads::BannerPosition position) const;

    /// As the other `Load`, but throws `OperationCanceledException` once its load is over if `token` was cancelled
    /// meanwhile: the library's load itself cannot be stopped.
    Task<std::optional<Ads::BannerData>> Load(std::string placementId, Ads::BannerSize size,
                                              Ads::BannerPosition position, CancellationToken token);
    /// The loaded banner if it is that one, else a new load; none when the library is not ready or the load fails.
    Task<std::optional<Ads::BannerData>> Load(std::string placementId, Ads::BannerSize size,
                                              Ads::BannerPosition position);

    /// Shows the loaded banner unless this controller shows it already; the ids only go to analytics.
    void Show(const std::string& placementId, const std::string& screenName);
    void Hide();
    void DestroyBanner();
    bool IsShowing() const { return _isShowing; }

private:
    Log _logger;
    bool _isShowing = false;
};

}  // namespace Brantel::Vovezur
