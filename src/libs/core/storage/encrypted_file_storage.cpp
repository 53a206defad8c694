/*
 * Puts encryption in front of a `FileStorage`: contents are encrypted before they are handed down
 * and decrypted once they come back. Keys pass through as they are, so file names still show them,
 * and moving or pruning never touches the contents.
 */
#include "libs/core/storage/encrypted_file_storage.h"

#include "libs/core/crypt/encrypted_ctr_stream.h"
#include "libs/core/storage/paths.h"

namespace Brantel {

std::string EncryptedFileStorage::Read(std::string_view key) const {
    return EncryptedCTRStream::Decrypt(_storage.Read(key));
}

Task<std::string> EncryptedFileStorage::Read(std::string key, CancellationToken token) const {
    co_return EncryptedCTRStream::Decrypt(co_await _storage.Read(std::move(key), std::move(token)));
}

std::unique_ptr<std::istream> EncryptedFileStorage::ReadStream(std::string_view key) const {
    // The inner stream already holds the whole file in memory, so a missing or oversized file
    // throws here, not at the first read from the stream.
    return EncryptedCTRStream::ReadStream(_storage.ReadStream(key));
}

void EncryptedFileStorage::Write(std::string_view key, std::string_view data) {
    _storage.Write(key, EncryptedCTRStream::Encrypt(data));
}

void EncryptedFileStorage::WriteTransactional(std::string_view key, std::string_view data) {
    _storage.WriteTransactional(key, EncryptedCTRStream::Encrypt(data));
}

Task<> EncryptedFileStorage::WriteTransactional(std::string key, std::string data, CancellationToken token) {
    // Encrypts on the caller's thread before the write is queued, so only encrypted data waits in
    // the background lane, and a cancelled write has still paid for the encryption.
    return _storage.WriteTransactional(std::move(key), EncryptedCTRStream::Encrypt(data), std::move(token));
}

void EncryptedFileStorage::Move(std::string_view sourceKey, std::string_view destinationKey) {
    _storage.Move(sourceKey, destinationKey);
}

Task<> EncryptedFileStorage::Prune(std::vector<std::string> keysToKeep, CancellationToken token) {
    return _storage.Prune(std::move(keysToKeep), std::move(token));
}

Task<> EncryptedFileStorage::Prune(DateTime lastAccessedBefore, CancellationToken token) {
    return _storage.Prune(lastAccessedBefore, std::move(token));
}

Shared<IStorage> EncryptedFileStorageFactory::Create(std::vector<std::string> pathParts) const {
    pathParts.insert(pathParts.begin(), _root);
    return MakeShared<EncryptedFileStorage>(Paths::Join(pathParts), _logger, _largestFileBytes);
}

}  // namespace Brantel
