/*
 * Turns the cross-promotion records into JSON text and back. The small helpers read one key at a
 * time: an absent key gives a default, and a value of the wrong kind goes to `Malformed`, which
 * ends the reading. `ReadCampaign` and `CampaignJson` mirror each other key by key, so a key added
 * to one has to be added to the other. The writers build a tree and pass it to `Dump`; the text
 * readers start from `Parse`, and the stream readers gather the stream into a string and call
 * them. No state is kept between calls.
 */
#include "messaging/crosspromo/campaign_records.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/impression.h"

#include <fmt/core.h>
#include <istream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/wire_dates.h"
#include "messaging/wire_json.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/io_exceptions.h"
#include "platform/base/text.h"

namespace Brantel::CrossPromo {

namespace CrossPromoJson {
namespace {

using namespace Messaging::WireJson;

// A pointer that is not null is sure to be an object, so callers read its keys without a further
// check. A null pointer is left to the caller, who takes it as an absent part.
const Json* Object(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member != nullptr && !member->is_object()) Malformed(fmt::format("Expected an object for \"{}\"", key));
    return member;
}

std::string Text(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member == nullptr) return {};
    if (!member->is_string()) Malformed(fmt::format("Expected a string for \"{}\"", key));
    return member->get<std::string>();
}

bool Flag(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member == nullptr) return false;
    if (!member->is_boolean()) Malformed(fmt::format("Expected true or false for \"{}\"", key));
    return member->get<bool>();
}

// Reads a whole number that must fit `T`; an absent one counts as 0. A number written with a
// fraction is refused even if its value is whole, since the parser keeps 1.0 as floating point.
template <class T>
T Number(const Json& object, const char* key) {
    using Limits = std::numeric_limits<T>;
    const Json* member = Member(object, key);
    if (member == nullptr) return 0;
    if (!member->is_number_integer()) Malformed(fmt::format("Expected a whole number for \"{}\"", key));
    // The parser keeps non-negative numbers as unsigned, and they are compared as such:
    // 9223372036854775808 taken as `int64_t` would turn negative and slip under the upper bound.
    // For an `int32_t`, 2147483647 is read and 2147483648 is refused.
    if (member->is_number_unsigned()
            ? member->get<uint64_t>() > uint64_t(Limits::max())
            : (member->get<int64_t>() < Limits::min() || member->get<int64_t>() > Limits::max())) {
        Malformed(fmt::format("The number for \"{}\" is out of range", key));
    }
    return member->get<T>();
}

DateTime Date(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    // The earliest date stands for an absent one. As an end date it lies in the past, which is
    // what keeps a campaign without an end from being active.
    if (member == nullptr) return DateTime::MinValue();
    if (!member->is_string()) Malformed(fmt::format("Expected a date for \"{}\"", key));
    return Messaging::WireDates::Read(member->get_ref<const std::string&>());
}

// The records don't tell an empty text from an absent one: `Text` gives an empty string for a
// missing key, and here an empty string is written as null.
Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

std::optional<CappingData> ReadCap(const Json& object, const char* key) {
    const Json* cap = Object(object, key);
    if (cap == nullptr) return std::nullopt;
    // An interval of 5000000000 gives 5000 milliseconds whatever was sent here. The value is
    // dropped, but reading it still refuses one that is no whole number or is out of range.
    Number<int64_t>(*cap, "IntervalInMilliseconds");  // Consumed, and worked out again from the interval.
    return CappingData{Number<int32_t>(*cap, "count"), Number<int64_t>(*cap, "interval")};
}

Json CapJson(const std::optional<CappingData>& cap) {
    if (!cap) return Json();
    return Json{
        {"IntervalInMilliseconds", cap->IntervalInMilliseconds()}, {"count", cap->Count}, {"interval", cap->Interval}};
}

