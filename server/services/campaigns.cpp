// Cross-promotion: the campaigns of the studio's other games for the menu's button, its popup and the end of a run,
// with their caps, and the media of those whose creative is downloaded rather than packaged.

#include <nlohmann/json.hpp>

#include "server/publications.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr int64_t kNanosecondsPerHour = 3'600'000'000'000;
/// The packaged creatives, which the media route also serves to a game that downloads them.
constexpr auto kMediaFolder = "assets/crosspromo/embedded";

nlohmann::json Cap(int count, int64_t intervalNanoseconds) {
    return {{"IntervalInMilliseconds", intervalNanoseconds / 1'000'000},
            {"count", count},
            {"interval", intervalNanoseconds}};
}

nlohmann::json Texts(const std::string& game) {
    return {{"title", "crosspromo." + game + ".title"},
            {"body", "crosspromo." + game + ".body"},
            {"bottom", nullptr},
            {"button", "crosspromo." + game + ".button"}};
}

nlohmann::json Campaign(std::string id, std::string placement, int priority, nlohmann::json impressionCap,
                        nlohmann::json frequencyCap, nlohmann::json creative) {
    return {{"id", std::move(id)},
            {"placement", std::move(placement)},
            {"inControlGroup", false},
            {"priority", priority},
            {"targetGameId", "orchard-dash"},
            {"impressionCap", std::move(impressionCap)},
            {"frequencyCap", std::move(frequencyCap)},
            {"endDate", "2035-06-30T23:59:59Z"},
            {"excludedCampaigns", nlohmann::json::array()},
            {"creative", std::move(creative)}};
}

HttpResponse Match(const Request& request) {
    const nlohmann::json body = request.Json();
    if (body.contains("language") && !body["language"].is_null() && !body["language"].is_string()) {
        throw Refusal(400, "The language is no text");
    }
    const nlohmann::json poster = {{"id", "orchard_poster"},
                                   {"source", "xp_orchard_poster.png"},
                                   {"sourceEmbedded", true},
                                   {"actionLink", "https://store.brantel.localhost/games/orchard-dash?from=vovezur"},
                                   {"popuploc", Texts("orchard")}};
    const nlohmann::json trailer = {
        {"id", "lighthouse_trailer"},
        {"source", "https://api.brantel.localhost/v1.0/crosspromo/media/xp_lighthouse_trailer.ogv"},
        {"sourceEmbedded", false},
        {"actionLink", "https://store.brantel.localhost/games/lighthouse-hop?from=vovezur"},
        {"popuploc", Texts("lighthouse")}};
    nlohmann::json campaigns = nlohmann::json::array();
    campaigns.push_back(Campaign("orchard_button", "MainMenuButton", 1, Cap(0, 0), Cap(0, 0), poster));
    // Once a day at most, and then not again within the hour.
    campaigns.push_back(Campaign("orchard_popup", "MainMenuPopup", 1, Cap(1, 24 * kNanosecondsPerHour),
                                 Cap(1, kNanosecondsPerHour), poster));
    campaigns.push_back(Campaign("lighthouse_end_run", "EndRunPopup", 2, Cap(2, 24 * kNanosecondsPerHour),
                                 Cap(1, kNanosecondsPerHour), trailer));
    campaigns.back()["targetGameId"] = "lighthouse-hop";
    // A lifetime total over all campaigns.
    return JsonReply({{"globalConf", {{"impressionCap", Cap(500, 0)}, {"frequencyCap", Cap(0, 0)}}},
                      {"campaigns", std::move(campaigns)}});
}

HttpResponse Media(const Request& request) {
    return FileReply(request.contentFolder / kMediaFolder, request.arguments.at(0));
}

}  // namespace

const Service kCampaigns({{"POST", "/v1.0/crosspromo/match", Access::Player, Match},
                          {"GET", "/v1.0/crosspromo/media/*", Access::Anyone, Media}});

}  // namespace Brantel::Server
