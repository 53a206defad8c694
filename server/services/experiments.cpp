#include <nlohmann/json.hpp>

#include "libs/core/crypt/digests.h"
#include "platform/assets/files.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

bool IsInAudience(const nlohmann::json& experiment, const nlohmann::json& metrics) {
    const nlohmann::json audience = experiment.value("audience", nlohmann::json::object());
    for (const auto& [name, value] : audience.items()) {
        if (!metrics.contains(name) || metrics[name] != value) return false;
    }
    return true;
}

/// A hash spreads the players over the variants, and always gives one player the same.
nlohmann::json VariantFor(const std::string& userId, const nlohmann::json& experiment) {
    const nlohmann::json& variants = experiment.at("variants");
    const std::string digest = Crypt::Sha256(experiment.at("id").get<std::string>() + '/' + userId);
    return variants.at(static_cast<unsigned char>(digest.front()) % variants.size());
}

/// Enters the player into the first experiment of "daraver/experiments.json" whose audience they belong to.
HttpResponse Match(const Request& request) {
    const nlohmann::json body = request.Json();
    const nlohmann::json& metrics = body.at("metrics");
    if (!metrics.is_object()) throw Refusal(400, "The metrics must be an object");

    const std::filesystem::path file = request.contentFolder / "daraver/experiments.json";
    if (!exists(file)) return EmptyReply();
    for (const nlohmann::json& experiment : nlohmann::json::parse(Files::Read(file))) {
        if (experiment.at("variants").empty() || !IsInAudience(experiment, metrics)) continue;
        return JsonReply(
            {{"experimentId", experiment.at("id")}, {"variantId", VariantFor(request.userId, experiment)}});
    }
    return EmptyReply();
}

const Service kExperiments({{"POST", "/v1.0/abtesting/match", Access::Player, Match}});

}  // namespace
}  // namespace Brantel::Server
