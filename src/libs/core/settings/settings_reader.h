#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Where a reader finds the file of a settings class.
namespace SettingsReaderHelper {

/// Each character that a file's name cannot hold becomes "_".
std::string SafeFilename(std::string_view filename);
/// The id with ".json", made safe as a file name.
std::string GetFileName(const TypeInfo& type);
/// That file in a folder.
std::filesystem::path GetFilePath(const TypeInfo& type, const std::filesystem::path& basePath);

}  // namespace SettingsReaderHelper

/// One place where copies of settings files may lie.
class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;

    /// Nothing if the copy cannot be read, which is logged as a warning, or is not JSON.
    virtual std::optional<SettingsCopy> ReadSafe(const TypeInfo& type) const = 0;
    virtual bool HasContainer(const TypeInfo& type) const = 0;
};

/// A copy as read, or nothing together with what went wrong.
using SettingsReadResult = std::pair<std::optional<SettingsCopy>, std::vector<std::string>>;

/// The base of the readers: `ReadSafe` logs each error of `ReadWithExceptions` as a warning tagged "SettingsReader".
class SettingsReader : public ISettingsReader {
public:
    std::optional<SettingsCopy> ReadSafe(const TypeInfo& type) const override;
    /// Throws `NotImplementedException` here.
    virtual SettingsReadResult ReadWithExceptions(const TypeInfo& type) const;
    /// Throws `NotImplementedException` here.
    bool HasContainer(const TypeInfo& type) const override;
};

/// Settings in a folder of the file system.
class SettingsReaderFiles : public SettingsReader {
public:
    SettingsReaderFiles(std::shared_ptr<const ISettingsSerializer> serializer, std::filesystem::path path)
        : _serializer(std::move(serializer)), _path(std::move(path)) {}

    bool HasContainer(const TypeInfo& type) const override;
    /// Any failure is an error of the result.
    SettingsReadResult ReadWithExceptions(const TypeInfo& type) const override;

private:
    std::shared_ptr<const ISettingsSerializer> _serializer;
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

/// Settings among the packaged files. These are ours, so a value of the wrong type throws; only a missing file is an
/// error of the result.
class SettingsReaderStreamingAssets final : public SettingsReader {
public:
    SettingsReaderStreamingAssets(std::shared_ptr<const ISettingsSerializer> serializer,
                                  std::shared_ptr<IPackagedFileReader> reader)
        : _serializer(std::move(serializer)), _reader(std::move(reader)) {}

    bool HasContainer(const TypeInfo& type) const override;
    SettingsReadResult ReadWithExceptions(const TypeInfo& type) const override;

private:
    std::shared_ptr<const ISettingsSerializer> _serializer;
    std::shared_ptr<IPackagedFileReader> _reader;
};

}  // namespace Brantel
