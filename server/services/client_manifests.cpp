#include <nlohmann/json.hpp>

#include "libs/core/crypt/digests.h"
#include "server/publications.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr std::string_view kHost = "manifests";

/// The arguments are game, version, platform, secret and, for an experiment, its variant.
HttpResponse GetManifest(const Request& request) {
    const std::vector<std::string>& asked = request.arguments;
    const std::string variant = asked.size() > 4 ? asked[4] : "";
    for (const Publication& publication : Publication::All(request.contentFolder)) {
        if (publication.variant != variant) continue;
        const nlohmann::json manifest = nlohmann::json::parse(publication.ClientManifest());
        if (manifest.at("game") != asked[0] || manifest.at("version") != asked[1] ||
            manifest.at("platform") != asked[2])
            break;
        if (!Crypt::SecretsEqual(manifest.at("secret").get<std::string>(), asked[3]))
            throw Refusal(403, "The secret is wrong");
        return JsonReply(manifest);
    }
    throw Refusal(404, "There is no such manifest");
}

const Service kClientManifests({
    {"GET", "/v1.0/*/*/*/*/manifest.json", Access::Anyone, GetManifest, kHost},
    {"GET", "/v1.0/*/*/*/*/*/manifest.json", Access::Anyone, GetManifest, kHost},
});

}  // namespace
}  // namespace Brantel::Server
