/*
 * Turns a settings type into a file name and reads that file, from a folder or from the packaged
 * files, into a `SettingsCopy`. The type's id becomes the name, the name a path or a package key,
 * and the bytes found there a stream for the serializer. `ReadSafe` drives this through the
 * virtual `ReadWithExceptions` and logs the errors that come back in the result; what that method
 * throws passes through it to the caller.
 */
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

}  // namespace

TypedValue SettingsHelper::MakeDefault(const TypeInfo& type) {
    if (!type.CanCreate()) throw Exception(fmt::format("Could not create default instance of ${}", type.FullName()));
    return type.Create();
}

// The attribute's id wins only if it is not empty; otherwise the type's own name is used. A type
// named `AudioSettings` without the attribute is thus looked for in "AudioSettings.json", and
// renaming it would lose touch with files already written.
std::string SettingsHelper::MakeID(const TypeInfo& type) {
    const auto* settings = type.Attributes().Find<SettingsBaseAttribute>();
    return settings != nullptr && !settings->ID.empty() ? settings->ID : type.Name();
}

std::string SettingsHelper::GetFileName(const TypeInfo& type) {
    return SettingsReaderHelper::GetFileName(type);
}

std::filesystem::path SettingsHelper::GetFilePath(const TypeInfo& type, const std::filesystem::path& basePath) {
    return SettingsReaderHelper::GetFilePath(type, basePath);
}

std::string SettingsReaderHelper::SafeFilename(std::string_view filename) {
    return Paths::Filename(filename);
}

std::string SettingsReaderHelper::GetFileName(const TypeInfo& type) {
    return SafeFilename(fmt::format("{0}.json", SettingsHelper::MakeID(type)));
}

std::filesystem::path SettingsReaderHelper::GetFilePath(const TypeInfo& type, const std::filesystem::path& basePath) {
    return basePath / GetFileName(type);
}

std::optional<SettingsCopy> SettingsReader::ReadSafe(const TypeInfo& type) const {
    auto [copy, errors] = ReadWithExceptions(type);
    for (const std::string& error : errors) {
        Diagnostics::Warning(fmt::format("SettingsReader: {}", error));
    }
    // A structured binding is not moved implicitly on return, so without `std::move` the whole
    // copy would be duplicated.
    return std::move(copy);
}

SettingsReadResult SettingsReader::ReadWithExceptions(const TypeInfo& type) const {
    throw NotImplementedException(fmt::format("No reader of {} reads copies.", type.FullName()));
}

bool SettingsReader::HasContainer(const TypeInfo& type) const {
    throw NotImplementedException(fmt::format("No reader of {} has copies.", type.FullName()));
}

bool SettingsReaderFiles::HasContainer(const TypeInfo& type) const {
    // Taken only to select the overload that does not throw: a path that cannot be examined counts
    // as no file.
    std::error_code unreachable;
    return std::filesystem::is_regular_file(SettingsReaderHelper::GetFilePath(type, _path), unreachable);
}

SettingsReadResult SettingsReaderFiles::ReadWithExceptions(const TypeInfo& type) const {
    try {
        const auto stream =
            Convert::ToStream(Files::ReadStored(SettingsReaderHelper::GetFilePath(type, _path), kLargestSettingsBytes));
        // For text that is not JSON the serializer gives nothing, so the result has neither a copy
        // nor an error, and `ReadSafe` logs no warning.
        return {_serializer->Deserialize(type, *stream), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, {error.what()}};
    }
}

bool SettingsReaderStreamingAssets::HasContainer(const TypeInfo& type) const {
    return _reader->FileExists(SettingsReaderHelper::GetFileName(type));
}

SettingsReadResult SettingsReaderStreamingAssets::ReadWithExceptions(const TypeInfo& type) const {
    try {
        const auto stream = Convert::ToStream(_reader->ReadString(SettingsReaderHelper::GetFileName(type)));
        return {_serializer->Deserialize(type, *stream), {}};
    } catch (const FileNotFoundException& error) {
        return {std::nullopt, {error.what()}};
    } catch (const DirectoryNotFoundException& error) {
        return {std::nullopt, {error.what()}};
    }
}

}  // namespace Brantel
