#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Brantel {

/// Cuts a string into chunk keys: up to ten characters each, six bits of every character.
class StringCacheStringTokenBuilder {
public:
    explicit StringCacheStringTokenBuilder(std::string_view data) : _data(data) {}

    bool IsDone() const { return _data.empty() && _pendingLowSurrogate == 0; }
    /// The chunk key of the next ten UTF-16 code units, or of those that are left.
    int64_t GetKey();

private:
    char16_t NextCodeUnit();

    std::string_view _data;
    /// The second half of a character beyond the basic plane, when a chunk ended after its first.
    char16_t _pendingLowSurrogate = 0;
};

/// Builds chunk keys from letters that arrive one at a time.
class StringCacheCharTokenBuilder {
public:
    /// Returns true when the chunk is full, or was dropped because the character is no ASCII letter.
    bool AddKey(char16_t character);
    /// Takes the chunk and starts the next.
    int64_t GetKey();
    bool HasKey() const { return _position > 0; }

private:
    int _position = 0;
    int64_t _key = 0;
};

/// A trie of common strings whose edges are chunk keys. Strings that agree in the low six bits of every character
/// share a node, so a caller that needs an exact match compares what it gets.
class StringCache {
public:
    void Add(std::string_view text);
    /// The stored string, or null. Allocates nothing.
    const std::string* GetValue(std::string_view text) const;

    StringCache& GetOrCreate(int64_t key);
    const StringCache* Get(int64_t key) const;
    const std::string* Value() const { return _value ? &*_value : nullptr; }
    /// A use count of the node's value, kept for tools that inspect the cache; nothing in the game raises it.
    int Counter() const { return _counter; }

private:
    std::unordered_map<int64_t, std::unique_ptr<StringCache>> _subNodes;
    std::optional<std::string> _value;
    int _counter = 0;
};

}  // namespace Brantel
