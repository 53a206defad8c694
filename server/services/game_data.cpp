/*
 * Serves published game data on two hosts. The reference host lists a game's references, or turns
 * a branch and a version into a key; the file host then finds the set by that key and sends one of
 * its files. Each handler first narrows the publications to the game in the route.
 */
#include <nlohmann/json.hpp>

#include "platform/base/text.h"
#include "server/publications.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr std::string_view kFileHost = "gamedata";
constexpr std::string_view kReferenceHost = "references";
constexpr const char* kMainBranch = "master";

/// The game is each route's first argument.
std::vector<Publication> PublicationsOfGame(const Request& request) {
    std::vector<Publication> publications = Publication::All(request.contentFolder);
    std::erase_if(publications, [&](const Publication& publication) {
        // Each manifest must parse and hold "game", even one of another game, since at() throws
        // otherwise.
        return nlohmann::json::parse(publication.ClientManifest()).at("game") != request.arguments[0];
    });
    return publications;
}

nlohmann::json ReferenceTo(const Publication& publication) {
    // An empty variant gives branch "master" and experiment ""; a variant "b" gives "b" for both.
    return {{"reference", publication.GamedataKey()},
            {"version", nlohmann::json::parse(publication.ClientManifest()).at("version")},
            {"branch", publication.variant.empty() ? kMainBranch : publication.variant},
            {"experiment", publication.variant}};
}

HttpResponse GetFile(const Request& request) {
    for (const Publication& publication : PublicationsOfGame(request)) {
        if (publication.GamedataKey() != request.arguments[1]) continue;
        // Only the file name is lowercased: "Units.JSON" is looked up as "units.json", while the
        // key must match exactly.
        return FileReply(publication.folder / "gamedata", Strings::ToLower(request.arguments[2]));
    }
    throw Refusal(404, "There is no such set");
}

HttpResponse ListReferences(const Request& request) {
    // Made an array up front, so that a game without publications gets [] and not null.
    nlohmann::json references = nlohmann::json::array();
    for (const Publication& publication : PublicationsOfGame(request)) {
        references.push_back(ReferenceTo(publication));
    }
    return JsonReply(references);
}

/// A reference is named "branch/version".
HttpResponse ResolveReference(const Request& request) {
    for (const Publication& publication : PublicationsOfGame(request)) {
        const nlohmann::json reference = ReferenceTo(publication);
        // These compare as JSON values, so a manifest version written as the number 12 does not
        // match "12".
        if (reference["branch"] == request.arguments[1] && reference["version"] == request.arguments[2]) {
            return {.body = publication.GamedataKey() + '\n'};
        }
    }
    throw Refusal(404, "There is no such reference");
}

const Service kGameData({
    {"GET", "/v1.0/*/*/*", Access::Anyone, GetFile, kFileHost},
    {"GET", "/v1.0/*/latest.json", Access::Anyone, ListReferences, kReferenceHost},
    {"GET", "/v1.0/*/*/*", Access::Anyone, ResolveReference, kReferenceHost},
});

}  // namespace
}  // namespace Brantel::Server
