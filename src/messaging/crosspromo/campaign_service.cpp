/*
 * Fetches the campaigns from the match service, picks the one to show for a placement and keeps
 * its media in a local cache. An update has to succeed first: it replaces the campaign list and
 * the capping service together, and without them a selection yields nothing. A selection filters
 * the list by date, exclusion, placement and media, then asks the capping service which campaigns
 * may still be shown. Reporting an impression feeds both the stored caps and the set of displayed
 * campaigns, which steers later selections towards those not yet seen. Downloads run through a
 * requester of their own, with its own timeout.
 */
#include "messaging/crosspromo/campaign_service.h"

#include <algorithm>

#include <fmt/core.h>
#include <istream>

#include "identity/auth/auth_contracts.h"
#include "libs/analytics/wrapper/event_data.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/storage/paths.h"
#include "libs/core/storage/storage.h"
#include "libs/http/http_extensions.h"
#include "libs/http/http_requester.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/hold.h"
#include "platform/base/task.h"
#include "platform/base/text.h"

namespace Brantel::CrossPromo {
namespace {

constexpr int kUnauthorized = 401;
constexpr int kOk = 200;
/// Longer cache names are given by the digest of the source, as a file name has a limit of its own.
constexpr size_t kLongestCacheKey = 120;

// The query and fragment are cut off before the last slash is looked for, as they may hold slashes
// too: "media/banner.png?v=2/3" gives "banner.png", not "3".
std::string FileNameOf(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Gives what follows the last dot, without the dot: "banner.tar.gz" gives "gz". A name without a
// dot, or with one at its end, gives an empty string.
std::string ExtensionOf(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string_view extension = name.substr(dot);
    while (extension.starts_with('.'))
        extension.remove_prefix(1);
    return std::string(extension);
}

}  // namespace

CappingServiceWithStorage::CappingServiceWithStorage(Log logger, Shared<IStorage> storage,
                                                     std::optional<CapConfiguration> configuration)
    : _logger(std::move(logger)), _storage(std::move(storage)), _configuration(std::move(configuration)) {
    try {
        // The stream is a temporary that lives until the end of this statement, so it is still
        // open while the impressions are read. Without a file the list starts empty.
        if (_storage->Exists(FileName))
            _impressions = CrossPromoJson::DeserializeImpressions(*_storage->ReadStream(FileName));
    } catch (const std::exception& error) {
        _logger.Error(fmt::format("Exception {} when trying to read cap impression from storage", error.what()));
        // Unreadable impressions don't stop the service: counting starts again from nothing, and
        // the next save replaces the file.
        _impressions.clear();
    }
}

bool CappingServiceWithStorage::IsCapped() const {
    // An answer without this cap raises an error here and doesn't pass for an unlimited one.
    if (!_configuration || !_configuration->ImpressionCap) {
        throw InvalidOperationException("The answer had no global impression cap");
    }
    return std::ssize(_impressions) >= _configuration->ImpressionCap->Count;
}

// Tells whether the campaign has used up its cap within the window that ends now. With a count of
// 3 and an interval of 86400000000000, which is 24 hours, the third impression within a day caps
// it until the oldest of the three is more than a day old. An absent cap throws, unlike a count of
// 0, which lifts the limit.
bool CappingServiceWithStorage::IsCapped(const std::string& campaignId, const std::optional<CappingData>& cap) const {
    if (!cap) throw InvalidOperationException("A campaign came without its caps");
    if (cap->Count == 0) return false;
    const DateTime start = Clock::UtcNow().AddMilliseconds(double(-cap->IntervalInMilliseconds()));
    const auto count = std::ranges::count_if(_impressions, [&](const CapImpression& impression) {
        return impression.CampaignId == campaignId && impression.Date >= start;
    });
    return count >= cap->Count;
}

// Both caps are counted over the same impressions, each with its own window and count, and
// reaching either one is enough to hold the campaign back.
bool CappingServiceWithStorage::CanPresent(const Campaign& campaign) const {
    return !IsCapped(campaign.Id, campaign.ImpressionCap) && !IsCapped(campaign.Id, campaign.FrequencyCap);
}

void CappingServiceWithStorage::OnImpression(const std::string& campaignId) {
    _impressions.push_back({campaignId, Clock::UtcNow()});
    Save();
}

// Forgets the impressions of campaigns outside the given set, so the file doesn't grow with
// campaigns that are gone. If such a campaign becomes active again, its count starts from zero.
void CappingServiceWithStorage::Prune(const std::set<std::string>& activeCampaignIds) {
    std::erase_if(_impressions,
                  [&](const CapImpression& impression) { return !activeCampaignIds.contains(impression.CampaignId); });
    Save();
}

void CappingServiceWithStorage::Save() const {
    // At once, so that an impression is on the disk before the game can be killed; whole or not at all, so that a
    // game killed mid-write keeps the caps that it had rather than a cut file that reads as none.
    try {
        _storage->WriteTransactional(FileName, CrossPromoJson::Serialize(_impressions));
    } catch (const std::exception& error) {
        // A failed save is only logged. The impression stays in memory and counts for this
        // session, and the next successful save writes it too.
        _logger.Error(fmt::format("Exception {} when trying to save cap impression to storage", error.what()));
    }
}

DefaultCampaignService::DefaultCampaignService(Log logger, Shared<IHttpRequester> requester,
                                               Shared<IStorage> cappingStorage, Shared<IStorage> cacheStorage,
                                               Shared<IAnalyticsLayer> analytics, bool isTesting)
    : _logger(std::move(logger)),
      _requester(std::move(requester)),
      _storage(std::move(cappingStorage)),
      _cacheStorage(std::move(cacheStorage)),
      _isTesting(isTesting),
      _analytics(std::move(analytics)) {
    SetCacheRequestTimeoutSeconds(60);
}

DefaultCampaignService::~DefaultCampaignService() = default;

// The timeout is part of the requester's configuration, so a new value means a new requester; an
// unchanged one keeps the requester in use.
void DefaultCampaignService::SetCacheRequestTimeoutSeconds(int seconds) {
    if (seconds == _cacheTimeoutSeconds) return;
    _cacheTimeoutSeconds = seconds;
    HttpRequesterConfiguration configuration;
    configuration.Timeout = TimeSpan::FromSeconds(seconds);
    _cachingRequester = MakeShared<HttpRequester>(_logger, HttpProxySupport::GetHttpClient(), configuration);
}

Task<> DefaultCampaignService::UpdateCampaigns(Shared<Auth::IAuthIdentityTokenProvider> authProvider,
                                               std::string baseUrl, std::string language,
                                               std::vector<std::pair<std::string, std::string>> metrics,
                                               MediaCachingPolicy policy, CancellationToken token) {
    co_await Update(std::move(authProvider), std::move(baseUrl), std::move(language), std::move(metrics), policy, token,
                    false);
}

// Does the work of `UpdateCampaigns`. The flag `refreshed` tells whether this is already the
// second try after a refused token. Campaigns and caps are replaced only once the answer has been
// read, so a failed request or a malformed answer leaves the previous ones in use.
Task<> DefaultCampaignService::Update(Shared<Auth::IAuthIdentityTokenProvider> authProvider, std::string baseUrl,
                                      std::string language, std::vector<std::pair<std::string, std::string>> metrics,
                                      MediaCachingPolicy policy, CancellationToken token, bool refreshed) {
    _mediaCachingPolicy = policy;
    HttpRequest request{"POST", Format("{0}/{1}/crosspromo/match", baseUrl, ApiVersion), {}, {}};
    // Language and metrics are copied into the request, not moved, because the second try below
    // needs them again.
    HttpRequestMessageExtensions::WriteJson(
        request, CrossPromoJson::Serialize(GetCampaignsRequest{_isTesting, language, metrics}));
    Auth::AuthIdentityToken identity = co_await authProvider->ProvideIdentityToken(token);
    // A token known to be out of date is renewed before sending, which spares a request that would
    // be refused. The 401 below is then left for tokens that only the service rejects.
    if (!identity.IsValidAndNotExpiredAt(Clock::UtcNow())) {
        co_await authProvider->RefreshIdentityToken(token);
        identity = co_await authProvider->ProvideIdentityToken(token);
    }
    HttpRequestMessageExtensions::Bearer(request, identity.Token);
    const HttpResponse response = co_await _requester->Request(std::move(request), token);
    if (response.status == kUnauthorized && !refreshed) {
        // Once only: a token refused right after its refresh would be refused again.
        co_await authProvider->RefreshIdentityToken(token);
        co_await Update(authProvider, baseUrl, language, metrics, policy, token, true);
        co_return;
    }
    // Only 200 counts as an answer; even another success code, such as 204, throws. A second 401
    // ends here as well.
    if (response.status != kOk) throw HttpException(response.status, response.reasonPhrase);
    GetCampaignsResponse answer =
        CrossPromoJson::DeserializeResponse(HttpResponseMessageExtensions::ReadText(response));
    // The new service loads the stored impressions again, so the counts carry over while the
    // global caps are those of the new answer.
    _cappingService = std::make_unique<CappingServiceWithStorage>(_logger, _storage, answer.GlobalCapConfig);
    _campaigns = std::move(answer.Campaigns);
    if (!_campaigns) co_return;
    // Lower numbers come first, and the stable sort keeps the service's order among equals:
    // priorities 2, 1, 1 become the second, the third, then the first. Later steps keep this
    // order, so it decides which campaign is offered first.
    std::ranges::stable_sort(*_campaigns, {}, [](const Shared<Campaign>& campaign) { return campaign->Priority; });
    std::set<std::string> active;
    // Asked without a placement or a media check, so a campaign keeps its impressions even while
    // its media isn't cached.
    for (const Shared<Campaign>& campaign : GetActiveCampaigns(nullptr, CampaignSelectionPolicy::All)) {
        active.insert(campaign->Id);
    }
    co_await _cacheStorage->Prune(Clock::LocalNow().AddDays(-kCacheDays), token);
    _cappingService->Prune(active);
}

// Lists the campaigns that are running and not excluded by another, in priority order. A null
// `placement` takes all placements. Caps are not looked at here; that is left to
// `GetNthPresentable`.
CampaignList DefaultCampaignService::GetActiveCampaigns(const std::string* placement,
                                                        CampaignSelectionPolicy policy) const {
    CampaignList result;
    if (!_campaigns) return result;
    const DateTime now = Clock::UtcNow();
    std::set<std::string> excluded;
    for (const Shared<Campaign>& campaign : *_campaigns) {
        // The end date is taken as UTC to match `now`. The campaign is still active at the very
        // moment of its end, and an expired one is skipped before its exclusions can count.
        if (now > campaign->EndDate.WithKind(DateTimeKind::Utc)) continue;
        // Gathered before the placement and media checks, so a running campaign excludes others
        // even if it is itself left out of this result.
        if (campaign->ExcludedCampaigns)
            excluded.insert(campaign->ExcludedCampaigns->begin(), campaign->ExcludedCampaigns->end());
        if (placement != nullptr && campaign->Placement != *placement) continue;
        // A campaign in the control group needs no local media and passes, as
        // `CacheCreativeContent` doesn't download for it either.
        if (policy == CampaignSelectionPolicy::LocalMedia && !campaign->IsInControlGroup) {
            const bool embedded = campaign->Creative && campaign->Creative->Embedded;
            const std::string key = campaign->Creative ? CacheKey(campaign->Creative->Source) : std::string();
            if (!embedded && (key.empty() || !_cacheStorage->Exists(key))) continue;
        }
        result.push_back(campaign);
    }
    // Done after the loop, since a campaign late in the list may exclude one that was added
    // earlier.
    std::erase_if(result, [&excluded](const Shared<Campaign>& campaign) { return excluded.contains(campaign->Id); });
    return result;
}

// Finds the campaign at position `n`, counted from 0, among those that their caps still allow, or
// null if there are too few. The capping service must exist by now; `GetActiveCampaign` checks
// that first.
Shared<Campaign> DefaultCampaignService::GetNthPresentable(const CampaignList& campaigns, int n) const {
    if (n < 0) throw ArgumentException("n must be greater than zero");
    if (n >= std::ssize(campaigns)) return nullptr;
    int count = 0;
    // Two passes: campaigns not yet displayed come first, then those already displayed. With A, B
    // and C in order and only A displayed, positions 0, 1 and 2 give B, C and A.
    for (const bool shown : {false, true}) {
        for (const Shared<Campaign>& campaign : campaigns) {
            if (_displayedCampaigns.contains(campaign->Id) != shown || !_cappingService->CanPresent(*campaign))
                continue;
            if (++count == n + 1) return campaign;
        }
    }
    return nullptr;
}

Shared<Campaign> DefaultCampaignService::GetActiveCampaign(const std::string& placement,
                                                           CampaignSelectionPolicy policy) {
    const CampaignList active = GetActiveCampaigns(&placement, policy);
    // The capping service is made by the first successful update. The global cap is tested before
    // any campaign's own and, once reached, stops them all.
    if (active.empty() || !_cappingService || _cappingService->IsCapped()) return nullptr;
    const Shared<Campaign> chosen = GetNthPresentable(active, 0);
    if (!chosen) return nullptr;
    if (_mediaCachingPolicy == MediaCachingPolicy::Automatic) {
        // The runner-up is the likely next choice, so its media is fetched ahead. The download
        // isn't awaited, and the selection doesn't depend on its result.
        if (const Shared<Campaign> next = GetNthPresentable(active, 1)) {
            CacheCreativeContent(next, _cachingRequestCancellation.Token());
        }
    }
    // A displayed campaign is chosen only when no undisplayed one was left, so a new round begins.
    // With A and B both displayed, A is chosen and the set emptied; after A's impression B is
    // next. The set is shared by all placements and is emptied for all of them.
    if (_displayedCampaigns.contains(chosen->Id)) _displayedCampaigns.clear();
    return chosen;
}

void DefaultCampaignService::OnImpression(const std::string& campaignId) {
    // A campaign counts as displayed from its impression, not from its selection, so one that was
    // chosen but not shown keeps its turn.
    _displayedCampaigns.insert(campaignId);
    if (_cappingService) _cappingService->OnImpression(campaignId);
}

// Gives the file name under which a source is cached, or an empty string when it can't be cached.
// A source without a file name also ends up empty, as the test for dots holds for an empty name.
// Callers have to check for that before using the key.
std::string DefaultCampaignService::CacheKey(std::string_view source) {
    std::string key = Paths::Filename(source);
    // A name of dots alone is the cache folder itself or the one above it: writing the media there would replace a
    // folder, or leave the cache.
    if (std::ranges::all_of(key, [](char c) { return c == '.'; })) return {};
    // The digest is taken over the whole source, not only its name, and has 40 hex digits. With
    // the dot and at most 8 characters of extension the key is 49 characters at most.
    if (key.size() > kLongestCacheKey) {
        return Strings::ToHex(Crypt::Sha1(source)) + "." + ExtensionOf(FileNameOf(source)).substr(0, 8);
    }
    return key;
}

// Picks the best place to read the media from: the packaged file, then the cached one, then the
// address itself. An empty result means that there is no creative or no source. A missing packaged
// file throws.
std::string DefaultCampaignService::GetCachedCreativeContentSource(const Campaign& campaign) const {
    if (!campaign.Creative) return {};
    if (campaign.Creative->Embedded) return campaign.GetEmbeddedCreativePath();
    if (campaign.Creative->Source.empty()) return {};
    const std::string key = CacheKey(campaign.Creative->Source);
    // The path is right only as long as `_cacheStorage` keeps its files under this same root.
    if (!key.empty() && _cacheStorage->Exists(key)) return (CrossPromoConstants::CacheRootPath() / key).string();
    return campaign.Creative->Source;
}

Task<> DefaultCampaignService::CacheContent(std::string key, std::string content, CancellationToken token) {
    if (key.empty()) co_return;
    co_await _cacheStorage->WriteTransactional(key, std::move(content), token);
}

// Downloads a campaign's media into the cache. True means that the media is in the cache, whether
// it was there before or has just been written; false means that nothing was downloaded, also when
// the same key is already on its way. A failed download or write throws.
Task<bool> DefaultCampaignService::CacheCreativeContent(Shared<Campaign> campaign, CancellationToken token) {
    const std::string source = campaign->Creative ? campaign->Creative->Source : std::string();
    const std::string key = CacheKey(source);
    // The order matters: a source that isn't empty proves that there is a creative, so `Embedded`
    // can be read after that test.
    if (source.empty() || key.empty() || campaign->Creative->Embedded || campaign->IsInControlGroup ||
        _cacheDownloads.contains(key)) {
        co_return false;
    }
    if (_cacheStorage->Exists(key)) co_return true;
    // Only web addresses are downloaded. The source is the match service's, and the requester reads a "file:" address
    // from the disk: such a source would copy a file of the player's device into the cache, and show it.
    if (!Strings::StartsWithIgnoreCase(source, "https://") && !Strings::StartsWithIgnoreCase(source, "http://")) {
        co_return false;
    }
    const Stopwatch stopwatch = Stopwatch::StartNew();
    // Marked before the first wait, so that a second call for the same key during the download
    // turns back above instead of fetching it twice.
    _cacheDownloads.insert(key);
    // Takes the mark away on every way out, exceptions included; a key left behind would block
    // later tries for this media.
    const Hold downloading(this, [this, key] { _cacheDownloads.erase(key); });
    // A failed download has been reported and logged by the download itself.
    const std::string content = co_await GetCachingHttpResponseStream(source, token);
    try {
        co_await CacheContent(key, content, token);
    } catch (const std::exception&) {
        // The download itself succeeded, so this is the only report of the failure. The exception
        // then goes on to the caller.
        ReportDownload(source, "failed to cache", -1, -1);
        _logger.Exception(std::current_exception());
        throw;
    }
    ReportDownload(source, "success", int64_t(content.size()), stopwatch.ElapsedMilliseconds());
    co_return true;
}

// Gives the whole body of the answer as a string. Any failure is logged and reported once here and
// then rethrown, so callers needn't report it again.
Task<std::string> DefaultCampaignService::GetCachingHttpResponseStream(std::string url, CancellationToken token) {
    std::string error = "request failed";
    std::exception_ptr failure;
    try {
        HttpResponse response = co_await _cachingRequester->Request(HttpRequest{"GET", url, {}, {}}, token);
        if (!response.IsSuccess()) {
            // Set before the throw: the general handler below keeps this text, so the report names
            // the status instead of the plain "request failed".
            error = Format("request failed with status code '{0}'", HttpStatusName(response.status));
            throw HttpException(response.status, response.reasonPhrase);
        }
        co_return std::move(response.body);
    } catch (const TimeoutException&) {
        error = "request timed out";
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    _logger.Exception(failure);
    ReportDownload(url, error, -1, -1);
    std::rethrow_exception(failure);
}

// Sends the outcome of a download to analytics, if there is any. A negative `bytes` marks a
// failure, and size and time are then sent as -1.
void DefaultCampaignService::ReportDownload(const std::string& source, const std::string& result, int64_t bytes,
                                            int64_t milliseconds) const {
    if (!_analytics) return;
    Analytics::Wrapper::AssetLoadedData data;
    const bool success = bytes >= 0;
    // A success is reported by file name alone, a failure with the full source, so that the
    // failing address can be told from the report.
    data.Name = success ? FileNameOf(source) : source;
    data.Type = ExtensionOf(success ? data.Name : FileNameOf(source));
    data.Result = result;
    // Whole kilobytes, rounded down: 2500 bytes are reported as 2, and anything under 1024 as 0.
    data.SizeKb = success ? int32_t(bytes / 1024) : -1;
    data.TimeMs = success ? int32_t(milliseconds) : -1;
    _analytics->PostAssetDownloaded(data);
}

}  // namespace Brantel::CrossPromo
