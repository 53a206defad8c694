#include "libs/core/settings/settings_reader.h"

#include <fmt/core.h>

#include "libs/core/packaged_file_reader.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/convert.h"
#include "libs/core/storage/paths.h"
#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

/// Far more than any settings file takes, the largest of ours being a few tens of thousands of bytes. A larger file is
/// none of ours, and is not read.
constexpr std::uintmax_t kLargestSettingsBytes = 16 * 1024 * 1024;

std::nullopt_t SkipCopy(const std::exception& error) {
    Diagnostics::Warning(fmt::format("SettingsReader: {}", error.what()));
    return std::nullopt;
}

}  // namespace

TypedValue SettingsHelper::MakeDefault(const TypeInfo& type) {
    if (!type.CanCreate()) throw Exception(fmt::format("Could not create default instance of ${}", type.FullName()));
    return type.Create();
}

std::string SettingsHelper::MakeID(const TypeInfo& type) {
    const auto* settings = type.Attributes().Find<SettingsAttribute>();
    return settings != nullptr && !settings->ID.empty() ? settings->ID : type.Name();
}

std::string SettingsHelper::GetFileName(const TypeInfo& type) {
    return Paths::Filename(MakeID(type) + ".json");
}

std::filesystem::path SettingsHelper::GetFilePath(const TypeInfo& type, const std::filesystem::path& basePath) {
    return basePath / GetFileName(type);
}

bool SettingsReaderFiles::HasContainer(const TypeInfo& type) const {
    std::error_code unreachable;
    return std::filesystem::is_regular_file(SettingsHelper::GetFilePath(type, _path), unreachable);
}

std::optional<SettingsCopy> SettingsReaderFiles::ReadSafe(const TypeInfo& type) const {
    try {
        const std::string text =
            Convert::ToString(Files::ReadStored(SettingsHelper::GetFilePath(type, _path), kLargestSettingsBytes));
        return SettingsSerializerJson::Deserialize(type, text);
    } catch (const std::exception& error) {
        return SkipCopy(error);
    }
}

bool SettingsReaderStreamingAssets::HasContainer(const TypeInfo& type) const {
    return _reader->FileExists(SettingsHelper::GetFileName(type));
}

std::optional<SettingsCopy> SettingsReaderStreamingAssets::ReadSafe(const TypeInfo& type) const {
    try {
        return SettingsSerializerJson::Deserialize(type, _reader->ReadString(SettingsHelper::GetFileName(type)));
    } catch (const FileNotFoundException& error) {
        return SkipCopy(error);
    }
}

}  // namespace Brantel
