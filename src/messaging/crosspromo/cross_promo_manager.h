#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/core/logging/log.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/cross_promo_constants.h"
#include "messaging/crosspromo/impression.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel {
class IHttpRequester;
}

namespace Brantel::Analytics::Wrapper {
struct AssetLoadedData;
}

namespace Brantel::Auth {
class IAuthIdentityTokenProvider;
}

namespace Brantel {
class Texture;
}  // namespace Brantel

namespace Brantel::CrossPromo {

class ICampaignService;

/// Where the library's events go.
class IAnalyticsLayer {
public:
    virtual ~IAnalyticsLayer() = default;

    virtual void PostXPImpression(const Impression& impression) = 0;
    virtual void PostXPCampaign(const Campaign& campaign) = 0;
    virtual void PostXPClick(const Impression& impression) = 0;
    virtual void PostXPClosed(const Impression& impression) = 0;
    virtual void PostXPComplete(const Impression& impression) = 0;
    virtual void PostAssetDownloaded(const Analytics::Wrapper::AssetLoadedData& data) = 0;
};

/// Sends them as the analytics wrapper's cross-promotion events.
class AnalyticsLayer final : public IAnalyticsLayer {
public:
    static const Shared<AnalyticsLayer>& Default();

    void PostXPImpression(const Impression& impression) override;
    void PostXPCampaign(const Campaign& campaign) override;
    void PostXPClick(const Impression& impression) override;
    void PostXPClosed(const Impression& impression) override;
    void PostXPComplete(const Impression& impression) override;
    void PostAssetDownloaded(const Analytics::Wrapper::AssetLoadedData& data) override;
};

/// The cross-promotion's one front: it updates and hands out campaigns, gives each selection a fresh impression id,
/// reports what the player saw and pressed, builds the attributed link to the advertised game, and recognises such a
/// link when this game is opened through one. `Init` comes first.
///
/// Not `CrossPromotionManager`: that is the game's side, which decides when to update and which campaign each of the
/// game's placements shows, and calls this one for the campaigns, impressions and links.
class CrossPromoManager final : public Object {
public:
    static CrossPromoManager& Instance();

    void Init(Log logger, Shared<IHttpRequester> requester, Shared<IAnalyticsLayer> analytics, bool enableTestMode);
    /// With a service of one's own, for tests.
    void Init(Log logger, Shared<IHttpRequester> requester, std::unique_ptr<ICampaignService> service);

    Task<> UpdateCampaigns(Shared<Auth::IAuthIdentityTokenProvider> authProvider, std::string baseUrl,
                           std::string language, CancellationToken token, MediaCachingPolicy policy);
    /// Null when none fits, and for a campaign of the control group, which is reported but not shown.
    Shared<Campaign> GetActiveCampaign(const std::string& placement, CampaignSelectionPolicy policy);
    void OnCrossPromoCampaign(const Campaign& campaign);
    void OnCrossPromoImpression(const Impression& impression, const std::string& attributionUrl);
    void OnCrossPromoClick(const Impression& impression);
    void OnCrossPromoClosed(const Impression& impression);
    void OnXPRendererPlaying(bool playing);
    std::string EmbedImpressionInUrl(const std::string& url, const Impression* impression) const;
    std::string GetCachedCreativeContentSource(const Campaign& campaign) const;
    void CheckDeepLinkUrl(const std::string& url);
    void PostViewAttribution(std::string url);

    /// Offered to callers of the library; each runs only when set.
    std::function<void(const Impression&)> OnXPImpression;
    std::function<void(const Campaign&)> OnXPCampaign;
    std::function<void(const Impression&)> OnXPClick;
    std::function<void(const Impression&)> OnXPComplete;
    std::function<void()> OnXPromoOpen;
    std::function<void()> OnXPromoClosed;
    std::function<void(bool)> OnXPromoPlaying;
    bool IsXPromoVisible = false;

    /// For tests and the driver.
    ICampaignService* Service() const { return _campaignService.get(); }

private:
    Task<> SendViewAttribution(std::string url);

    Shared<IAnalyticsLayer> _analytics = AnalyticsLayer::Default();
    Log _logger;
    Shared<IHttpRequester> _httpRequester;
    std::unique_ptr<ICampaignService> _campaignService;
    bool _listeningToLinks = false;
};

/// Query strings and the attribution payload of store links.
namespace Utils {

using QueryMap = std::vector<std::pair<std::string, std::string>>;

/// The address without its query, and the query's parameters, each split at its first "=" only and decoded. A link
/// longer than 32 KiB or of more than 64 parameters is taken as one without a query.
std::pair<std::optional<std::string>, std::optional<QueryMap>> GetQueryParameters(
    const std::optional<std::string>& url);
std::string ConstructUrl(const std::string& baseUrl, const std::optional<QueryMap>& parameters);
std::string EmbedDeeplinkData(const std::string& url, const DeepLinkData& data);
std::optional<DeepLinkData> TryGetXPDataFromDeepLinkUrl(const std::string& url);
/// Clears a texture that a video draws into to transparent black, so that the next video does not start on the last
/// picture of the one before. Our render textures hold no depth and are never bound as the active target outside
/// the player's own upload, so there is no previous target to put back.
void ClearOutRenderTexture(Texture& renderTexture);

}  // namespace Utils
}  // namespace Brantel::CrossPromo
