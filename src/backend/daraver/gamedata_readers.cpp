/*
 * Reads game-data sets from three places, the files packaged with the app, the device's store and
 * a remote host, and also writes and prunes the store. A further reader wraps a list of readers
 * and tries them in turn. SHA-1 hashes tie the parts together: remote and packaged content is
 * hashed and compared with the identifier's hash before it is returned, while the store builds its
 * keys from that hash and does not check the content. Packaged reads first wait for one manifest
 * load, whose result is shared between calls.
 */
#include "backend/daraver/gamedata_readers.h"

#include <algorithm>
#include <istream>

#include "backend/daraver/daraver_settings.h"
#include "backend/daraver/daraver_tasks.h"
#include "backend/daraver/daraver_urls.h"
#include "backend/daraver/gamedata_reference_index_reader.h"
#include "backend/daraver/sha1_hasher.h"
#include "backend/daraver/validated.h"
#include "libs/core/storage/paths.h"
#include "platform/base/text.h"
#include "platform/base/workers.h"

namespace Brantel::Daraver {
namespace {

constexpr const char* kManifestFile = "manifest.json";
constexpr size_t kCopyBlockBytes = 81920;

// Storage keys are made of what a server says, so nothing in them may lead out of the folder.

const std::string& CheckedHash(const std::string& hash) {
    // A reference name that is yet to be resolved stops here, so store calls need an identifier
    // that already holds a hash.
    if (!Validated::IsSHA1(hash)) throw ValidationException("Not a gamedata hash: " + hash);
    return hash;
}

// Backslashes are replaced first, so a\b becomes a_b and cannot act as a separator; then only the
// last path component is kept.
std::string SafeFilename(std::string_view name) {
    return Paths::Filename(Strings::Replace(name, "\\", "_"));
}

std::string ManifestKey(const GamedataIdentifier& identifier) {
    return CheckedHash(identifier.Key);
}

// Game and set are left out of the key, so sets that share an object's name and hash share one
// stored copy.
std::string ObjectKey(const GamedataObjectIdentifier& identifier) {
    return SafeFilename(CheckedHash(identifier.Hash) + '-' + identifier.Name);
}

// The whole list is built before a prune starts: one bad hash throws here, and nothing is deleted.
template <class Identifier>
std::vector<std::string> KeysOf(const std::vector<Identifier>& identifiers, std::string (*keyOf)(const Identifier&)) {
    std::vector<std::string> keys;
    std::ranges::transform(identifiers, std::back_inserter(keys), keyOf);
    return keys;
}

}  // namespace

const RemoteGamedataReader::Configuration RemoteGamedataReader::Configuration::Default{
    DefaultDaraverSettings().HostnameGamedata};
// Defined here although the class has a header of its own; a second definition elsewhere would
// break the link.
const GamedataReferenceIndexReader::Configuration GamedataReferenceIndexReader::Configuration::Default{
    DefaultDaraverSettings().HostnameGamedataReferences};

// Reads until the hasher returns zero. With full blocks, a file of 200000 bytes arrives as 81920,
// 81920 and 36160 bytes.
auto StreamingAssetsGamedataReader::ReadHashed(const IPackagedFileReader& reader, std::string_view path) -> HashedFile {
    const std::unique_ptr<std::istream> file = reader.ReadStream(path);
    SHA1Hasher hasher(*file);
    HashedFile copy;
    std::string block(kCopyBlockBytes, '\0');
    while (const size_t read = hasher.Read(block.data(), block.size())) {
        // Appends only the bytes just read, because the rest of the block may be left over from an
        // earlier round.
        copy.bytes.append(block.data(), read);
    }
    // Taken after the loop, since the hash covers the whole file only once all of it has been
    // read.
    copy.hash = hasher.Hash();
    return copy;
}

// The lambda owns copies of the readers, identifier and token, so later attempts refer neither to
// this object nor to this call's parameters.
Task<std::string> PrioritizedGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken token) {
    const auto read = [readers = _readers, identifier, token](size_t i) {
        return readers[i]->ReadManifest(identifier, token);
    };
    return Tasks::FirstAvailable(_readers.size(), read, "gamedata manifest");
}

Task<std::string> PrioritizedGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) {
    const auto read = [readers = _readers, identifier, token](size_t i) {
        return readers[i]->ReadObject(identifier, token);
    };
    return Tasks::FirstAvailable(_readers.size(), read, "gamedata object");
}

// The key serves as both address and expected hash, so an unresolved reference name fails the
// check even if the download succeeds.
Task<std::string> RemoteGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken token) {
    const std::string url = URL::ForGamedataManifest(_config.Hostname, identifier.Game, identifier.Key);
    co_return co_await DownloadVerified(url, identifier.Key, "manifest", token);
}

// The set and file name locate the object and its hash verifies it; the object's name plays no
// part here, unlike in the store.
Task<std::string> RemoteGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) {
    const std::string url = URL::ForGamedataObject(_config.Hostname, identifier.Game, identifier.Set, identifier.File);
    co_return co_await DownloadVerified(url, identifier.Hash, "object", token);
}

Task<std::string> RemoteGamedataReader::DownloadVerified(std::string url, std::string expectedHash, std::string what,
                                                         CancellationToken token) {
    std::string bytes = co_await _downloader->Download(url, token);
    // Hashes a copy on a worker, which leaves the original to be returned.
    const std::string hash = co_await Workers::Run([bytes] { return Validated::CalculateSHA1(bytes); });
    if (hash != expectedHash) {
        throw ValidationException(
            fmt::format("Downloaded gamedata {} had invalid hash, expected: {} got: {}", what, expectedHash, hash));
    }
    co_return bytes;
}

