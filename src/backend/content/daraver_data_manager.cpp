/*
 * Joins four handlers, for the service, the manifest, the experiment and the game data, and runs
 * two background jobs over them. The boot job updates the stored files if the manifest asks for
 * it, then loads them and hands the result to `GameDataManager`. The recovery job, started when
 * the network returns, refreshes experiment, manifest and files but loads nothing. Both run inside
 * `StoreFailureOf`, which keeps their failure in `_gameDataException` for `HasFailed` and
 * `ThrowStoredException`. `_currentActivityToken` marks the newest network notice, so that an
 * older retry can be cancelled.
 */
#include "backend/content/daraver_data_manager.h"

#include "app/app_core.h"
#include "app/services/app_network.h"
#include "backend/abtesting/daraver_ab_testing_handler.h"
#include "backend/content/daraver_game_data_handler.h"
#include "backend/content/daraver_manifest_handler.h"
#include "backend/content/daraver_service_handler.h"
#include "core/async/cancellation_extensions.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/http/http_requester_builder.h"

namespace Brantel::Vovezur {
namespace {

// Writes into the shared settings object, so its other readers see these values too. A version
// that is already set is kept; only an empty one takes the app's.
Shared<Daraver::DefaultDaraverSettings> FetchSettings() {
    const auto settings = Settings::Fetch<Daraver::DefaultDaraverSettings>();
    settings->UseEncryption = AppCore::EncryptionSupported;
    if (settings->Version.empty()) settings->Version = AppCore::Version();
    return settings;
}

}  // namespace

DaraverDataManager::DaraverDataManager() : DaraverDataManager(AppCore::Network().HttpRequester()) {}

// `_logger` is declared before `_requester` and has its own initialiser, so it is ready when the
// fallback requester is built from it. The handlers are made in the body, `_service` first,
// because the manifest and game data handlers take it.
DaraverDataManager::DaraverDataManager(Shared<IHttpRequester> requester)
    : _requester(requester ? std::move(requester) : HttpRequesterBuilder::Build(_logger)), _settings(FetchSettings()) {
    _service = MakeShared<DaraverServiceHandler>(_logger, _requester, _settings);
    _clientManifestHandler = MakeShared<DaraverManifestHandler>(_logger, _service);
    _abTestingHandler = MakeShared<DaraverABTestingHandler>(_logger);
    _gameDataHandler = MakeShared<DaraverGameDataHandler>(_logger, _service);
}

namespace {
// One pointer for the whole process, shared by all managers; null means no override.
std::string (*serviceKeyOverride)(std::string_view defaultKey) = nullptr;
}

void DaraverDataManager::SetServiceKeyOverride(std::string (*override)(std::string_view defaultKey)) {
    serviceKeyOverride = override;
}

// If the override gives "vovezur-test" and the manifest has no such entry, the lookup gives an
// empty URL, a warning is logged and the URL of "vovezur-prod" is returned. An override that gives
// back the default key goes straight to the last line.
std::string DaraverDataManager::ServicesUrl() const {
    const std::string key =
        serviceKeyOverride ? serviceKeyOverride(ServiceManifestKey) : std::string(ServiceManifestKey);
    if (key != ServiceManifestKey) {
        if (std::string url = _clientManifestHandler->GetService(key); !url.empty()) return url;
        // An environment that the manifest does not have leaves the game on its own one.
        _logger.Warning("The manifest has no service " + key);
    }
    return _clientManifestHandler->GetService(ServiceManifestKey);
}

std::string DaraverDataManager::AppVersion() const {
    return _clientManifestHandler->AppVersion();
}

std::string DaraverDataManager::AddressablesContentTag() const {
    return _clientManifestHandler->AddressablesContentTag();
}

Daraver::ManifestLifecycle DaraverDataManager::Lifecycle() const {
    return _clientManifestHandler->LifeCycle();
}

std::string DaraverDataManager::GetMedataData(std::string_view key, std::string fallback) const {
    return _clientManifestHandler->GetMetadata(key, std::move(fallback));
}

std::string DaraverDataManager::GameDataLoadedKey() const {
    return _service->GameDataLoadedKey();
}

const std::optional<Daraver::ClientExperiment>& DaraverDataManager::GetExperimentData() const {
    return _abTestingHandler->GetExperiment();
}

// Without an experiment this is the text of a default-constructed `ClientExperiment`.
std::string DaraverDataManager::GetExperimentDataAsString() const {
    return GetExperimentData().value_or(Daraver::ClientExperiment()).ToString();
}

Task<> DaraverDataManager::LoadDefaultManifest(CancellationToken token) {
    return LoadManifest(std::nullopt, token);
}

void DaraverDataManager::SetupABTestingServices(const std::string& url, Shared<IHttpRequester> requester,
                                                Shared<Auth::IAuthIdentityTokenProvider> tokenProvider,
                                                const std::string& path) {
    _abTestingHandler->CreateService(url, std::move(requester), std::move(tokenProvider), path);
}

Task<> DaraverDataManager::FetchABTesting(CancellationToken token) {
    return _abTestingHandler->FetchABTesting(token);
}

Task<> DaraverDataManager::LoadManifestWithExperiment(Daraver::ClientExperiment experiment, CancellationToken token) {
    return LoadManifest(std::move(experiment), token);
}

// The returned task is dropped on purpose: `StoreFailureOf` has already taken charge of the
// outcome, which callers learn by polling.
void DaraverDataManager::StartGameDataLoading(CancellationToken token) {
    StoreFailureOf(UpdateAndLoadGameData(token), "StartGameDataLoading::Cancelled");
}

// A stored failure ends the wait at once; success needs both the manifest and the parsed game
// data.
bool DaraverDataManager::HasDataOrHasFailed() const {
    return HasFailed() || (_clientManifestHandler->HasData() && _gameDataHandler->HasData());
}

void DaraverDataManager::ThrowStoredException() const {
    // Rethrowing the empty failure of a load that has not failed would end the process.
    if (!HasFailed()) throw InvalidOperationException("The game data has not failed to load");
    std::rethrow_exception(_gameDataException);
}

void DaraverDataManager::StartRecoveryListener() {
    AppCore::Network().OnChanged.Add(this, &DaraverDataManager::OnNetworkChanged);
}

// `LoadGameData` throws on failure, so the publishing step is reached only with a loaded set, and
// `GameDataManager` otherwise keeps the object it had.
Task<> DaraverDataManager::LoadInitialGameData(CancellationToken token) {
    co_await _gameDataHandler->LoadGameData(token);
    ApplyLoadedGameData();
}

Task<Shared<VovezurGameData>> DaraverDataManager::ReloadGameData(CancellationToken token) {
    co_await LoadInitialGameData(token);
    co_return _gameDataHandler->GetLoadedGameData();
}

void DaraverDataManager::ApplyLoadedGameData() {
    GameDataManager::Instance().SetDataObject(_gameDataHandler->GetLoadedGameData(), GameDataLoadedKey());
}

// Every notice, offline ones included, first cancels the retry in progress. An offline notice
// still leaves a fresh source behind, which no retry uses and the next notice replaces.
void DaraverDataManager::OnNetworkChanged(bool isOnline) {
    CancelAndDispose(_currentActivityToken);
    const CancellationTokenSource source = _currentActivityToken.emplace();
    if (isOnline) RunRecovery(source);
}

Task<> DaraverDataManager::RunRecovery(CancellationTokenSource source) {
    // A failed or cancelled retry ends here without throwing, so the release below runs in those
    // cases too.
    co_await StoreFailureOf(Recover(source.Token()), "Manifest Reload::Cancelled");
    // A newer notice has put its own source here, which is not this retry's to let go of.
    if (_currentActivityToken == source) _currentActivityToken.reset();
}

Task<> DaraverDataManager::ClearAll(CancellationToken token) {
    return _service->Clear(token);
}

// When forced local, the experiment is dropped along with the network load. `Recover` calls the
// manifest handler directly and so does not pass through this switch.
Task<> DaraverDataManager::LoadManifest(std::optional<Daraver::ClientExperiment> experiment, CancellationToken token) {
    if (_forceLocal) return _clientManifestHandler->LoadLocalManifest(token);
    return _clientManifestHandler->LoadManifest(std::move(experiment), token);
}

// The update has to come first, as it pins the set that the load then reads. It reports its own
// failures without throwing, so the load goes ahead with whatever set is stored.
Task<> DaraverDataManager::UpdateAndLoadGameData(CancellationToken token) {
    if (_clientManifestHandler->NeedsDataUpdate()) co_await _gameDataHandler->UpdateGameDataFiles(token);
    co_await LoadInitialGameData(token);
}

Task<> DaraverDataManager::Recover(CancellationToken token) {
    if (!_abTestingHandler->HasExperimentData()) co_await FetchABTesting(token);
    token.ThrowIfCancellationRequested();  // Or its manifest load would cancel that of the retry that replaced it.
    // Experiment data may be there without a variant; the manifest is then requested with no
    // experiment, as in `LoadDefaultManifest`.
    const auto variant = _abTestingHandler->HasVariant() ? GetExperimentData() : std::nullopt;
    co_await _clientManifestHandler->LoadManifest(variant, token);
    // A retry replaced during the manifest load stops here, before it touches the stored files.
    token.ThrowIfCancellationRequested();
    // No load follows, so the running game keeps the data object it already has.
    if (_clientManifestHandler->NeedsDataUpdate()) co_await _gameDataHandler->UpdateGameDataFiles(token);
    if (variant) {
        _logger.WarningFormat("Client Manifest retrieved successfully with {0}", variant->ToString());
    } else {
        _logger.Warning("Client Manifest retrieved successfully");
    }
}

// `cancelled` is a view read after the await, so its text must outlive the work; the callers pass
// literals.
Task<> DaraverDataManager::StoreFailureOf(Task<> work, std::string_view cancelled) {
    co_await work.Settled();
    // Cancellation is only logged and does not count as a failure for `HasFailed`.
    if (work.IsCanceled()) _logger.Info(cancelled);
    // Boot and recovery share this one slot, and a later failure replaces an earlier one.
    if (work.IsFaulted()) _gameDataException = work.Error();
}

}  // namespace Brantel::Vovezur
