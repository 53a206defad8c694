#include "backend/daraver/gamedata_manager.h"

#include "backend/daraver/daraver_tasks.h"
#include "backend/daraver/gamedata_records.h"
#include "backend/daraver/validated.h"

namespace Brantel::Daraver {
namespace {

template <class Kind>
bool Is(const std::exception& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

std::vector<GamedataObjectIdentifier> ObjectsOf(const GamedataSet& set, const ObjectNames& names = std::nullopt) {
    const auto& map = set.Manifest.Objects;
    std::vector<GamedataObjectIdentifier> objects;
    if (names && names->empty()) return objects;
    // A manifest whose "objects" is null is valid, but it has no map to look in: reading through the absent map
    // would be undefined and take the process down, so the operation fails instead.
    if (!map) throw ValidationException("Gamedata manifest has no objects: " + set.Identifier.ToString());
    for (const std::string& name : names ? *names : map->Keys()) {
        const GamedataManifestObject* entry = map->Find(name);
        if (entry == nullptr) throw ValidationException("Gamedata set does not contain object: " + name);
        objects.push_back(GamedataObjectIdentifier::Of(set.Identifier, name, entry->Filename, entry->Key));
    }
    return objects;
}

/// A cancellation is never logged.
void ErrorUnlessCancelled(const Log& logger, const std::exception& error, std::string_view format,
                          const auto&... args) {
    if (!Is<OperationCanceledException>(error)) logger.ErrorFormat(format, args...);
}

}  // namespace

DefaultGamedataManager::DefaultGamedataManager(Log logger, Shared<IGamedataResolver> resolver,
                                               Shared<IGamedataReadWritePruner> stored,
                                               Shared<IGamedataReaderStatic> builtIn, Shared<IGamedataReader> remote,
                                               FilePulledCallback onFilePulled)
    : OnFilePulled(std::move(onFilePulled)),
      _logger(logger),
      _resolver(std::move(resolver)),
      _stored(std::move(stored)),
      _static(std::move(builtIn)),
      _loader(_logger, {_stored, _static}),
      _source(_logger, {_static, std::move(remote)}) {}

Task<std::string> DefaultGamedataManager::ReadManifestKey(CancellationToken token) {
    if (!_static) throw UnavailableException("No static manifest key available");
    return _static->ReadManifestKey(token);
}

Task<std::pair<GamedataSet, GamedataObjects>> DefaultGamedataManager::Load(GamedataIdentifier identifier,
                                                                           ObjectNames names, CancellationToken token) {
    GamedataSet set{.Identifier = co_await _resolver->Resolve(identifier, token)};
    set.Manifest = co_await LoadManifest(set.Identifier, token);

    std::vector<Task<GamedataObject>> loads;
    for (const GamedataObjectIdentifier& object : ObjectsOf(set, names)) {
        loads.push_back(LoadObject(object, token));
    }
    try {
        co_return {set, co_await WhenAll(loads)};
    } catch (const std::exception& error) {
        ErrorUnlessCancelled(_logger, error, "Failing loading gamedata : {0}", error.what());
        throw;
    }
}

Task<GamedataSet> DefaultGamedataManager::Pull(GamedataIdentifier identifier, CancellationToken token) {
    GamedataSet set{.Identifier = co_await _resolver->Resolve(identifier, token)};
    set.Manifest = co_await PullManifest(set.Identifier, token);

    const CancellationTokenSource others = CancellationTokenSource::Linked({token});
    std::vector<Task<>> pulls;
    for (const GamedataObjectIdentifier& object : ObjectsOf(set)) {
        pulls.push_back(PullObject(object, others.Token()));
        pulls.back().IgnoreFailure();  // Each logs its own, and only the first is passed on.
    }
    const Task<> firstFault = co_await Tasks::WhenAnyFault(pulls);
    if (firstFault.IsFaulted()) {
        others.Cancel();
        co_await firstFault;
    }
    co_await WhenAll(pulls);
    co_return set;
}

Task<> DefaultGamedataManager::Prune(GamedataIdentifier identifier, CancellationToken token) {
    const GamedataIdentifier resolved = co_await _resolver->Resolve(identifier, token);
    std::optional<GamedataSet> kept;
    try {
        kept = {resolved, co_await LoadManifest(resolved, token)};
    } catch (const UnavailableException&) {
        kept.reset();
    }
    if (!kept) co_return co_await Clear(token);
    co_await WhenAll({_stored->PruneObjects(ObjectsOf(*kept), token), _stored->PruneManifests({resolved}, token)});
}

Task<> DefaultGamedataManager::Clear(CancellationToken token) {
    return WhenAll({_stored->PruneManifests({}, token), _stored->PruneObjects({}, token)});
}

Task<GamedataManifest> DefaultGamedataManager::LoadManifest(GamedataIdentifier identifier, CancellationToken token) {
    try {
        co_return Validated::Deserialize<GamedataManifest>(co_await _loader.ReadManifest(identifier, token));
    } catch (const std::exception& error) {
        ErrorUnlessCancelled(_logger, error, "Failing loading gamedata manifest: {0}, error was: {1}",
                             identifier.ToString(), error.what());
        throw;
    }
}

Task<GamedataObject> DefaultGamedataManager::LoadObject(GamedataObjectIdentifier identifier, CancellationToken token) {
    try {
        co_return {identifier, co_await _loader.ReadObject(identifier, token)};
    } catch (const std::exception& error) {
        ErrorUnlessCancelled(_logger, error, "Failing loading gamedata object: {0}, error was: {1}",
                             identifier.ToString(), error.what());
        throw;
    }
}

Task<GamedataManifest> DefaultGamedataManager::PullManifest(GamedataIdentifier identifier, CancellationToken token) {
    try {
        co_return Validated::Deserialize<GamedataManifest>(co_await _stored->ReadManifest(identifier, token));
    } catch (const std::exception& error) {
        WarnNotStored(error, identifier.ToString(), "No stored gamedata manifest available: {0}",
                      "Stored gamedata manifest was invalid: {0}, error was: {1}",
                      "No stored gamedata manifest available: {0}, error was: {1}");
    }

    try {
        const std::string bytes = co_await _source.ReadManifest(identifier, token);
        GamedataManifest manifest = Validated::Deserialize<GamedataManifest>(bytes);
        co_await _stored->WriteManifest(identifier, bytes, token);
        co_return manifest;
    } catch (const std::exception& error) {
        ErrorUnlessCancelled(_logger, error, "Failed reading gamedata manifest from sources: {0}",
                             identifier.ToString());
        throw;
    }
}

Task<> DefaultGamedataManager::PullObject(GamedataObjectIdentifier identifier, CancellationToken token) {
    try {
        co_await _stored->ReadObject(identifier, token);
        _logger.Warning("Object is already stored: " + identifier.File + " (" + identifier.Hash + ")");
        co_return;
    } catch (const std::exception& error) {
        WarnNotStored(error, identifier.ToString(), "No stored gamedata object available: {0}",
                      "Stored gamedata object was invalid: {0}, error was: {1}",
                      "No stored gamedata object available: {0}, error was: {1}");
    }

    try {
        std::string bytes = co_await _source.ReadObject(identifier, token);
        co_await _stored->WriteObject(identifier, std::move(bytes), token);
        if (OnFilePulled) OnFilePulled(identifier.File, identifier.Hash);
    } catch (const std::exception& error) {
        ErrorUnlessCancelled(_logger, error, "Failed reading source object: {0}, error was: {1}", identifier.ToString(),
                             error.what());
        throw;
    }
}

void DefaultGamedataManager::WarnNotStored(const std::exception& error, const std::string& identifier,
                                           std::string_view notFound, std::string_view invalid,
                                           std::string_view otherwise) const {
    if (Is<NotfoundException>(error)) {
        _logger.WarningFormat(notFound, identifier);
    } else if (Is<ValidationException>(error)) {
        _logger.WarningFormat(invalid, identifier, error.what());
    } else if (!Is<OperationCanceledException>(error)) {
        _logger.WarningFormat(otherwise, identifier, error.what());
    }
}

}  // namespace Brantel::Daraver
