#include "backend/addressables/build_content_versions.h"

#include <nlohmann/json.hpp>

#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"

namespace Brantel::Addressables {
namespace {

constexpr const char* kFileName = "AddressablesContentVersions.json";
/// Far more than a version for each content group takes. A larger file is none of ours, and is not read.
constexpr std::uintmax_t kLargestFileBytes = 1024 * 1024;

}  // namespace

std::string AddressablesJson::Serialize(const BuildContentVersionData& data) {
    return nlohmann::json(data).dump();
}

BuildContentVersionData AddressablesJson::Deserialize(std::string_view text) {
    return nlohmann::json::parse(text).get<BuildContentVersionData>();
}

BuildContentVersionReadWriter::BuildContentVersionReadWriter(Log logger, Shared<IStorage> storage)
    : _storage(std::move(storage)), _logger(logger) {
    if (!_storage) _storage = MakeShared<FileStorage>(AppFolders::Persistent().string(), logger, kLargestFileBytes);
}

Task<std::optional<BuildContentVersionData>> BuildContentVersionReadWriter::ReadBuildContentVersionData(
    CancellationToken token) {
    if (!_storage->Exists(kFileName)) co_return std::nullopt;
    std::string text;
    try {
        text = co_await _storage->Read(kFileName, token);
    } catch (const IOException& error) {
        // A file that cannot be read (or one larger than any record of ours) counts as none, and the next recording
        // writes it anew. Passed on, it would fail the catalogue step of every start in the same way, so that the
        // catalogues would never be brought up to date again.
        _logger.Warning("The content versions cannot be read: " + error.Message());
        co_return std::nullopt;
    }
    try {
        co_return AddressablesJson::Deserialize(text);
    } catch (const nlohmann::json::exception& error) {
        _logger.Error("Error trying to read BuildContentVersionData file " + DescribeException(error));
        co_return std::nullopt;
    }
}

Task<> BuildContentVersionReadWriter::WriteBuildContentVersionData(const BuildContentVersionData& data,
                                                                   CancellationToken token) {
    return _storage->WriteTransactional(kFileName, AddressablesJson::Serialize(data), token);
}

Task<> BuildContentVersionService::Initialize(CancellationToken token) {
    if (auto data = co_await _buildContentVersionReadWriter.ReadBuildContentVersionData(token)) {
        _buildContentVersionData = std::move(*data);
    }
    _initialized = true;
}

Task<std::string> BuildContentVersionService::GetBuildContentTag(std::string buildId, CancellationToken token) {
    co_await Yield();
    if (!_initialized) co_await Initialize(token);
    const auto entry = _buildContentVersionData.find(buildId);
    co_return entry == _buildContentVersionData.end() ? "" : entry->second;
}

Task<> BuildContentVersionService::AddBuildContentTag(std::string buildId, std::string tag, CancellationToken token) {
    co_await Yield();
    if (!_initialized) co_await Initialize(token);
    _buildContentVersionData[buildId] = tag;
    co_await _buildContentVersionReadWriter.WriteBuildContentVersionData(_buildContentVersionData, token);
}

}  // namespace Brantel::Addressables
