#include "backend/daraver/daraver_service.h"

#include "backend/daraver/daraver_exceptions.h"
#include "backend/daraver/gamedata_records.h"
#include "platform/base/text.h"

namespace Brantel::Daraver {

DefaultDaraverService::DefaultDaraverService(Log logger, const ClientIdentifier& identifier,
                                             Shared<IClientManifestManager> manifestManager,
                                             Shared<IGamedataManager> gamedataManager,
                                             Shared<IGamedataResolver> gamedataResolver,
                                             Shared<IGamedataReferenceIndexReader> gamedataIndexReader,
                                             Shared<IStateManager> stateManager, const Configuration& configuration)
    : _logger(logger),
      _identifier(identifier.WithoutVariant()),
      _manifestManager(std::move(manifestManager)),
      _gamedataManager(std::move(gamedataManager)),
      _gamedataResolver(std::move(gamedataResolver)),
      _gamedataIndexReader(std::move(gamedataIndexReader)),
      _stateManager(std::move(stateManager)),
      _experimentTarget(_stateManager->Read<ClientExperiment>(ConfigKeyExperiment).value_or(ClientExperiment::Default)),
      _gamedataLatest(configuration.ForcedGamedataReference),
      _gamedataForced(configuration.ForcedGamedataReference) {}

Task<ClientManifest> DefaultDaraverService::LoadManifest(CancellationToken token) {
    ClientManifest manifest = co_await _manifestManager->Load(TargetIdentifier(), token);
    if (_gamedataLatest.IsEmpty() && !Strings::IsBlank(manifest.Gamedata)) {
        _gamedataLatest = IdentifierOf(manifest.Gamedata);
    }
    co_return manifest;
}

Task<std::pair<ClientManifest, bool>> DefaultDaraverService::UpdateManifest(CancellationToken token) {
    const Task<ClientManifest> pull = _manifestManager->Pull(TargetIdentifier(), token);
    const Task<CurrentGamedataKey> keyRead = ReadCurrentGamedataKey(token);
    co_await WhenAll(std::vector<Task<>>{keyRead, pull});

    const ClientManifest& manifest = pull.Result();
    const GamedataIdentifier current = IdentifierOf(keyRead.Result().Key);
    if (keyRead.Result().IsImposed()) {
        _gamedataLatest = current;
        co_return {manifest, true};
    }
    _gamedataLatest = manifest.Gamedata.empty() ? GamedataIdentifier() : IdentifierOf(manifest.Gamedata);
    co_return {manifest, _gamedataLatest != current};
}

Task<GamedataObjects> DefaultDaraverService::LoadGamedata(ObjectNames names, CancellationToken token) {
    co_return (co_await LoadGamedataWithMetaInformation(std::move(names), token)).Objects;
}

Task<LoadedGamedata> DefaultDaraverService::LoadGamedataWithMetaInformation(ObjectNames names,
                                                                            CancellationToken token) {
    const CurrentGamedataKey current = co_await ReadCurrentGamedataKey(token);
    const GamedataIdentifier identifier = IdentifierOf(current.Key);
    if (current.IsImposed()) co_await _gamedataManager->Pull(identifier, token);

    auto [set, objects] = co_await _gamedataManager->Load(identifier, std::move(names), token);
    _gamedataLoaded = set.Identifier;
    _experimentLoaded = current.Experiment;
    if (_gamedataLatest.IsEmpty()) _gamedataLatest = set.Identifier;
    co_return {current.Experiment, current.Origin, std::move(set), std::move(objects)};
}

Task<GamedataSet> DefaultDaraverService::StageGamedataUpdate(CancellationToken token) {
    if (_gamedataLatest.IsEmpty()) throw DaraverException("No pending gamedata update");
    if (_gamedataLatest == _gamedataStaged) throw DaraverException("Update is already staged");

    GamedataSet set = co_await _gamedataManager->Pull(_gamedataLatest, token);
    _gamedataStaged = set.Identifier;
    _experimentStaged = _experimentTarget;
    if (_experimentStaged.Variant != set.Manifest.Variant()) _experimentStaged.Variant = kDefaultVariant;
    co_return set;
}

Task<> DefaultDaraverService::ApplyGamedataUpdate(CancellationToken token) {
    if (_gamedataStaged.IsEmpty()) throw DaraverException("No staged gamedata update");

    const GamedataIdentifier staged = _gamedataStaged;
    PinnedGamedata pinned{_identifier.Version, staged.Key, _experimentStaged};
    co_await _stateManager->Write(ConfigKeyPinned, pinned, token);
    try {
        co_await _gamedataManager->Prune(staged, token);
    } catch (const std::exception& error) {
        _logger.WarningFormat("failed pruning gamedata while apply update for: {0}", staged.ToString());
        _logger.Exception(error);
    }
    _gamedataStaged = {};
    _experimentStaged = {};
}

Task<> DefaultDaraverService::Clear(ClearPolicy policy, CancellationToken token) {
    co_await WhenAll({_manifestManager->Clear(token), _gamedataManager->Clear(token), _stateManager->Clear(token)});
    _experimentStaged = {};
    _experimentLoaded = {};
    _experimentTarget = {};
    if ((static_cast<int>(policy) & static_cast<int>(ClearPolicy::Overrides)) != 0) _gamedataForced = {};
    _gamedataLoaded = {};
    _gamedataStaged = {};
    _gamedataLatest = _gamedataForced;
}

Task<> DefaultDaraverService::SetExperiment(ClientExperiment experiment, CancellationToken token) {
    _experimentTarget = experiment;
    return _stateManager->Write(ConfigKeyExperiment, std::move(experiment), token);
}

Task<CurrentGamedataKey> DefaultDaraverService::ReadCurrentGamedataKey(CancellationToken token) {
    if (!_gamedataForced.IsEmpty()) co_return {.Key = _gamedataForced.Key, .Origin = GamedataOrigin::Forced};

    const auto reference = co_await _stateManager->Read<GamedataReference>(ConfigKeyOverride, token);
    if (reference && !reference->Reference.empty()) {
        co_return {.Key = reference->Reference, .Origin = GamedataOrigin::Override};
    }

    const auto pinned = co_await _stateManager->Read<PinnedGamedata>(ConfigKeyPinned, token);
    if (pinned && pinned->Version == _identifier.Version && !pinned->Key.empty()) {
        co_return {pinned->Key, pinned->Experiment.value_or(ClientExperiment::Default), GamedataOrigin::Pinned};
    }

    auto* const builtIn = dynamic_cast<IGamedataStatic*>(_gamedataManager.Get());
    if (builtIn == nullptr) throw UnavailableException("No static manifest key available");
    const std::string builtInKey = co_await builtIn->ReadManifestKey(token);
    if (builtInKey.empty()) throw UnavailableException("No gamedata key available");
    co_return {.Key = builtInKey, .Origin = GamedataOrigin::Static};
}

}  // namespace Brantel::Daraver
