#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "backend/daraver/daraver_json.h"
#include "libs/core/logging/log.h"
#include "libs/core/storage/storage.h"

namespace Brantel::Daraver {

/// Keeps the client's small records on the device, and in memory once read or written. A read never fails: a missing
/// or damaged record, or one of another type, gives nothing.
class DefaultStateManager final : public Object {
public:
    DefaultStateManager(Log logger, Shared<IStorage> storage) : _logger(logger), _storage(std::move(storage)) {}

    template <class T>
    Task<std::optional<T>> Read(std::string key, CancellationToken token) {
        if (!_cache.contains(key)) co_await Load(key, &Parse<T>, token);
        co_return Cached<T>(key);
    }

    /// Blocks.
    template <class T>
    std::optional<T> Read(const std::string& key) {
        if (!_cache.contains(key)) LoadNow(key, &Parse<T>);
        return Cached<T>(key);
    }

    /// Later reads give the value even if the write fails.
    template <class T>
    Task<> Write(std::string key, T value, CancellationToken token) {
        _cache[key] = value;
        return Store(std::move(key), [value] { return DaraverJson::Serialize(value); }, token);
    }

    Task<> Clear(CancellationToken token);

private:
    using Parser = std::any (*)(std::string_view json);

    template <class T>
    static std::any Parse(std::string_view json) {
        const std::optional<T> record = DaraverJson::Deserialize<T>(json);
        return record ? std::any(*record) : std::any();
    }

    template <class T>
    std::optional<T> Cached(const std::string& key) const {
        const auto entry = _cache.find(key);
        const T* record = entry == _cache.end() ? nullptr : std::any_cast<T>(&entry->second);
        return record ? std::optional(*record) : std::nullopt;
    }

    Task<> Load(std::string key, Parser parse, CancellationToken token);
    void LoadNow(const std::string& key, Parser parse);
    Task<> Store(std::string key, std::function<std::string()> serialize, CancellationToken token);
    /// The waiting read puts a space before the error's message, the blocking one a colon and a space.
    void LogReadFailure(const std::string& key, const std::exception& error, const char* beforeMessage) const;

    Log _logger;
    Shared<IStorage> _storage;
    std::map<std::string, std::any> _cache;
};

}  // namespace Brantel::Daraver
