#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/daraver/client_records.h"
#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class DaraverServiceHandler;

/// Loads and holds the active client manifest. A new load cancels the one under way. Without a manifest the texts
/// that come from it are empty.
class DaraverManifestHandler final : public Object {
public:
    DaraverManifestHandler(Log logger, Shared<DaraverServiceHandler> service)
        : _service(std::move(service)), _logger(logger) {}

    bool HasData() const { return _activeManifest.has_value(); }
    /// As of the last manifest that came from the service.
    bool NeedsDataUpdate() const { return _needsDataUpdate; }
    std::string AppVersion() const;
    std::string AddressablesContentTag() const;
    Daraver::ManifestLifecycle LifeCycle() const;
    std::string GetService(std::string_view key) const;
    std::string GetMetadata(std::string_view key, std::string fallback) const;

    /// From the service. Failing that it keeps the manifest it has, or takes the device's, or wipes the stores and
    /// takes the packaged one; it fails only if that does.
    Task<> LoadManifest(std::optional<Daraver::ClientExperiment> experiment, CancellationToken token);
    Task<> LoadManifest(CancellationToken token) { return LoadManifest(std::nullopt, std::move(token)); }
    Task<> LoadLocalManifest(CancellationToken token);
    void CancelAll();

private:
    CancellationTokenSource BeginActivity(const CancellationToken& token);
    /// Lets go of the load's source, unless a newer load has already put its own in its place.
    void EndActivity(const CancellationTokenSource& activity);
    Task<> TryLoadRemote(std::optional<Daraver::ClientExperiment> experiment, CancellationToken token);
    Task<> LoadFallback(CancellationToken token);

    Shared<DaraverServiceHandler> _service;
    std::optional<CancellationTokenSource> _currentActivityToken;
    std::optional<Daraver::ClientManifest> _activeManifest;
    bool _needsDataUpdate = false;
    Log _logger;
};

}  // namespace Brantel::Vovezur
