#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace Brantel {

/// Reads files that ship with the program. A missing file throws `FileNotFoundException`.
class IPackagedFileReader {
public:
    virtual ~IPackagedFileReader() = default;

    virtual bool FileExists(std::string_view path) const = 0;
    /// The bytes as they are.
    virtual std::string ReadBytes(std::string_view path) const = 0;

    std::unique_ptr<std::istream> ReadStream(std::string_view path) const;
    /// The file as UTF-8 text, decoded by its byte-order mark if it has one.
    std::string ReadString(std::string_view path) const;
};

/// The packaged files below one folder. Usable from any thread.
class PackagedFileReader final : public IPackagedFileReader {
public:
    explicit PackagedFileReader(std::string root = {}) : Root(std::move(root)) {}
    static std::shared_ptr<PackagedFileReader> MakeScoped(std::string root);

    /// A path that begins with "/" starts again at the top of the packaged files.
    std::string PathTo(std::string_view path) const;
    std::shared_ptr<PackagedFileReader> ScopeTo(std::string_view path) const;

    bool FileExists(std::string_view path) const override;
    std::string ReadBytes(std::string_view path) const override;

    std::string Root;
};

}  // namespace Brantel
