#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "backend/daraver/daraver_json.h"
#include "libs/core/logging/log.h"
#include "libs/core/storage/storage.h"

namespace Brantel::Daraver {

/// The client's small records on the device. A read never fails: a missing or damaged record, or one of another type,
/// gives nothing. Records are written and read through their own type; an implementation sees them type-erased.
class IStateManager : public Object {
public:
    template <class T>
    Task<std::optional<T>> Read(std::string key, CancellationToken token) {
        co_return Unwrap<T>(co_await ReadRecord(std::move(key), &Parse<T>, token));
    }

    /// Blocks.
    template <class T>
    std::optional<T> Read(const std::string& key) {
        return Unwrap<T>(ReadRecordNow(key, &Parse<T>));
    }

    template <class T>
    Task<> Write(std::string key, T value, CancellationToken token) {
        std::any record = value;
        return WriteRecord(std::move(key), std::move(record), [value] { return DaraverJson::Serialize(value); }, token);
    }

    virtual Task<> Clear(CancellationToken token) = 0;

protected:
    using Parser = std::any (*)(std::string_view json);

    /// The record under the key, as the parser makes it from the file or as it was written; empty if none.
    virtual Task<std::any> ReadRecord(std::string key, Parser parse, CancellationToken token) = 0;
    virtual std::any ReadRecordNow(const std::string& key, Parser parse) = 0;
    virtual Task<> WriteRecord(std::string key, std::any record, std::function<std::string()> serialize,
                               CancellationToken token) = 0;

private:
    template <class T>
    static std::any Parse(std::string_view json) {
        const std::optional<T> record = DaraverJson::Deserialize<T>(json);
        return record ? std::any(*record) : std::any();
    }

    /// Only a record of exactly the type asked for counts; one of another type gives nothing.
    template <class T>
    static std::optional<T> Unwrap(const std::any& record) {
        const T* value = std::any_cast<T>(&record);
        return value ? std::optional(*value) : std::nullopt;
    }
};

/// Keeps the records as JSON files in a storage, one a key, and in memory once read or written.
class DefaultStateManager final : public IStateManager {
public:
    DefaultStateManager(Log logger, Shared<IStorage> storage) : _logger(logger), _storage(std::move(storage)) {}

    Task<> Clear(CancellationToken token) override;

protected:
    Task<std::any> ReadRecord(std::string key, Parser parse, CancellationToken token) override;
    std::any ReadRecordNow(const std::string& key, Parser parse) override;
    /// Later reads give the value even if the write fails.
    Task<> WriteRecord(std::string key, std::any record, std::function<std::string()> serialize,
                       CancellationToken token) override;

private:
    std::any Cached(const std::string& key) const {
        const auto entry = _cache.find(key);
        return entry == _cache.end() ? std::any() : entry->second;
    }

    Task<> Load(std::string key, Parser parse, CancellationToken token);
    void LoadNow(const std::string& key, Parser parse);
    /// The waiting read puts a space before the error's message, the blocking one a colon and a space.
    void LogReadFailure(const std::string& key, const std::exception& error, const char* beforeMessage) const;

    Log _logger;
    Shared<IStorage> _storage;
    std::map<std::string, std::any> _cache;
};

}  // namespace Brantel::Daraver