// A null entry gives a null pointer, which `DeserializeResponse` skips and `DeserializeCampaign`
// hands on to its caller. Any other fault, down to a single text of the wrong kind, fails the
// whole campaign.
Shared<Campaign> ReadCampaign(const Json& object) {
    if (object.is_null()) return nullptr;
    if (!object.is_object()) Malformed("Expected an object for a campaign");
    auto campaign = MakeShared<Campaign>();
    campaign->Id = Text(object, "id");
    campaign->Placement = Text(object, "placement");
    campaign->IsInControlGroup = Flag(object, "inControlGroup");
    campaign->Priority = Number<int32_t>(object, "priority");
    campaign->TargetAppId = Text(object, "targetGameId");
    campaign->ImpressionCap = ReadCap(object, "impressionCap");
    campaign->FrequencyCap = ReadCap(object, "frequencyCap");
    campaign->EndDate = Date(object, "endDate");
    if (const Json* excluded = Member(object, "excludedCampaigns")) {
        if (!excluded->is_array()) Malformed("Expected an array for \"excludedCampaigns\"");
        // Set before the loop, so that an empty array stays an empty list. `CampaignJson` keeps
        // the difference and writes null only for an absent list.
        campaign->ExcludedCampaigns.emplace();
        for (const Json& id : *excluded) {
            if (!id.is_string()) Malformed("Expected a string in \"excludedCampaigns\"");
            campaign->ExcludedCampaigns->push_back(id.get<std::string>());
        }
    }
    if (const Json* creative = Object(object, "creative")) {
        // A reference into the campaign's own optional: the lines below fill the creative in
        // place.
        Creative& read = campaign->Creative.emplace();
        read.Id = Text(*creative, "id");
        read.Source = Text(*creative, "source");
        read.Embedded = Flag(*creative, "sourceEmbedded");
        read.StoreURL = Text(*creative, "actionLink");
        if (const Json* texts = Object(*creative, "popuploc")) {
            read.Localization = CreativeLocalization{Text(*texts, "title"), Text(*texts, "body"),
                                                     Text(*texts, "bottom"), Text(*texts, "button")};
        }
    }
    campaign->ImpressionUUID = Text(object, "impressionUUID");
    return campaign;
}

Json CampaignJson(const Campaign& campaign) {
    // Starts as null and stays so for a campaign without a creative, so the key is still written.
    // The same goes for the texts below.
    Json creative;
    if (campaign.Creative) {
        const Creative& source = *campaign.Creative;
        Json texts;
        if (source.Localization) {
            // Nested braces become a JSON object only because every inner pair starts with a
            // string; with another first element they would become an array of arrays.
            texts = {{"title", TextOrNull(source.Localization->TitleText)},
                     {"body", TextOrNull(source.Localization->DescriptionText)},
                     {"bottom", TextOrNull(source.Localization->BottomText)},
                     {"button", TextOrNull(source.Localization->ActionButtonText)}};
        }
        creative = {{"id", TextOrNull(source.Id)},
                    {"source", TextOrNull(source.Source)},
                    {"sourceEmbedded", source.Embedded},
                    {"actionLink", TextOrNull(source.StoreURL)},
                    {"popuploc", std::move(texts)}};
    }
    return {{"id", TextOrNull(campaign.Id)},
            {"placement", TextOrNull(campaign.Placement)},
            {"inControlGroup", campaign.IsInControlGroup},
            {"priority", campaign.Priority},
            {"targetGameId", TextOrNull(campaign.TargetAppId)},
            {"impressionCap", CapJson(campaign.ImpressionCap)},
            {"frequencyCap", CapJson(campaign.FrequencyCap)},
            {"endDate", Messaging::WireDates::Write(campaign.EndDate)},
            {"excludedCampaigns", campaign.ExcludedCampaigns ? Json(*campaign.ExcludedCampaigns) : Json()},
            {"creative", std::move(creative)},
            {"impressionUUID", TextOrNull(campaign.ImpressionUUID)}};
}

}  // namespace

std::string Serialize(const GetCampaignsRequest& request) {
    Json metrics;
    if (request.Metrics) {
        // Made an object before the loop, so that an empty list of metrics is written as {} and
        // only absent metrics as null. If a key comes twice, the last value wins.
        metrics = Json::object();
        for (const auto& [key, value] : *request.Metrics)
            metrics[key] = value;
    }
    return Dump(
        {{"test", request.IsTesting}, {"language", TextOrNull(request.Language)}, {"metrics", std::move(metrics)}});
}

std::string Serialize(const Campaign& campaign) {
    return Dump(CampaignJson(campaign));
}

std::string Serialize(const std::vector<CapImpression>& impressions) {
    // An explicit array, so that no impressions are written as [] and not as null.
    Json list = Json::array();
    for (const CapImpression& impression : impressions) {
        list.push_back({{"campaignId", TextOrNull(impression.CampaignId)},
                        {"date", Messaging::WireDates::Write(impression.Date.WithKind(DateTimeKind::Utc))}});
    }
    return Dump(list);
}

std::string Serialize(const DeepLinkData& data) {
    return Dump({{"impression_id", TextOrNull(data.ImpressionId)},
                 {"source_game", TextOrNull(data.SourceAppId)},
                 {"campaign_id", TextOrNull(data.CampaignId)},
                 {"vendor_id", TextOrNull(data.VendorId)}});
}

