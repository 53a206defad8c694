#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/ordered_map.h"

namespace Brantel {

/// A view of a dictionary that can be read and never changed through it. The dictionary must outlive the view.
template <class Key, class Value>
class ReadOnlyDictionary {
public:
    using Map = OrderedMap<Key, Value>;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const Key& key) const { return _dictionary->Contains(key); }
    bool TryGetValue(const Key& key, Value& value) const {
        const Value* found = _dictionary->Find(key);
        if (found == nullptr) return false;
        value = *found;
        return true;
    }
    const Value& operator[](const Key& key) const { return _dictionary->At(key); }
    std::vector<Key> Keys() const { return _dictionary->Keys(); }
    std::vector<Value> Values() const { return _dictionary->Values(); }
    int Count() const { return _dictionary->Count(); }
    bool Contains(const std::pair<const Key, Value>& pair) const {
        const Value* found = _dictionary->Find(pair.first);
        return found != nullptr && *found == pair.second;
    }
    void CopyTo(std::vector<std::pair<Key, Value>>& array, int index) const {
        for (const auto& [key, value] : *_dictionary) {
            At(array, index++) = {key, value};
        }
    }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }

    bool IsReadOnly() const { return true; }
    [[noreturn]] void Add(const Key&, const Value&) { ThrowReadOnly(); }
    [[noreturn]] void Add(const std::pair<const Key, Value>&) { ThrowReadOnly(); }
    [[noreturn]] bool Remove(const Key&) { ThrowReadOnly(); }
    [[noreturn]] bool Remove(const std::pair<const Key, Value>&) { ThrowReadOnly(); }
    [[noreturn]] void Clear() { ThrowReadOnly(); }
    [[noreturn]] void Set(const Key&, const Value&) { ThrowReadOnly(); }

private:
    [[noreturn]] static void ThrowReadOnly() { throw NotSupportedException("This dictionary is read-only"); }

    const Map* _dictionary;
};

/// A dictionary that scene data can store: it is kept as two parallel lists of keys and values, which the engine
/// writes and reads around the dictionary's own notifications.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    /// Fills the stored lists from the dictionary, in its order.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Rebuilds the dictionary from the stored lists. Throws when they differ in length, and as `Add` does for a
    /// repeated key.
    void OnAfterDeserialize() {
        this->Clear();
        if (_keys.size() != _values.size()) {
            throw Exception(Format(ErrorMsgFormat, static_cast<int>(_keys.size()), static_cast<int>(_values.size())));
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            this->Add(_keys[i], _values[i]);
        }
    }

    std::string ErrorMsgFormat =
        "There are {0} keys and {1} values after deserialization. Make surethat both key and value types are "
        "serializable.";
    std::vector<Key> _keys;
    std::vector<Value> _values;
};

}  // namespace Brantel
