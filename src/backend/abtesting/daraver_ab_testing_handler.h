#pragma once

#include <optional>
#include <string>

#include "backend/abtesting/ab_service.h"
#include "backend/daraver/client_records.h"

namespace Brantel::Vovezur {

/// Holds the player's experiment in the form that the content service takes.
class DaraverABTestingHandler final : public Object {
public:
    explicit DaraverABTestingHandler(Log logger) : _logger(logger) {}

    const std::optional<Daraver::ClientExperiment>& GetExperiment() const { return _experiment; }
    bool HasExperimentData() const { return _experiment.has_value(); }
    bool HasVariant() const { return _experiment && _experiment->IsVariant(); }

    void CreateService(const std::string& url, Shared<IHttpRequester> requester,
                       Shared<Auth::IAuthIdentityTokenProvider> tokenProvider, const std::string& path);
    /// Never fails: after a failure there is no experiment.
    Task<> FetchABTesting(CancellationToken token);
    /// Lets a developer build change the experiment that a fetch reports, also when the fetch failed.
    static void SetExperimentOverride(void (*override)(std::optional<Daraver::ClientExperiment>& experiment));

private:
    Log _logger;
    Shared<ABTesting::IAbService> _service;
    std::optional<Daraver::ClientExperiment> _experiment;
};

}  // namespace Brantel::Vovezur
