/*
 * Connects campaign selection, analytics and attribution links through one process-wide manager.
 * Init builds or takes the campaign service, then checks the launch link and listens for later
 * ones. GetActiveCampaign asks that service for a campaign and stamps it with a fresh id; the
 * impression, click and close calls then go to the analytics layer and to the callbacks that are
 * set. The Utils functions write an impression into a store link as nested JSON and read it back
 * when the advertised game is opened through it, which CheckDeepLinkUrl reports as a completion.
 */
#include "messaging/crosspromo/cross_promo_manager.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>

#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/analytics/wrapper/event_data.h"
#include "libs/analytics/wrapper/xpromo_data.h"
#include "libs/core/storage/file_storage.h"
#include "libs/http/http_requester.h"
#include "messaging/crosspromo/campaign_service.h"
#include "platform/base/errors.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"
#include "platform/device/external_links.h"
#include "platform/render/texture.h"

namespace Brantel::CrossPromo {
namespace {

using namespace Analytics::Wrapper;

// A link carries its attribution in two layers: the query parameter kPayloadParameter holds a JSON
// map, and its member kPayloadMember holds the impression data, itself serialised as JSON text.
// EmbedDeeplinkData writes and TryGetXPDataFromDeepLinkUrl reads with these names, so changing
// either breaks links already issued.
constexpr auto kPayloadParameter = "_p";
constexpr auto kPayloadMember = "brantel_xp_popup";

// A click and a close are posted as the same kind of event and differ only in the action text.
XPromoClickData ClickOf(std::string action, const Impression& impression) {
    return XPromoFactory::ForClickEvent(std::move(action), impression.CampaignId, impression.CreativeId, impression.Id,
                                        impression.Placement, impression.TargetAppId, impression.VideoLength,
                                        impression.WatchedTime);
}

}  // namespace

const Shared<AnalyticsLayer>& AnalyticsLayer::Default() {
    static const Shared<AnalyticsLayer> layer = MakeShared<AnalyticsLayer>();
    return layer;
}

void AnalyticsLayer::PostXPImpression(const Impression& impression) {
    AnalyticsWrapper::PostXPromoImpression(XPromoFactory::ForImpressionEvent(
        impression.CampaignId, impression.CreativeId, impression.Id, impression.Placement, impression.TargetAppId));
}

void AnalyticsLayer::PostXPCampaign(const Campaign& campaign) {
    // Backslashes become slashes so that one asset is reported under one name, whichever separator
    // its path was written with.
    const std::string asset = Strings::Replace(campaign.GetCreativeSource(), "\\", "/");
    AnalyticsWrapper::PostXPromoCampaign(XPromoFactory::ForCampaignEvent(
        campaign.Id, campaign.Creative ? campaign.Creative->Id : "", campaign.ImpressionUUID, campaign.Placement,
        campaign.TargetAppId, asset, campaign.IsInControlGroup));
}

void AnalyticsLayer::PostXPClick(const Impression& impression) {
    AnalyticsWrapper::PostXPromoClick(ClickOf("goToStore", impression));
}

void AnalyticsLayer::PostXPClosed(const Impression& impression) {
    AnalyticsWrapper::PostXPromoClick(ClickOf("closeAd", impression));
}

void AnalyticsLayer::PostXPComplete(const Impression& impression) {
    AnalyticsWrapper::PostXPromoComplete(XPromoFactory::ForCompleteEvent(impression.CampaignId, impression.Id,
                                                                         impression.SourceAppId, impression.VendorId));
}

void AnalyticsLayer::PostAssetDownloaded(const AssetLoadedData& data) {
    AnalyticsWrapper::PostAssetLoaded(data);
}

CrossPromoManager& CrossPromoManager::Instance() {
    // Never deleted, so that code running while the program's static objects are destroyed can
    // still reach it.
    static CrossPromoManager* instance = new CrossPromoManager;
    return *instance;
}

void CrossPromoManager::Init(Log logger, Shared<IHttpRequester> requester, Shared<IAnalyticsLayer> analytics,
                             bool enableTestMode) {
    // Far more than the impressions of the caps' longest interval take. A larger file is none of ours, and is not read.
    constexpr std::uintmax_t kLargestCappingBytes = 4 * 1024 * 1024;
    auto cappingStorage =
        MakeShared<FileStorage>(CrossPromoConstants::PersistentRootPath().string(), logger, kLargestCappingBytes);
    auto cacheStorage = MakeShared<FileStorage>(CrossPromoConstants::CacheRootPath().string(), logger);
    auto service = std::make_unique<DefaultCampaignService>(logger, requester, cappingStorage, cacheStorage,
                                                            std::move(analytics), enableTestMode);
    Init(std::move(logger), std::move(requester), std::move(service));
}

void CrossPromoManager::Init(Log logger, Shared<IHttpRequester> requester, std::unique_ptr<ICampaignService> service) {
    _analytics = AnalyticsLayer::Default();
    _logger = std::move(logger);
    _httpRequester = std::move(requester);
    _campaignService = std::move(service);
    // Runs after the members are set, since a launch link with a payload posts its completion
    // through _analytics at once.
    CheckDeepLinkUrl(ExternalLinks::LaunchUrl());
    // A second `Init` must not listen twice: each arriving link would post its "xp_complete" twice.
    if (!std::exchange(_listeningToLinks, true)) {
        ExternalLinks::LinkReceived().Add(this, [this](const std::string& url) { CheckDeepLinkUrl(url); });
    }
}

Task<> CrossPromoManager::UpdateCampaigns(Shared<Auth::IAuthIdentityTokenProvider> authProvider, std::string baseUrl,
                                          std::string language, CancellationToken token, MediaCachingPolicy policy) {
    if (!_campaignService) throw InvalidOperationException("The cross-promotion has not started");
    co_await _campaignService->UpdateCampaigns(std::move(authProvider), std::move(baseUrl), std::move(language),
                                               Audience::AudienceManager::GetAudienceParams(), policy, token);
}

Shared<Campaign> CrossPromoManager::GetActiveCampaign(const std::string& placement, CampaignSelectionPolicy policy) {
    if (!_campaignService) return nullptr;  // Before `Init` nothing runs.
    const Shared<Campaign> campaign = _campaignService->GetActiveCampaign(placement, policy);
    if (!campaign) return nullptr;
    // Must come before the report below, which sends this id as the campaign's impression id.
    campaign->ImpressionUUID = Strings::ToLower(Guid::NewGuid().ToString());
    OnCrossPromoCampaign(*campaign);
    // The control group is filtered only after the report, so its selections are counted although
    // the caller gets nothing to show.
    return campaign->IsInControlGroup ? nullptr : campaign;
}

void CrossPromoManager::OnCrossPromoCampaign(const Campaign& campaign) {
    if (_campaignService) _campaignService->OnCampaign(campaign.Id);
    _analytics->PostXPCampaign(campaign);
    if (OnXPCampaign) OnXPCampaign(campaign);
}

void CrossPromoManager::OnCrossPromoImpression(const Impression& impression, const std::string& attributionUrl) {
    // The service hears of the impression before any callback runs, so a callback that asks for
    // another campaign finds it already told.
    if (_campaignService) _campaignService->OnImpression(impression.CampaignId);
    _analytics->PostXPImpression(impression);
    PostViewAttribution(attributionUrl);
    if (OnXPromoOpen) OnXPromoOpen();
    if (OnXPImpression) OnXPImpression(impression);
}

void CrossPromoManager::OnCrossPromoClick(const Impression& impression) {
    _analytics->PostXPClick(impression);
    if (OnXPClick) OnXPClick(impression);
}

void CrossPromoManager::OnCrossPromoClosed(const Impression& impression) {
    // Cleared first, so that OnXPromoClosed already finds no cross-promotion visible.
    IsXPromoVisible = false;
    _analytics->PostXPClosed(impression);
    if (OnXPromoClosed) OnXPromoClosed();
}

void CrossPromoManager::OnXPRendererPlaying(bool playing) {
    if (OnXPromoPlaying) OnXPromoPlaying(playing);
}

std::string CrossPromoManager::EmbedImpressionInUrl(const std::string& url, const Impression* impression) const {
    return Utils::EmbedDeeplinkData(url, DeepLinkData(impression));
}

std::string CrossPromoManager::GetCachedCreativeContentSource(const Campaign& campaign) const {
    // Before Init there is no cache to ask, so the creative's own source stands in, or an empty
    // string without a creative.
    return _campaignService ? _campaignService->GetCachedCreativeContentSource(campaign)
                            : (campaign.Creative ? campaign.Creative->Source : "");
}

void CrossPromoManager::CheckDeepLinkUrl(const std::string& url) {
    if (url.empty()) return;
    const std::optional<DeepLinkData> data = Utils::TryGetXPDataFromDeepLinkUrl(url);
    if (!data) return;
    const Impression impression(*data);
    _analytics->PostXPComplete(impression);
    if (OnXPComplete) OnXPComplete(impression);
}

void CrossPromoManager::PostViewAttribution(std::string url) {
    // The task is not awaited, so the caller does not wait for the attribution server.
    // SendViewAttribution therefore has to catch its own failures, which nobody else would see.
    if (!url.empty()) SendViewAttribution(std::move(url));
}

Task<> CrossPromoManager::SendViewAttribution(std::string url) {
    try {
        co_await _httpRequester->Request(HttpRequest{"GET", url, {}, {}});
    } catch (const std::exception& error) {
        // Only our own exceptions know where they were thrown; of any other the text is all there is to tell.
        const auto* ours = dynamic_cast<const Exception*>(&error);
        const std::string trace = ours != nullptr ? ours->StackTrace() : error.what();
        _logger.Error(
            fmt::format("Exception {}, {} when posting View attribution in cross promo manager", error.what(), trace));
    }
}

namespace Utils {

std::pair<std::optional<std::string>, std::optional<QueryMap>> GetQueryParameters(
    const std::optional<std::string>& url) {
    if (!url || url->empty()) return {std::nullopt, std::nullopt};
    const size_t question = url->find('?');
    if (question == std::string::npos) return {*url, std::nullopt};
    // The query runs to the end, and a value to the end of its piece: a later "?" or "=" belongs to the value, such as
    // padded Base64 in a store link's referrer. Dropped, it would be cut from the store link that the payload is
    // embedded in, and the advertised game would read a broken referrer.
    const std::string_view query = std::string_view(*url).substr(question + 1);
    // A link comes from outside: one of megabytes or of thousands of parameters would be split and decoded whole on
    // the main thread, stalling the frames, and no link of ours comes near these bounds.
    if (url->size() > ExternalLinks::kLongestLinkBytes ||
        static_cast<size_t>(std::ranges::count(query, '&')) >= ExternalLinks::kMostLinkParameters) {
        // There is one parameter more than there are "&" signs: at the limit of 64 parameters, 63
        // signs pass, while 64 signs make 65 parameters and end here. The address before the "?"
        // is still returned.
        return {url->substr(0, question), std::nullopt};
    }
    QueryMap parameters;
    std::unordered_map<std::string, size_t> indexOf;  // A key met again replaces the value in place, found at once.
    for (const std::string& piece : Strings::Split(query, '&')) {
        const size_t equals = piece.find('=');
        // Decoding follows the splitting, so "%26" or "%3D" inside a value stays part of it. For a
        // piece without "=", equals is npos and substr takes the whole piece as the key, with an
        // empty value.
        std::string key = Strings::PercentDecode(std::string_view(piece).substr(0, equals));
        std::string value = equals == std::string::npos
                                ? std::string()
                                : Strings::PercentDecode(std::string_view(piece).substr(equals + 1));
        // parameters.size() is the index that a new key is about to take. For "a=1&b=2&a=3" the
        // second "a" finds index 0, and the result is a=3, b=2 in that order. try_emplace copies
        // the key, which leaves it free to be moved below.
        const auto [index, isNew] = indexOf.try_emplace(key, parameters.size());
        if (isNew) {
            parameters.emplace_back(std::move(key), std::move(value));
        } else {
            parameters[index->second].second = std::move(value);
        }
    }
    return {url->substr(0, question), std::move(parameters)};
}

std::string ConstructUrl(const std::string& baseUrl, const std::optional<QueryMap>& parameters) {
    if (!parameters || parameters->empty()) return baseUrl;
    std::string url = baseUrl + "?";
    bool first = true;
    for (const auto& [key, value] : *parameters) {
        if (!std::exchange(first, false)) url += "&";
        // Encoding reverses the decoding of GetQueryParameters, so an "&" or "=" within a value
        // cannot split it when the link is read again. A bare "flag" returns as "flag=".
        url += Strings::PercentEncode(key) + "=" + Strings::PercentEncode(value);
    }
    return url;
}

std::string EmbedDeeplinkData(const std::string& url, const DeepLinkData& data) {
    auto [base, query] = GetQueryParameters(url);
    QueryMap parameters = query.value_or(QueryMap{});
    // This iterator is used again after the payload is built, so parameters must not grow or
    // shrink in between.
    const auto existing = std::ranges::find(parameters, std::string(kPayloadParameter), &QueryMap::value_type::first);
    const std::string raw = existing == parameters.end() ? std::string() : existing->second;
    QueryMap payload;
    if (!raw.empty()) {
        payload = CrossPromoJson::DeserializeMap(raw).value_or(QueryMap{});
        // Text that yields no map, or an empty one, is kept as a key with an empty value, so a
        // plain value already in the parameter survives beside our member.
        if (payload.empty()) payload.emplace_back(raw, "");
    }
    const std::string member = CrossPromoJson::Serialize(data);
    const auto found = std::ranges::find(payload, std::string(kPayloadMember), &QueryMap::value_type::first);
    if (found != payload.end()) {
        // Replaced, not added: a link embedded twice names only the latest impression.
        found->second = member;
    } else {
        payload.emplace_back(kPayloadMember, member);
    }
    if (existing != parameters.end()) {
        existing->second = CrossPromoJson::Serialize(payload);
    } else {
        parameters.emplace_back(kPayloadParameter, CrossPromoJson::Serialize(payload));
    }
    // An empty url has no base, and the result is then the query alone, starting with "?".
    return ConstructUrl(base.value_or(""), parameters);
}

std::optional<DeepLinkData> TryGetXPDataFromDeepLinkUrl(const std::string& url) {
    if (url.empty()) return std::nullopt;
    const std::optional<QueryMap> query = GetQueryParameters(url).second;
    if (!query) return std::nullopt;
    const auto raw = std::ranges::find(*query, std::string(kPayloadParameter), &QueryMap::value_type::first);
    if (raw == query->end()) return std::nullopt;
    const std::optional<QueryMap> payload = CrossPromoJson::DeserializeMap(raw->second);
    if (!payload) return std::nullopt;
    const auto member = std::ranges::find(*payload, std::string(kPayloadMember), &QueryMap::value_type::first);
    if (member == payload->end()) return std::nullopt;
    // The member's text comes from outside and may be malformed; a parse error then counts as a
    // link without data, so it does not reach the code that received the link.
    try {
        return CrossPromoJson::DeserializeDeepLink(member->second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ClearOutRenderTexture(Texture& renderTexture) {
    renderTexture.Fill(Color32{0, 0, 0, 0});
}

}  // namespace Utils
}  // namespace Brantel::CrossPromo
