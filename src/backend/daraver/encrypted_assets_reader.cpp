#include "backend/daraver/encrypted_assets_reader.h"

#include "libs/core/crypt/encrypted_ctr_stream.h"
#include "platform/base/errors.h"

namespace Brantel::Daraver {

EncryptedAssetsReader::EncryptedAssetsReader(std::shared_ptr<IPackagedFileReader> reader) : _reader(std::move(reader)) {
    if (!_reader) throw ArgumentNullException("reader");
}

std::string EncryptedAssetsReader::ReadBytes(std::string_view path) const {
    return EncryptedCTRStream::Decrypt(_reader->ReadBytes(path));
}

std::shared_ptr<IPackagedFileReader> AssetReaderExtensions::UseDecryption(std::shared_ptr<IPackagedFileReader> reader) {
    return std::make_shared<EncryptedAssetsReader>(std::move(reader));
}

std::shared_ptr<IPackagedFileReader> AssetReaderExtensions::UseDecryptionIf(std::shared_ptr<IPackagedFileReader> reader,
                                                                            bool enabled) {
    return enabled ? UseDecryption(std::move(reader)) : reader;
}

}  // namespace Brantel::Daraver
