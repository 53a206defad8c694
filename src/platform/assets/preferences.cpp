#include "platform/assets/preferences.h"

#include <filesystem>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "preferences.json";
/// The values are flat, so anything deeper is damage. Copying, comparing or writing a tree recurses, and a file of a
/// hundred thousand nested objects would overflow the stack at every start.
constexpr int kMaximumDepth = 16;
/// Far more than the flat values take, a few thousand bytes. A larger file is none of ours, and is not read.
constexpr std::uintmax_t kLargestFileBytes = 4 * 1024 * 1024;

json ReadValues(const std::filesystem::path& file) {
    try {
        bool isTooDeep = false;
        const auto limitDepth = [&isTooDeep](int depth, json::parse_event_t, json&) {
            isTooDeep |= depth > kMaximumDepth;
            return !isTooDeep;  // What is deeper is dropped as it is read, so the tree never grows deep.
        };
        json values = json::parse(Files::ReadStored(file, kLargestFileBytes), limitDepth, /*allow_exceptions=*/false);
        if (values.is_object() && !isTooDeep) return values;
        Diagnostics::Warning(fmt::format("'{}' is damaged; the preferences start afresh.", file.string()));
    } catch (const FileNotFoundException&) {
        // Nothing has been saved yet.
    } catch (const IOException& error) {
        Diagnostics::Warning(error.Message());
    }
    return json::object();
}

/// Access to the values, which are read on first use, with the lock held.
class LockedStore {
public:
    LockedStore() : _lock(_mutex) {}

    json& Values() {
        if (_file.empty()) {
            _file = AppFolders::Persistent() / kFileName;
            _values = ReadValues(_file);
        }
        return _values;
    }

    json Get(std::string_view key) { return Values().value(key, json()); }

    void Set(std::string_view key, json value) {
        json& stored = Values()[key];
        _changed |= stored != value || stored.is_number_float() != value.is_number_float();
        stored = std::move(value);
    }

    void Erase(std::string_view key) { _changed |= Values().erase(key) > 0; }

    void Clear() {
        Values().clear();
        _changed = true;
    }

    void Save() {
        if (!_changed) return;
        Files::WriteAtomically(_file, _values.dump(1, ' ', false, json::error_handler_t::replace));
        _changed = false;
    }

    void Forget() {
        _file.clear();
        _changed = false;
    }

private:
    static inline std::recursive_mutex _mutex;  // A log hook may read a preference.
    static inline std::filesystem::path _file;
    static inline json _values = json::object();
    static inline bool _changed = false;

    std::scoped_lock<std::recursive_mutex> _lock;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return LockedStore().Values().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const json value = LockedStore().Get(key);
    return value.is_number_integer() ? SaturatingCast<int>(value.get<int64_t>()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const json value = LockedStore().Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const json value = LockedStore().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    LockedStore().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    LockedStore().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    LockedStore().Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    LockedStore().Erase(key);
}

void Preferences::DeleteAll() {
    LockedStore().Clear();
}

void Preferences::Save() {
    Diagnostics::Guard([] { LockedStore().Save(); });
}

void Preferences::Forget() {
    LockedStore().Forget();
}

}  // namespace Brantel
