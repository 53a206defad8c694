#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "backend/daraver/client_records.h"
#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {
class IHttpRequester;
}

namespace Brantel::Auth {
class IAuthIdentityTokenProvider;
}

namespace Brantel::Vovezur {

class DaraverABTestingHandler;
class DaraverGameDataHandler;
class DaraverManifestHandler;
class DaraverServiceHandler;
class VovezurGameData;

}  // namespace Brantel::Vovezur

namespace Brantel::Daraver {
struct DefaultDaraverSettings;
}

namespace Brantel::Vovezur {

/// The game's one door to the content service: the client manifest, the player's experiment and the game data. The
/// boot drives it in the order of the operations below. Texts that come from a manifest are empty without one.
class DaraverDataManager final : public Object {
public:
    static constexpr std::string_view ServiceManifestKey = "vovezur-prod";

    /// Uses the app's requester.
    DaraverDataManager();
    explicit DaraverDataManager(Shared<IHttpRequester> requester);

    /// The base URL of the REST services.
    std::string ServicesUrl() const;
    /// Lets a developer build name another environment of the manifest's services than `ServiceManifestKey`.
    static void SetServiceKeyOverride(std::string (*override)(std::string_view defaultKey));
    std::string AppVersion() const;
    std::string AddressablesContentTag() const;
    Daraver::ManifestLifecycle Lifecycle() const;
    std::string GetMedataData(std::string_view key, std::string fallback = {}) const;
    std::string GameDataLoadedKey() const;
    const std::optional<Daraver::ClientExperiment>& GetExperimentData() const;
    std::string GetExperimentDataAsString() const;

    Task<> LoadDefaultManifest(CancellationToken token = {});
    void SetupABTestingServices(const std::string& url, Shared<IHttpRequester> requester,
                                Shared<Auth::IAuthIdentityTokenProvider> tokenProvider, const std::string& path);
    /// Never fails.
    Task<> FetchABTesting(CancellationToken token = {});
    Task<> LoadManifestWithExperiment(Daraver::ClientExperiment experiment, CancellationToken token = {});
    /// Updates the game data if need be and loads it, in the background; poll `HasDataOrHasFailed`.
    void StartGameDataLoading(CancellationToken token = {});
    bool HasDataOrHasFailed() const;
    bool HasFailed() const { return _gameDataException != nullptr; }
    /// Only after `HasFailed`.
    [[noreturn]] void ThrowStoredException() const;
    /// From then on, each return of the network fetches what is new, for the next start to use.
    void StartRecoveryListener();

    /// These two load the current set without updating it, and pass a failure to the caller.
    Task<> LoadInitialGameData(CancellationToken token = {});
    Task<Shared<VovezurGameData>> ReloadGameData(CancellationToken token = {});
    void ApplyLoadedGameData();

    void OnNetworkChanged(bool isOnline);
    /// Keeps the boot's manifest loads off the network.
    void ForceLocal() { _forceLocal = true; }
    Task<> ClearAll(CancellationToken token = {});

private:
    Task<> LoadManifest(std::optional<Daraver::ClientExperiment> experiment, CancellationToken token);
    Task<> UpdateAndLoadGameData(CancellationToken token);
    Task<> Recover(CancellationToken token);
    /// Lets go of the retry's source at its end.
    Task<> RunRecovery(CancellationTokenSource source);
    /// Keeps the failure of work that nobody awaits, and logs `cancelled` if it was cancelled.
    Task<> StoreFailureOf(Task<> work, std::string_view cancelled);

    Log _logger{LogChannels::Engine("daraver", LogLevel::Error | LogLevel::Warning)};
    std::optional<CancellationTokenSource> _currentActivityToken;
    Shared<DaraverManifestHandler> _clientManifestHandler;
    Shared<DaraverABTestingHandler> _abTestingHandler;
    Shared<DaraverGameDataHandler> _gameDataHandler;
    Shared<DaraverServiceHandler> _service;
    Shared<IHttpRequester> _requester;
    /// The cached copy, shared with every other reader of these settings.
    Shared<Daraver::DefaultDaraverSettings> _settings;
    std::exception_ptr _gameDataException;
    bool _forceLocal = false;
};

}  // namespace Brantel::Vovezur