Task<std::string> StoredGamedataReadWriter::ReadManifest(GamedataIdentifier identifier, CancellationToken token) {
    return Tasks::OrNotFound(_manifestStorage->Read(ManifestKey(identifier), token),
                             "Stored gamedata manifest not found: " + identifier.ToString());
}

Task<std::string> StoredGamedataReadWriter::ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) {
    return Tasks::OrNotFound(_objectStorage->Read(ObjectKey(identifier), token),
                             "Stored gamedata object not found: " + identifier.ToString());
}

// The bytes are not compared with the key, here or on reading, so the caller must pass content
// that matches it.
Task<> StoredGamedataReadWriter::WriteManifest(GamedataIdentifier identifier, std::string bytes,
                                               CancellationToken token) {
    return _manifestStorage->WriteTransactional(ManifestKey(identifier), std::move(bytes), token);
}

Task<> StoredGamedataReadWriter::WriteObject(GamedataObjectIdentifier identifier, std::string bytes,
                                             CancellationToken token) {
    return _objectStorage->WriteTransactional(ObjectKey(identifier), std::move(bytes), token);
}

Task<> StoredGamedataReadWriter::PruneManifests(std::vector<GamedataIdentifier> keep, CancellationToken token) {
    return _manifestStorage->Prune(KeysOf(keep, ManifestKey), token);
}

// An object shared by several sets has one key, so keeping it for one set keeps it for the others.
Task<> StoredGamedataReadWriter::PruneObjects(std::vector<GamedataObjectIdentifier> keep, CancellationToken token) {
    return _objectStorage->Prune(KeysOf(keep, ObjectKey), token);
}

Task<std::string> StreamingAssetsGamedataReader::ReadManifestKey(CancellationToken token) {
    const HashedFile manifest = co_await WithCancellation(EnsureLoaded(), token);
    // An empty hash marks a missing manifest. An empty file would still have a hash.
    if (manifest.hash.empty()) throw NotfoundException("No built-in gamedata available");
    co_return manifest.hash;
}

Task<std::string> StreamingAssetsGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken token) {
    const HashedFile manifest = co_await WithCancellation(EnsureLoaded(), token);
    // Without the check for an empty hash, an identifier with an empty key would match a package
    // that has no manifest.
    if (manifest.hash.empty() || manifest.hash != identifier.Key) {
        throw NotfoundException("Built-in manifest hash mismatch, expected " + identifier.Key + ", got " +
                                manifest.hash);
    }
    co_return manifest.bytes;
}

Task<std::string> StreamingAssetsGamedataReader::ReadObject(GamedataObjectIdentifier identifier,
                                                            CancellationToken token) {
    // The result is dropped: a missing manifest does not stop the lookup, but a failed load does.
    // This is also the only point that observes the token.
    co_await WithCancellation(EnsureLoaded(), token);
    // Packaged objects are looked up by lower-case name without folders: Units/Orc.JSON becomes
    // orc.json.
    const std::string path = Strings::ToLower(SafeFilename(identifier.File));
    std::optional<HashedFile> file = co_await TryLoad(path);
    if (!file) throw NotfoundException("Built-in gamedata object not found at path: " + path);
    // A packaged file with other content counts as absent, not as invalid.
    if (file->hash != identifier.Hash) {
        throw NotfoundException(fmt::format("Built-in gamedata object hash mismatch at path: {}, expected {}, got {}",
                                            path, identifier.Hash, file->hash));
    }
    co_return std::move(file->bytes);
}

// Callers that arrive during a load share its task. The load takes no token, so one caller's
// cancellation is not passed on to it.
auto StreamingAssetsGamedataReader::EnsureLoaded() -> Task<HashedFile> {
    if (!_manifest || _manifest.IsFaulted()) _manifest = LoadManifest();
    return _manifest;
}

auto StreamingAssetsGamedataReader::LoadManifest() -> Task<HashedFile> {
    // Finding no manifest is an answer, kept for the run. A failure while reading one that is there fails only the
    // operation that asked, and the next one reads again.
    const std::optional<HashedFile> file = co_await Workers::Run([reader = _reader, logger = _logger] {
        std::optional<HashedFile> file;
        try {
            if (!reader->FileExists(kManifestFile)) return file;
        } catch (const std::exception& error) {
            // A failed existence check counts as finding no manifest, so that answer is kept too.
            logger.Exception(error);
            return file;
        }
        try {
            // A file that is gone by now counts as missing. Other exceptions leave the lambda and
            // fault the task, which makes EnsureLoaded start again.
            file = ReadHashed(*reader, kManifestFile);
        } catch (const FileNotFoundException&) {
        }
        return file;
    });
    if (!file) _logger.ErrorFormat("No gamedata manifest available at streaming asset path: {0}", kManifestFile);
    // The empty value completes the task without a fault, so EnsureLoaded keeps it.
    co_return file.value_or(HashedFile());
}

// Nothing is cached, so each call reads the file again. Unlike a manifest failure, a read error is
// logged and then reported as absence.
auto StreamingAssetsGamedataReader::TryLoad(std::string path) -> Task<std::optional<HashedFile>> {
    return Workers::Run([reader = _reader, logger = _logger, path]() -> std::optional<HashedFile> {
        try {
            return ReadHashed(*reader, path);
        } catch (const FileNotFoundException&) {
            return std::nullopt;
        } catch (const std::exception& error) {
            logger.Exception(error);
            return std::nullopt;
        }
    });
}

}  // namespace Brantel::Daraver
