/*
 * Downloads the JSON listing of published game-data sets and regroups it by branch. The request
 * goes to a host taken from the settings, without authorisation, and the reply's text passes
 * through a transform, because the listing is a flat array while the response holds one group per
 * branch.
 */
#include "backend/rest/game_data_service.h"

#include <map>

#include "backend/daraver/daraver_settings.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

/// One entry of the listing.
struct GamedataReference {
    std::string Reference;
    std::string Version;
    std::string Branch;
    std::string Experiment;
    DateTime LastModified;
};

DESCRIBE(GamedataReference) {
    FIELD(Reference, "reference");
    FIELD(Version, "version");
    FIELD(Branch, "branch");
    FIELD(Experiment, "experiment");
    FIELD(LastModified, "lastModified");
}

DESCRIBE(GameDataReferenceGroup) {
    FIELD(Branch);
    FIELD(Versions);
}

DESCRIBE(GamedataReferenceResponse) {
    FIELD(ReferenceCollection, "referenceCollection");
}

namespace {

// Returns nullopt when the text yields no list, whereas an empty list gives a response without
// groups. Versions keep the listing's order within a branch: main 1, dev 2, main 3 becomes dev
// [2], main [1, 3].
std::optional<GamedataReferenceResponse> TransformToReferenceData(std::string_view text) {
    const auto references = JsonApi::Deserialize<std::optional<std::vector<GamedataReference>>>(text);
    if (!references) return std::nullopt;

    std::map<std::string, std::vector<std::string>> versionsByBranch;
    for (const GamedataReference& reference : *references) {
        if (reference.Experiment.empty()) versionsByBranch[reference.Branch].push_back(reference.Version);
    }
    GamedataReferenceResponse response;
    for (const auto& [branch, versions] : versionsByBranch) {
        response.ReferenceCollection.push_back({branch, versions});
    }
    return response;
}

}  // namespace

Task<GamedataReferenceResponse> GameDataService::GetLatestGamedataReferences(CancellationToken token) {
    // The setting holds a bare host name; the scheme and path are added below.
    const std::string host = Settings::Fetch<Daraver::DefaultDaraverSettings>()->HostnameGamedataReferences;
    const std::string url = fmt::format("https://{}/v1.0/vovezur/latest.json", host);
    return Read<GamedataReferenceResponse>(SendRequest(url, GetNoAuth(), std::move(token)), TransformToReferenceData);
}

}  // namespace Brantel::Vovezur
