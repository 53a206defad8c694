#pragma once

#include <cstdint>
#include <vector>

namespace Brantel {

/// A list with one shared empty instance a type, to return where there is nothing without making a list.
template <class T>
class CustomList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    /// The shared empty list; it is const, so it stays empty.
    static const CustomList& Empty() { return CachedEmpty; }

    static inline const CustomList CachedEmpty{};
};

/// Equality and hash for ints, for maps that would otherwise go through a general comparer.
struct IntComparer {
    bool operator()(int a, int b) const { return a == b; }
    std::size_t operator()(int value) const { return static_cast<std::size_t>(value); }
    bool Equals(int a, int b) const { return a == b; }
    int GetHashCode(int value) const { return value; }
};

/// Equality and hash for native pointers; the hash is the pointer's value cut to 32 bits.
struct IntPtrComparerComparer {
    bool operator()(const void* a, const void* b) const { return a == b; }
    std::size_t operator()(const void* value) const { return static_cast<std::size_t>(GetHashCode(value)); }
    bool Equals(const void* a, const void* b) const { return a == b; }
    int GetHashCode(const void* value) const {
        return static_cast<int>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(value)));
    }
};

}  // namespace Brantel
