#include "backend/daraver/state_manager.h"

#include "backend/daraver/daraver_exceptions.h"
#include "platform/assets/stored_files.h"

namespace Brantel::Daraver {

Task<> DefaultStateManager::Clear(CancellationToken token) {
    _cache.clear();
    return _storage->Prune(std::vector<std::string>(), token);
}

Task<std::any> DefaultStateManager::ReadRecord(std::string key, Parser parse, CancellationToken token) {
    if (!_cache.contains(key)) co_await Load(key, parse, token);
    co_return Cached(key);
}

std::any DefaultStateManager::ReadRecordNow(const std::string& key, Parser parse) {
    if (!_cache.contains(key)) LoadNow(key, parse);
    return Cached(key);
}

Task<> DefaultStateManager::Load(std::string key, Parser parse, CancellationToken token) {
    try {
        const std::string json = co_await _storage->Read(key, token);
        if (json.empty()) {
            _logger.Warning("Configuration file was empty: " + key + ", returning fallback");
        } else {
            _cache.emplace(key, parse(json));  // A write that came meanwhile is newer, and stays.
        }
    } catch (const FileNotFoundException&) {
        co_return;
    } catch (const OperationCanceledException&) {
        // Passed on, not read as the fallback: the client would otherwise go on under a cancelled token with a record
        // it never read, taking the built-in set for the pinned one and reporting an update that is none.
        throw;
    } catch (const std::exception& error) {
        LogReadFailure(key, error, " ");
    }
}

void DefaultStateManager::LoadNow(const std::string& key, Parser parse) {
    try {
        _cache.emplace(key, parse(_storage->Read(key)));
    } catch (const FileNotFoundException&) {
        _logger.Warning("Configuration file not found: " + key + ", returning fallback");
    } catch (const std::exception& error) {
        LogReadFailure(key, error, ": ");
    }
}

Task<> DefaultStateManager::WriteRecord(std::string key, std::any record, std::function<std::string()> serialize,
                                        CancellationToken token) {
    _cache[key] = std::move(record);
    Task<> write;
    try {
        write = _storage->WriteTransactional(key, serialize(), token);
    } catch (const std::exception& error) {
        _logger.Error("Error writing configuration: " + key + " with this error message: " + error.what());
        _logger.Exception(error);
        // Failed, not completed: the content-service client prunes the store to the new set once the pin is written,
        // so a write reported as done when nothing reached the disk would leave the next start pinned to a set that
        // the prune has just deleted.
        throw;
    }
    co_await write;
}

void DefaultStateManager::LogReadFailure(const std::string& key, const std::exception& error,
                                         const char* beforeMessage) const {
    if (dynamic_cast<const ParsingException*>(&error) != nullptr) {
        _logger.Warning("Configuration file is not valid json: " + key + ", returning fallback");
        return;
    }
    // Something else in the file's place, or a file far too large: damage, as bad JSON is, and no failure of the disk.
    if (dynamic_cast<const DamagedFileException*>(&error) != nullptr) {
        _logger.Warning("Configuration file is damaged: " + key + ", returning fallback");
        return;
    }
    _logger.Error("Error reading configuration: " + key + ", returning fallback with this error message" +
                  beforeMessage + error.what());
    _logger.Exception(error);
}

}  // namespace Brantel::Daraver
