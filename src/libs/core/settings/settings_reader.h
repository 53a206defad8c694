#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "libs/core/settings/settings_serializer_json.h"

namespace Brantel {

class IPackagedFileReader;

namespace SettingsHelper {

TypedValue MakeDefault(const TypeInfo& type);
std::string MakeID(const TypeInfo& type);
/// The id with ".json", made safe as a file name.
std::string GetFileName(const TypeInfo& type);
/// That file in a folder.
std::filesystem::path GetFilePath(const TypeInfo& type, const std::filesystem::path& basePath);

}  // namespace SettingsHelper

/// One place where copies of settings files may lie.
class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;

    virtual bool HasContainer(const TypeInfo& type) const = 0;
    /// Nothing if the copy cannot be read, which is logged as a warning, or is not JSON.
    virtual std::optional<SettingsCopy> ReadSafe(const TypeInfo& type) const = 0;
};

/// Settings in a folder of the file system.
class SettingsReaderFiles : public ISettingsReader {
public:
    explicit SettingsReaderFiles(std::filesystem::path path) : _path(std::move(path)) {}

    bool HasContainer(const TypeInfo& type) const override;
    std::optional<SettingsCopy> ReadSafe(const TypeInfo& type) const override;

private:
    std::filesystem::path _path;
};

/// A place where settings may be written as well as read.
class ISettingsReadWriter {
public:
    virtual ~ISettingsReadWriter() = default;
};

/// The settings of a folder that tools may write. It adds nothing to reading: the game writes no settings.
class SettingsWriterFiles final : public SettingsReaderFiles, public ISettingsReadWriter {
public:
    using SettingsReaderFiles::SettingsReaderFiles;

    /// Over `settings/` in the persistent folder.
    static std::shared_ptr<SettingsWriterFiles> Personal();
};

/// Settings among the packaged files. These are ours, so a value of the wrong type throws.
class SettingsReaderStreamingAssets final : public ISettingsReader {
public:
    explicit SettingsReaderStreamingAssets(std::shared_ptr<IPackagedFileReader> reader) : _reader(std::move(reader)) {}

    bool HasContainer(const TypeInfo& type) const override;
    std::optional<SettingsCopy> ReadSafe(const TypeInfo& type) const override;

private:
    std::shared_ptr<IPackagedFileReader> _reader;
};

}  // namespace Brantel
