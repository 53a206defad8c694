#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/campaign_records.h"
#include "messaging/crosspromo/cross_promo_constants.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel {
class IHttpRequester;
class IStorage;
}  // namespace Brantel

namespace Brantel::Auth {
class IAuthIdentityTokenProvider;
}

namespace Brantel::CrossPromo {

class IAnalyticsLayer;

/// Counts impressions against the caps.
class ICappingService {
public:
    virtual ~ICappingService() = default;

    /// The global cap: a lifetime count of all impressions, which a count of 0 reaches at once.
    virtual bool IsCapped() const = 0;
    /// Neither the campaign's impression cap nor its frequency cap is reached.
    virtual bool CanPresent(const Campaign& campaign) const = 0;
    virtual void OnImpression(const std::string& campaignId) = 0;
    /// Keeps the impressions of these campaigns alone.
    virtual void Prune(const std::set<std::string>& activeCampaignIds) = 0;
};

/// Keeps the impressions in "cross-promo-campaigns.dmp", written whole at once after each change and read when the
/// service is made. A file that cannot be read counts as none.
class CappingServiceWithStorage final : public ICappingService {
public:
    static constexpr auto FileName = "cross-promo-campaigns.dmp";

    CappingServiceWithStorage(Log logger, Shared<IStorage> storage, std::optional<CapConfiguration> configuration);

    bool IsCapped() const override;
    bool CanPresent(const Campaign& campaign) const override;
    void OnImpression(const std::string& campaignId) override;
    void Prune(const std::set<std::string>& activeCampaignIds) override;
    const std::vector<CapImpression>& Impressions() const { return _impressions; }

private:
    /// A cap that the service did not send cannot be judged, and throws.
    bool IsCapped(const std::string& campaignId, const std::optional<CappingData>& cap) const;
    void Save() const;

    Log _logger;
    Shared<IStorage> _storage;
    std::optional<CapConfiguration> _configuration;
    std::vector<CapImpression> _impressions;
};

class ICampaignService {
public:
    virtual ~ICampaignService() = default;

    virtual Task<> UpdateCampaigns(Shared<Auth::IAuthIdentityTokenProvider> authProvider, std::string baseUrl,
                                   std::string language, std::vector<std::pair<std::string, std::string>> metrics,
                                   MediaCachingPolicy policy, CancellationToken token) = 0;
    virtual Shared<Campaign> GetActiveCampaign(const std::string& placement, CampaignSelectionPolicy policy) = 0;
    virtual void OnImpression(const std::string& campaignId) = 0;
    virtual void OnCampaign(const std::string& campaignId) = 0;
    virtual std::string GetCachedCreativeContentSource(const Campaign& campaign) const = 0;
    virtual Task<> CacheContent(std::string key, std::string content, CancellationToken token) = 0;
    virtual Task<bool> CacheCreativeContent(Shared<Campaign> campaign, CancellationToken token) = 0;
};

/// Asks the match service for the player's campaigns, picks one a placement in turn by priority within the caps and
/// exclusions, and downloads the media of the one that would come next into a cache, which keeps a file until it has
/// gone 30 days unread.
class DefaultCampaignService final : public Object, public ICampaignService {
public:
    static constexpr auto ApiVersion = "v1.0";
    static constexpr int kCacheDays = 30;

    DefaultCampaignService(Log logger, Shared<IHttpRequester> requester, Shared<IStorage> cappingStorage,
                           Shared<IStorage> cacheStorage, Shared<IAnalyticsLayer> analytics, bool isTesting);
    ~DefaultCampaignService() override;

    /// A refused token is refreshed and the update run once more; a second refusal fails it.
    Task<> UpdateCampaigns(Shared<Auth::IAuthIdentityTokenProvider> authProvider, std::string baseUrl,
                           std::string language, std::vector<std::pair<std::string, std::string>> metrics,
                           MediaCachingPolicy policy, CancellationToken token) override;
    Shared<Campaign> GetActiveCampaign(const std::string& placement, CampaignSelectionPolicy policy) override;
    void OnImpression(const std::string& campaignId) override;
    void OnCampaign(const std::string&) override {}
    std::string GetCachedCreativeContentSource(const Campaign& campaign) const override;
    /// Stores the media under the key, whole or not at all, so that a failed write leaves no cut file to show; an empty
    /// key stores nothing.
    Task<> CacheContent(std::string key, std::string content, CancellationToken token) override;
    Task<bool> CacheCreativeContent(Shared<Campaign> campaign, CancellationToken token) override;
    void SetCacheRequestTimeoutSeconds(int seconds);

    /// The file name under which a source is cached: "/", "\" and NUL replaced, an over-long name given by its digest,
    /// and empty (nothing is cached) for a name that is only dots.
    static std::string CacheKey(std::string_view source);
    /// Null when n is past the end; throws `ArgumentException` for a negative n.
    Shared<Campaign> GetNthPresentable(const CampaignList& campaigns, int n) const;
    CampaignList GetActiveCampaigns(const std::string* placement, CampaignSelectionPolicy policy) const;
    const ICappingService* CappingService() const { return _cappingService.get(); }

private:
    Task<> Update(Shared<Auth::IAuthIdentityTokenProvider> authProvider, std::string baseUrl, std::string language,
                  std::vector<std::pair<std::string, std::string>> metrics, MediaCachingPolicy policy,
                  CancellationToken token, bool refreshed);
    /// The media at the address. A failure is logged and reported to analytics ("request failed", "request failed
    /// with status code '...'", "request timed out"), then thrown.
    Task<std::string> GetCachingHttpResponseStream(std::string url, CancellationToken token);
    void ReportDownload(const std::string& source, const std::string& result, int64_t bytes,
                        int64_t milliseconds) const;

    Log _logger;
    Shared<IHttpRequester> _requester;
    Shared<IHttpRequester> _cachingRequester;
    Shared<IStorage> _storage;
    Shared<IStorage> _cacheStorage;
    bool _isTesting;
    Shared<IAnalyticsLayer> _analytics;
    std::unique_ptr<ICappingService> _cappingService;
    std::optional<CampaignList> _campaigns;
    std::set<std::string> _displayedCampaigns;
    std::set<std::string> _cacheDownloads;
    MediaCachingPolicy _mediaCachingPolicy = MediaCachingPolicy::Automatic;
    int _cacheTimeoutSeconds = 0;
    CancellationTokenSource _cachingRequestCancellation;
};

}  // namespace Brantel::CrossPromo
