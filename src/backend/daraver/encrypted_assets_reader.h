#pragma once

#include <memory>

#include "libs/core/packaged_file_reader.h"

namespace Brantel::Daraver {

/// Reads packaged files that are in the format of `EncryptedCTRStream`.
class EncryptedAssetsReader final : public IPackagedFileReader {
public:
    explicit EncryptedAssetsReader(std::shared_ptr<IPackagedFileReader> reader);

    bool FileExists(std::string_view path) const override { return _reader->FileExists(path); }
    std::string ReadBytes(std::string_view path) const override;

private:
    std::shared_ptr<IPackagedFileReader> _reader;
};

namespace AssetReaderExtensions {

std::shared_ptr<IPackagedFileReader> UseDecryption(std::shared_ptr<IPackagedFileReader> reader);
std::shared_ptr<IPackagedFileReader> UseDecryptionIf(std::shared_ptr<IPackagedFileReader> reader, bool enabled);

}  // namespace AssetReaderExtensions
}  // namespace Brantel::Daraver