std::string Serialize(const std::vector<std::pair<std::string, std::string>>& map) {
    // An explicit object for the empty map: it would otherwise be written as null, which
    // `DeserializeMap` reads as no map at all.
    Json object = Json::object();
    for (const auto& [key, value] : map)
        object[key] = value;
    return Dump(object);
}

GetCampaignsResponse DeserializeResponse(std::string_view text) {
    const Json object = Parse(text);
    GetCampaignsResponse response;
    // A bare null is an answer with neither caps nor campaigns, not an error.
    if (object.is_null()) return response;
    if (!object.is_object()) Malformed("Expected an object for the answer");
    if (const Json* global = Object(object, "globalConf")) {
        response.GlobalCapConfig =
            CapConfiguration{ReadCap(*global, "impressionCap"), ReadCap(*global, "frequencyCap")};
    }
    if (const Json* campaigns = Member(object, "campaigns")) {
        if (!campaigns->is_array()) Malformed("Expected an array for \"campaigns\"");
        // An empty array is kept apart from a missing key. `DefaultCampaignService::Update` stops
        // early when the list is absent, but with an empty one goes on to prune the cache and the
        // impressions.
        response.Campaigns.emplace();
        for (const Json& campaign : *campaigns) {
            // Null entries are left out, so the sorting and filtering of the list can use its
            // pointers unchecked.
            if (Shared<Campaign> read = ReadCampaign(campaign)) response.Campaigns->push_back(std::move(read));
        }
    }
    return response;
}

Shared<Campaign> DeserializeCampaign(std::string_view text) {
    return ReadCampaign(Parse(text));
}

std::vector<CapImpression> DeserializeImpressions(std::string_view text) {
    const Json list = Parse(text);
    std::vector<CapImpression> impressions;
    if (list.is_null()) return impressions;
    if (!list.is_array()) Malformed("Expected an array of impressions");
    for (const Json& entry : list) {
        if (!entry.is_object()) Malformed("Expected an object for an impression");
        // Brought to UTC, as the capping compares these dates with a window counted back from the
        // current UTC time.
        impressions.push_back({Text(entry, "campaignId"), Date(entry, "date").ToUniversalTime()});
    }
    return impressions;
}

std::optional<DeepLinkData> DeserializeDeepLink(std::string_view text) {
    const Json object = Parse(text);
    // Valid JSON of another kind, such as a number or an array, is simply no link data. Malformed
    // text, or a member that is no string, still throws.
    if (!object.is_object()) return std::nullopt;
    DeepLinkData data;
    data.ImpressionId = Text(object, "impression_id");
    data.SourceAppId = Text(object, "source_game");
    data.CampaignId = Text(object, "campaign_id");
    data.VendorId = Text(object, "vendor_id");
    return data;
}

std::optional<std::vector<std::pair<std::string, std::string>>> DeserializeMap(std::string_view text) {
    try {
        const Json object = Parse(text);
        if (!object.is_object()) return std::nullopt;
        std::vector<std::pair<std::string, std::string>> map;
        for (const auto& [key, value] : object.items()) {
            // One value of another kind voids the whole map: {"a":"1","b":2} gives no map rather
            // than one with only "a".
            if (!value.is_string()) return std::nullopt;
            map.emplace_back(key, value.get<std::string>());
        }
        return map;
    } catch (const FormatException&) {
        // Text that cannot be parsed gets the same answer as JSON of the wrong shape, so callers
        // have one case to handle.
        return std::nullopt;
    }
}

namespace {

// Takes the characters as they are, whitespace included, from the stream's current position to its
// end. The whole text is in memory before parsing starts.
std::string ReadAll(std::istream& stream) {
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw IOException("The JSON stream could not be read.");
    return text;
}

}  // namespace

// The string from `ReadAll` converts to a view, which picks the text overload and not this one
// again. It lives until that call has returned, so the view stays valid throughout.
GetCampaignsResponse DeserializeResponse(std::istream& stream) {
    return DeserializeResponse(ReadAll(stream));
}

Shared<Campaign> DeserializeCampaign(std::istream& stream) {
    return DeserializeCampaign(ReadAll(stream));
}

std::vector<CapImpression> DeserializeImpressions(std::istream& stream) {
    return DeserializeImpressions(ReadAll(stream));
}

std::optional<DeepLinkData> DeserializeDeepLink(std::istream& stream) {
    return DeserializeDeepLink(ReadAll(stream));
}

}  // namespace CrossPromoJson

}  // namespace Brantel::CrossPromo
