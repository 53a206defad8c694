/*
 * Wires the content-service client together from the settings and forwards calls to it. Each
 * forwarded call holds its own reference to the client, because a clear swaps in a newly built one
 * while other calls may still be waiting. The constructor and the clear build the client through
 * the same function, so both give the same wiring.
 */
#include "backend/content/daraver_service_handler.h"

#include "app/app_core.h"
#include "backend/daraver/encrypted_assets_reader.h"
#include "backend/daraver/gamedata_records.h"
#include "backend/daraver/gamedata_reference_index_reader.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/storage/encrypted_file_storage.h"
#include "libs/core/storage/paths.h"

namespace Brantel::Vovezur {

using namespace Daraver;

namespace {

// Handed to the game-data manager as its callback, which keeps analytics out of that class.
void ReportPulledFile(const std::string& file, const std::string& hash) {
    Analytics::Wrapper::AnalyticsWrapper::PostGameData(file, hash);
}

// Covers the game-data objects alone; the manifests and the configuration go to plain stores
// whatever the setting. The encrypted store has an extra leading path part, so the two forms do
// not share a place.
Shared<IStorage> MakeObjectStorage(const DefaultDaraverSettings& settings, const Log& logger, const std::string& root) {
    if (!settings.UseEncryption) return FileStorageFactory(logger, root).Create({"gamedata/objects"});
    return EncryptedFileStorageFactory(logger, root)
        .Create({DaraverServiceHandler::EncryptedStorageFolderName, "gamedata/objects"});
}

}  // namespace

// FromSettings gets the members, since the parameters have been moved from by then. This relies on
// _service being declared last in the class: members are initialised in the order of declaration,
// not in that of this list.
DaraverServiceHandler::DaraverServiceHandler(Log logger, Shared<IHttpRequester> requester,
                                             Shared<DefaultDaraverSettings> settings)
    : _settings(std::move(settings)),
      _logger(logger),
      _requester(std::move(requester)),
      _service(FromSettings(AppCore::PersistentPath(), _settings, _logger, _requester)) {}

Shared<DefaultDaraverService> DaraverServiceHandler::FromSettings(const std::string& persistentPath,
                                                                  const Shared<DefaultDaraverSettings>& settings,
                                                                  const Log& logger,
                                                                  const Shared<IHttpRequester>& requester) {
    // Both pointers are checked before their first use, so a missing one makes the constructor
    // throw.
    if (!settings) throw ArgumentNullException("DefaultDaraverSettings cannot be null");
    if (!requester) throw ArgumentNullException("IHttpRequester cannot be null");

    const auto downloader = MakeShared<HttpDownloader>(logger, requester, settings->Secret);
    const std::string root = Paths::Join({persistentPath, settings->PersistantPath});
    const FileStorageFactory stores(logger, root);
    const PackagedFileReader packaged(settings->BuiltinPath);

    // The packaged and the remote reader are taken through the same interface type, so swapping
    // them would still compile. The packaged one has to come first, as the local fallback; the
    // last is the one that pulls read from.
    const auto manifests = MakeShared<DefaultClientManifestManager>(
        logger, MakeShared<StoredClientManifestReader>(logger, stores.Create({"client/manifest"})),
        MakeShared<StreamingAssetsClientsManifestReader>(logger, packaged.ScopeTo("client")),
        MakeShared<RemoteClientManifestReader>(logger, downloader,
                                               RemoteClientManifestReader::Configuration{settings->HostnameManifests}));

    // Decryption of packaged files has a setting of its own, apart from the one that encrypts the
    // object store, so either can be on without the other.
    const auto packagedGamedata =
        AssetReaderExtensions::UseDecryptionIf(packaged.ScopeTo("gamedata"), settings->EncryptStreamingAssets);
    // One resolver serves both the game-data manager and the service below.
    const auto resolver = MakeShared<ReferenceGamedataResolver>(
        logger, downloader, ReferenceGamedataResolver::Configuration{settings->HostnameGamedataReferences});
    const auto gamedata = MakeShared<DefaultGamedataManager>(
        logger, resolver,
        MakeShared<StoredGamedataReadWriter>(logger, stores.Create({"gamedata/manifest"}),
                                             MakeObjectStorage(*settings, logger, root)),
        MakeShared<StreamingAssetsGamedataReader>(logger, packagedGamedata),
        MakeShared<RemoteGamedataReader>(logger, downloader,
                                         RemoteGamedataReader::Configuration{settings->HostnameGamedata}),
        ReportPulledFile);

    return MakeShared<DefaultDaraverService>(
        logger, settings->MakeClientIdentifier(), manifests, gamedata, resolver,
        MakeShared<GamedataReferenceIndexReader>(
            logger, downloader, GamedataReferenceIndexReader::Configuration{settings->HostnameGamedataReferences}),
        MakeShared<DefaultStateManager>(logger, stores.Create({"configuration"})),
        DefaultDaraverService::Configuration{settings->MakeForcedGamedataIdentifier()});
}

template <class T>
Task<T> DaraverServiceHandler::KeepingClient(Task<T> call) {
    // This copy lives in the coroutine's frame until the awaited call is done, so replacing
    // _service meanwhile does not destroy the client whose method is running. It has to be taken
    // before the await, as _service may point to another client afterwards.
    const Shared<DefaultDaraverService> client = _service;
    co_return co_await call;
}

Task<> DaraverServiceHandler::Clear(CancellationToken token) {
    co_await KeepingClient(_service->Clear(ClearPolicy::All, token));
    // Reached only if the wipe succeeded; when it throws, the old client stays in place. The new
    // client starts without the old one's own state, but shares its settings and requester.
    _service = FromSettings(AppCore::PersistentPath(), _settings, _logger, _requester);
}

Task<ClientManifest> DaraverServiceHandler::LoadManifest(CancellationToken token) {
    return KeepingClient(_service->LoadManifest(token));
}

Task<> DaraverServiceHandler::SetExperiment(ClientExperiment experiment, CancellationToken token) {
    return KeepingClient(_service->SetExperiment(std::move(experiment), token));
}

Task<std::pair<ClientManifest, bool>> DaraverServiceHandler::UpdateManifest(CancellationToken token) {
    return KeepingClient(_service->UpdateManifest(token));
}

Task<> DaraverServiceHandler::StageGamedataUpdate(CancellationToken token) {
    return KeepingClient(_service->StageGamedataUpdate(token));
}

Task<> DaraverServiceHandler::ApplyGamedataUpdate(CancellationToken token) {
    return KeepingClient(_service->ApplyGamedataUpdate(token));
}

Task<GamedataObjects> DaraverServiceHandler::LoadGamedata(CancellationToken token) {
    return KeepingClient(_service->LoadGamedata(token));
}

}  // namespace Brantel::Vovezur
