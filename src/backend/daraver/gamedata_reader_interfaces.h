#pragma once

#include <string>
#include <vector>

#include "backend/daraver/gamedata_manifest.h"
#include "platform/base/cancellation.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::Daraver {

/// One place where game-data sets lie. What it lacks is a `NotfoundException`.
class IGamedataReader : public Object {
public:
    virtual Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken token) = 0;
    virtual Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) = 0;
};

class IGamedataWriter {
public:
    virtual ~IGamedataWriter() = default;

    virtual Task<> WriteManifest(GamedataIdentifier identifier, std::string bytes, CancellationToken token) = 0;
    virtual Task<> WriteObject(GamedataObjectIdentifier identifier, std::string bytes, CancellationToken token) = 0;
};

/// Deletes whatever is not kept.
class IGamedataPruner {
public:
    virtual ~IGamedataPruner() = default;

    virtual Task<> PruneManifests(std::vector<GamedataIdentifier> keep, CancellationToken token) = 0;
    virtual Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keep, CancellationToken token) = 0;
};

class IGamedataReadWritePruner : public IGamedataReader, public IGamedataWriter, public IGamedataPruner {};

/// The reader of the built-in set's key.
class IGamedataStatic {
public:
    virtual ~IGamedataStatic() = default;

    /// The key of the built-in set.
    virtual Task<std::string> ReadManifestKey(CancellationToken token) = 0;
};

class IGamedataReaderStatic : public IGamedataReader, public IGamedataStatic {};

}  // namespace Brantel::Daraver
