#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel {

class Guid;
class JsonDict;
class JsonList;

/// One value of a JSON tree. Objects and arrays are held by reference, so a copy of the value shares them.
class JsonValue {
public:
    /// Text never yields the last four; they come from binary documents.
    enum class Kind : uint8_t { Null, Bool, Int32, Int64, Double, String, Dict, List, UInt64, Decimal, Bytes, Guid };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(std::same_as<bool> auto flag) : _kind(Kind::Bool), _integer(flag) {}
    JsonValue(int32_t number) : _kind(Kind::Int32), _integer(number) {}
    JsonValue(uint32_t number) : _kind(Kind::Int64), _integer(number) {}
    JsonValue(int64_t number) : _kind(Kind::Int64), _integer(number) {}
    JsonValue(uint64_t number) : _kind(Kind::UInt64), _integer(static_cast<int64_t>(number)) {}
    JsonValue(double number) : _kind(Kind::Double), _real(number) {}
    JsonValue(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
    JsonValue(std::string_view text) : _kind(Kind::String), _text(text) {}
    JsonValue(const char* text) : _kind(Kind::String), _text(text) {}
    JsonValue(const Guid& id);
    JsonValue(JsonDict dict);
    JsonValue(JsonList list);
    /// A null handle gives null.
    JsonValue(const Shared<JsonList>& list);
    template <std::derived_from<JsonDict> Dict>
    JsonValue(const Shared<Dict>& dict)
        : _kind(dict ? Kind::Dict : Kind::Null), _container(std::shared_ptr<JsonDict>(dict.Pointer())) {}

    /// `digits` is the number in plain notation, such as "-12.50".
    static JsonValue FromDecimal(std::string digits);
    static JsonValue FromBytes(std::string bytes);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }

    // Each gives the value if it is of that kind, without conversion; otherwise nothing.

    std::optional<bool> AsBool() const;
    /// For Int32 and Int64, and for a UInt64 that fits.
    std::optional<int64_t> AsInteger() const;
    /// For any kind of number.
    std::optional<double> AsNumber() const;
    const std::string* AsString() const { return _kind == Kind::String ? &_text : nullptr; }
    const std::string* AsBytes() const { return _kind == Kind::Bytes ? &_text : nullptr; }
    Shared<JsonDict> AsDict() const;
    Shared<JsonList> AsList() const;

    /// The text form: a string as it is, "True" or "False", a number's digits; for the rest, the name of the kind.
    std::string ToString() const;
    std::string_view KindName() const;

    /// Compares by content; numbers of different kinds by their value.
    bool operator==(const JsonValue& other) const;

private:
    friend class JsonTextReader;

    Kind _kind = Kind::Null;
    union {
        int64_t _integer = 0;
        double _real;
    };
    std::string _text;
    std::shared_ptr<void> _container;
};

enum class JsonKeyComparer : uint8_t { IgnoreCase, Exact };

/// A JSON object, walked in insertion order: `for (const auto& [key, value] : dict)`. Keys ignore case and keep their
/// first spelling. Adding or removing a member invalidates references to the others.
class JsonDict {
public:
    using Entry = std::pair<std::string, JsonValue>;

    JsonDict() = default;
    explicit JsonDict(JsonKeyComparer comparer) : _comparer(comparer) {}
    explicit JsonDict(int capacity, JsonKeyComparer comparer = JsonKeyComparer::IgnoreCase);
    JsonDict(std::initializer_list<Entry> entries);
    JsonDict(const JsonDict&);
    JsonDict(JsonDict&&) noexcept;
    JsonDict& operator=(const JsonDict&);
    JsonDict& operator=(JsonDict&&) noexcept;
    virtual ~JsonDict();

    /// A new empty object on every call.
    static Shared<JsonDict> EmptyDict();
    /// The object that the text holds; an empty one if it holds anything else or is malformed.
    static Shared<JsonDict> Deserialize(std::string_view json);
    /// Compact text. Throws `JsonSerializationException` for a value that text cannot hold.
    std::string Serialize() const;

    int Count() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool ContainsKey(std::string_view name) const { return Find(name) != nullptr; }
    const JsonValue* Find(std::string_view name) const;
    /// Throws `KeyNotFoundException`.
    const JsonValue& At(std::string_view name) const;
    /// The value, added as null if the key is new.
    JsonValue& operator[](std::string_view name);
    void Set(std::string_view name, JsonValue value) { (*this)[name] = std::move(value); }
    /// Throws `ArgumentException` if the key is taken.
    void Add(std::string_view name, JsonValue value);
    bool Remove(std::string_view name);
    void Clear();

    /// Never null: for a missing or mistyped value, a new empty container that is not stored.
    Shared<JsonDict> GetDict(std::string_view name) const;
    Shared<JsonList> GetList(std::string_view name) const;
    /// Adds an empty container if the key is missing. Throws `ArgumentException` if it holds something else.
    Shared<JsonDict> GetOrCreateDict(std::string_view name);
    Shared<JsonList> GetOrCreateList(std::string_view name);

    /// These convert numbers (halves to even), numeric text and flags. Null gives 0; what is missing, does not convert
    /// or does not fit gives the default.
    int32_t GetInt(std::string_view name, int32_t defaultValue = 0) const;
    int64_t GetInt64(std::string_view name, int64_t defaultValue = 0) const;
    uint32_t GetUInt32(std::string_view name, uint32_t defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    double GetDouble(std::string_view name, double defaultValue = 0) const;
    /// Converts nothing.
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    /// Converts nothing. A stored null gives the empty string, not the default.
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

private:
    friend class JsonTextReader;

    /// Up to this many members, a linear search is quicker than the index.
    static constexpr size_t kMostUnindexedMembers = 24;

    bool SameKey(std::string_view a, std::string_view b) const;
    void IndexFrom(size_t position);

    std::vector<Entry> _entries;
    /// Positions by the hash of the key; empty while a linear search is quicker.
    std::unordered_multimap<size_t, size_t> _index;
    JsonKeyComparer _comparer = JsonKeyComparer::IgnoreCase;
};

/// A JSON array. Everything that takes an index throws `ArgumentOutOfRangeException` for one outside the list.
class JsonList {
public:
    JsonList() = default;
    explicit JsonList(int capacity);
    JsonList(std::initializer_list<JsonValue> items) : _items(items) {}

    /// A new empty array on every call.
    static Shared<JsonList> EmptyList();
    /// The array that the text holds; null if it holds anything else or is malformed.
    static Shared<JsonList> ParseString(std::string_view json);

    int Count() const { return static_cast<int>(_items.size()); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    const JsonValue& operator[](int index) const;
    JsonValue& operator[](int index);
    JsonValue& Add(JsonValue value);
    void RemoveAt(int index);
    void Clear() { _items.clear(); }
    bool Contains(const JsonValue& value) const;

    /// As the getters of `JsonDict`, except that `GetString` gives the default for null too.
    Shared<JsonDict> GetDict(int index) const;
    Shared<JsonList> GetList(int index) const;
    int32_t GetInt(int index, int32_t defaultValue = 0) const;
    int64_t GetInt64(int index, int64_t defaultValue = 0) const;
    float GetFloat(int index, float defaultValue = 0) const;
    double GetDouble(int index, double defaultValue = 0) const;
    bool GetBool(int index, bool defaultValue = false) const;
    std::string GetString(int index, std::string_view defaultValue = {}) const;

private:
    friend class JsonTextReader;

    size_t Checked(int index) const;

    std::vector<JsonValue> _items;
};

}  // namespace Brantel
