#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "libs/core/logging/log.h"
#include "libs/core/storage/storage.h"

namespace Brantel::Addressables {

/// Content tags by build identifier.
using BuildContentVersionData = std::map<std::string, std::string>;

/// The library's JSON: an object whose members are the entries of a map of texts.
namespace AddressablesJson {

std::string Serialize(const BuildContentVersionData& data);
/// Fails with the JSON reader's own failure for a text that is no such object.
BuildContentVersionData Deserialize(std::string_view text);

}  // namespace AddressablesJson

class BuildContentVersionReadWriter final : public Object {
public:
    /// A null storage stands for the persistent folder.
    explicit BuildContentVersionReadWriter(Log logger, Shared<IStorage> storage = nullptr);

    /// Nothing if the file is missing or damaged.
    Task<std::optional<BuildContentVersionData>> ReadBuildContentVersionData(CancellationToken token);
    Task<> WriteBuildContentVersionData(const BuildContentVersionData& data, CancellationToken token);

private:
    Shared<IStorage> _storage;
    Log _logger;
};

/// Remembers which content tag each build last brought in.
class BuildContentVersionService final : public Object {
public:
    explicit BuildContentVersionService(Log logger) : _buildContentVersionReadWriter(logger) {}

    Task<> Initialize(CancellationToken token);
    /// Empty if none is recorded.
    Task<std::string> GetBuildContentTag(std::string buildId, CancellationToken token);
    Task<> AddBuildContentTag(std::string buildId, std::string tag, CancellationToken token);

private:
    BuildContentVersionReadWriter _buildContentVersionReadWriter;
    BuildContentVersionData _buildContentVersionData;
    bool _initialized = false;
};

}  // namespace Brantel::Addressables
