#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brantel {

/// Keys that are equal when `==` says so.
template <class Key>
struct ExactKeys {
    using Lookup = const Key&;
    static std::size_t Hash(Lookup key) { return std::hash<Key>{}(key); }
    static bool Equal(Lookup a, Lookup b) { return a == b; }
};

template <>
struct ExactKeys<std::string> {
    using Lookup = std::string_view;
    static std::size_t Hash(Lookup key) { return std::hash<std::string_view>{}(key); }
    static bool Equal(Lookup a, Lookup b) { return a == b; }
};

/// UTF-8 keys that ignore case, the same in every culture.
struct CaseBlindKeys {
    using Lookup = std::string_view;
    static std::size_t Hash(Lookup key);
    static bool Equal(Lookup a, Lookup b);
};

namespace Detail {

[[noreturn]] void ThrowKeyNotFound(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

template <class Key>
std::string_view KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return key;
    } else {
        return {};
    }
}

/// Entries in insertion order with a hash index over their keys: what `OrderedMap` and `OrderedSet` share.
template <class Key, class Entry, class KeyRules>
class OrderedTable {
public:
    using Lookup = typename KeyRules::Lookup;
    using key_type = Key;
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedTable() = default;
    OrderedTable(const OrderedTable& other) {
        for (const Entry& entry : other) {
            Append(entry);
        }
    }
    OrderedTable(OrderedTable&&) noexcept = default;
    OrderedTable& operator=(OrderedTable other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool Contains(Lookup key) const { return FindEntry(key) != nullptr; }

    /// Returns false if the key was not there.
    bool Remove(Lookup key) {
        const auto slot = FindSlot(key);
        if (slot == _index.end()) return false;
        const iterator entry = slot->second;
        _index.erase(slot);
        std::list<Entry> removed;  // The entry's destructor finds the table consistent.
        removed.splice(removed.end(), _entries, entry);
        return true;
    }

    /// Removes the entries that `matches` accepts and returns their number.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        int removed = 0;
        for (auto next = begin(); next != end();) {
            Entry& entry = *next++;
            if (matches(entry) && Remove(KeyOf(entry))) ++removed;
        }
        return removed;
    }

    void Clear() { *this = OrderedTable(); }

protected:
    Entry* FindEntry(Lookup key) const {
        const auto slot = FindSlot(key);
        return slot == _index.end() ? nullptr : &*slot->second;
    }

    template <class... Parts>
    Entry& Append(Parts&&... parts) {
        const iterator entry = _entries.emplace(_entries.end(), std::forward<Parts>(parts)...);
        _index.emplace(KeyRules::Hash(KeyOf(*entry)), entry);
        return *entry;
    }

private:
    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Entry, Key>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    auto FindSlot(Lookup key) const {
        auto [slot, last] = _index.equal_range(KeyRules::Hash(key));
        for (; slot != last; ++slot) {
            if (KeyRules::Equal(KeyOf(*slot->second), key)) return slot;
        }
        return _index.end();
    }

    std::list<Entry> _entries;
    std::unordered_multimap<std::size_t, iterator> _index;
};

}  // namespace Detail

/// A hash map that is walked in insertion order: `for (auto& [key, value] : map)`. References and iterators stay
/// valid until their own entry is removed. Overwriting a value keeps its place and the key's first spelling.
template <class Key, class Value, class KeyRules = ExactKeys<Key>>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<const Key, Value>, KeyRules> {
public:
    using Lookup = typename KeyRules::Lookup;
    using mapped_type = Value;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<const Key, Value>> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    /// The value, or null.
    Value* Find(Lookup key) {
        auto* entry = this->FindEntry(key);
        return entry != nullptr ? &entry->second : nullptr;
    }
    const Value* Find(Lookup key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// The value; throws `KeyNotFoundException`.
    Value& At(Lookup key) {
        Value* value = Find(key);
        if (value == nullptr) Detail::ThrowKeyNotFound(Detail::KeyText(key));
        return *value;
    }
    const Value& At(Lookup key) const { return const_cast<OrderedMap*>(this)->At(key); }

    Value GetOrDefault(Lookup key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }

    /// The value, added as a default one if the key is new.
    Value& operator[](Lookup key) {
        Value* value = Find(key);
        return value != nullptr ? *value : this->Append(Key(key), Value()).second;
    }

    /// Adds or overwrites.
    Value& Set(Lookup key, Value value) {
        Value* existing = Find(key);
        if (existing == nullptr) return this->Append(Key(key), std::move(value)).second;
        *existing = std::move(value);
        return *existing;
    }

    /// Adds a new key; throws `ArgumentException` if it is taken.
    Value& Add(Lookup key, Value value) {
        if (this->Contains(key)) Detail::ThrowDuplicateKey(Detail::KeyText(key));
        return this->Append(Key(key), std::move(value)).second;
    }

    /// Adds a new key; returns false, changing nothing, if it is taken.
    bool TryAdd(Lookup key, Value value) {
        if (this->Contains(key)) return false;
        this->Append(Key(key), std::move(value));
        return true;
    }

    /// Copies, so the map may change while they are walked.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }
};

/// A hash set that is walked in insertion order.
template <class Key, class KeyRules = ExactKeys<Key>>
class OrderedSet : public Detail::OrderedTable<Key, Key, KeyRules> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            Add(key);
        }
    }

    /// Returns false if the key was already there.
    bool Add(typename KeyRules::Lookup key) {
        if (this->Contains(key)) return false;
        this->Append(Key(key));
        return true;
    }

    std::vector<Key> ToVector() const { return {this->begin(), this->end()}; }
};

template <class Value>
using CaseBlindMap = OrderedMap<std::string, Value, CaseBlindKeys>;
using CaseBlindSet = OrderedSet<std::string, CaseBlindKeys>;

}  // namespace Brantel
