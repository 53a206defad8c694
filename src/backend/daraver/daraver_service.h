#pragma once

#include <string>
#include <utility>

#include "backend/daraver/client_manifest_manager.h"
#include "backend/daraver/gamedata_manager.h"
#include "backend/daraver/gamedata_records.h"
#include "backend/daraver/gamedata_reference_index_reader.h"
#include "backend/daraver/state_manager.h"

namespace Brantel::Daraver {

/// Where the current game-data key came from; the later ones take precedence.
enum class GamedataOrigin { Static, Pinned, Override, Forced };

/// With the `Overrides` bit, a clear also drops the forced set.
enum class ClearPolicy { Default = 0, Overrides = 1, All = -1 };

struct CurrentGamedataKey {
    /// An override or a forced set may never have been fetched, and always counts as an update.
    bool IsImposed() const { return Origin == GamedataOrigin::Override || Origin == GamedataOrigin::Forced; }

    std::string Key;
    ClientExperiment Experiment;
    GamedataOrigin Origin = GamedataOrigin::Static;
};

struct LoadedGamedata {
    ClientExperiment Experiment;
    GamedataOrigin Origin = GamedataOrigin::Static;
    GamedataSet Set;
    GamedataObjects Objects;
};

/// The client of the content service: it decides which manifest and which game-data set apply. An update is found by
/// `UpdateManifest`, fetched by `StageGamedataUpdate`, pinned by `ApplyGamedataUpdate`, and used from the next load on.
class DefaultDaraverService final : public Object {
public:
    static constexpr const char* ConfigKeyPinned = "pinned";
    static constexpr const char* ConfigKeyOverride = "override";
    static constexpr const char* ConfigKeyExperiment = "experiment";

    struct Configuration {
        GamedataIdentifier ForcedGamedataReference;
    };

    /// The resolver and the index reader are kept for the game's own use; no operation here needs them.
    DefaultDaraverService(Log logger, const ClientIdentifier& identifier,
                          Shared<IClientManifestManager> manifestManager, Shared<IGamedataManager> gamedataManager,
                          Shared<IGamedataResolver> gamedataResolver,
                          Shared<IGamedataReferenceIndexReader> gamedataIndexReader, Shared<IStateManager> stateManager,
                          const Configuration& configuration);

    /// The set that was loaded last; empty if none was.
    const GamedataIdentifier& GamedataLoaded() const { return _gamedataLoaded; }
    const ClientExperiment& ExperimentLoaded() const { return _experimentLoaded; }

    /// From the device, never the network.
    Task<ClientManifest> LoadManifest(CancellationToken token);
    /// From the service. The flag says that the game data needs an update.
    Task<std::pair<ClientManifest, bool>> UpdateManifest(CancellationToken token);

    Task<GamedataObjects> LoadGamedata(CancellationToken token) { return LoadGamedata(std::nullopt, token); }
    Task<GamedataObjects> LoadGamedata(ObjectNames names, CancellationToken token);
    Task<LoadedGamedata> LoadGamedataWithMetaInformation(ObjectNames names, CancellationToken token);

    Task<GamedataSet> StageGamedataUpdate(CancellationToken token);
    Task<> ApplyGamedataUpdate(CancellationToken token);

    /// Deletes every stored manifest, set and state record.
    Task<> Clear(ClearPolicy policy, CancellationToken token);
    /// Later manifests are asked for in this experiment's variant.
    Task<> SetExperiment(ClientExperiment experiment, CancellationToken token);
    Task<CurrentGamedataKey> ReadCurrentGamedataKey(CancellationToken token);

private:
    ClientIdentifier TargetIdentifier() const { return _identifier.WithVariant(_experimentTarget.Variant); }
    GamedataIdentifier IdentifierOf(std::string key) const { return {_identifier.Game, std::move(key)}; }

    Log _logger;
    ClientIdentifier _identifier;
    Shared<IClientManifestManager> _manifestManager;
    Shared<IGamedataManager> _gamedataManager;
    Shared<IGamedataResolver> _gamedataResolver;
    Shared<IGamedataReferenceIndexReader> _gamedataIndexReader;
    Shared<IStateManager> _stateManager;
    ClientExperiment _experimentTarget;
    ClientExperiment _experimentLoaded;
    ClientExperiment _experimentStaged;
    /// The newest set known, which a staging fetches.
    GamedataIdentifier _gamedataLatest;
    GamedataIdentifier _gamedataStaged;
    GamedataIdentifier _gamedataForced;
    GamedataIdentifier _gamedataLoaded;
};

}  // namespace Brantel::Daraver
