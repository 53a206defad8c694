#pragma once

#include <string>

#include "backend/daraver/daraver_service.h"
#include "backend/daraver/daraver_settings.h"
#include "backend/daraver/gamedata_records.h"

namespace Brantel::Vovezur {

/// Builds and owns the content-service client, and builds it anew after a clear. A call that is under way then
/// finishes on the old client.
class DaraverServiceHandler final : public Object {
public:
    static constexpr const char* EncryptedStorageFolderName = "enc";

    DaraverServiceHandler(Log logger, Shared<IHttpRequester> requester,
                          Shared<Daraver::DefaultDaraverSettings> settings);

    static Shared<Daraver::DefaultDaraverService> FromSettings(const std::string& persistentPath,
                                                               const Shared<Daraver::DefaultDaraverSettings>& settings,
                                                               const Log& logger,
                                                               const Shared<IHttpRequester>& requester);

    /// Empty until game data is loaded.
    std::string GameDataLoadedKey() const { return _service->GamedataLoaded().Key; }

    /// Wipes every store.
    Task<> Clear(CancellationToken token);

    Task<Daraver::ClientManifest> LoadManifest(CancellationToken token);
    Task<> SetExperiment(Daraver::ClientExperiment experiment, CancellationToken token);
    Task<std::pair<Daraver::ClientManifest, bool>> UpdateManifest(CancellationToken token);
    Task<> StageGamedataUpdate(CancellationToken token);
    Task<> ApplyGamedataUpdate(CancellationToken token);
    Task<Daraver::GamedataObjects> LoadGamedata(CancellationToken token);

private:
    /// Keeps the present client alive until its call has ended.
    template <class T>
    Task<T> KeepingClient(Task<T> call);

    Shared<Daraver::DefaultDaraverSettings> _settings;
    Log _logger;
    Shared<IHttpRequester> _requester;
    Shared<Daraver::DefaultDaraverService> _service;
};

}  // namespace Brantel::Vovezur
