#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Brantel::Analytics {

/// A small map that keeps its keys in the order in which they were first stored.
template <class V>
class InsertionMap {
public:
    using Entry = std::pair<std::string, V>;

    /// Replaces the value of a known key in its place, or appends the key.
    void Set(std::string key, V value) {
        for (Entry& entry : _entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }
    const V* Find(std::string_view key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

using IntMap = InsertionMap<int32_t>;
using TextMap = InsertionMap<std::string>;
using TextList = std::vector<std::string>;

/// A null text is `std::monostate`, as is null itself. Maps and lists are held by reference.
using ParameterValue = std::variant<std::monostate, std::string, int32_t, int64_t, bool, float, std::shared_ptr<IntMap>,
                                    std::shared_ptr<TextMap>, std::shared_ptr<TextList>>;
using ParameterMap = InsertionMap<ParameterValue>;

/// The named values of one event, in the order in which their keys were first set. A key that was never set is absent
/// from the event; one set to null is written as null. Not locked: fill and post an object on one thread.
class EventParameters {
public:
    EventParameters() : _parameters(std::make_shared<ParameterMap>()) {}
    virtual ~EventParameters() = default;

    /// The map itself, which a posted event shares.
    const std::shared_ptr<ParameterMap>& Parameters() const { return _parameters; }

    void SetParameter(std::string key, ParameterValue value) { _parameters->Set(std::move(key), std::move(value)); }
    void SetParameters(const ParameterMap* values) {
        if (values == nullptr) return;
        for (const auto& [key, value] : *values)
            SetParameter(key, value);
    }

protected:
    /// Reads a value back strictly: a missing key throws `KeyNotFoundException`, another kind `InvalidCastException`,
    /// and null `NullReferenceException` where the kind cannot be null.
    template <class T>
    T Get(std::string_view key) const;

private:
    std::shared_ptr<ParameterMap> _parameters;
};

/// Texts for null reads: a missing text, map or list reads as null.
std::string_view ParameterKindName(const ParameterValue& value);
[[noreturn]] void ThrowMissingParameter(std::string_view key);
[[noreturn]] void ThrowWrongParameterKind(std::string_view key, const ParameterValue& value);
[[noreturn]] void ThrowNullParameter(std::string_view key);

template <class T>
T EventParameters::Get(std::string_view key) const {
    const ParameterValue* value = _parameters->Find(key);
    if (value == nullptr) ThrowMissingParameter(key);
    constexpr bool kNullable = std::is_same_v<T, std::string> || std::is_same_v<T, std::shared_ptr<IntMap>> ||
                               std::is_same_v<T, std::shared_ptr<TextMap>> ||
                               std::is_same_v<T, std::shared_ptr<TextList>>;
    if (std::holds_alternative<std::monostate>(*value)) {
        if constexpr (kNullable) {
            return T{};
        } else {
            ThrowNullParameter(key);
        }
    }
    if (const T* typed = std::get_if<T>(value)) return *typed;
    ThrowWrongParameterKind(key, *value);
}

}  // namespace Brantel::Analytics
