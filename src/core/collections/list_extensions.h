#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/random.h"

/// What the game does with lists and the standard algorithms do not say in one call.
namespace Brantel::Lists {

namespace Detail {
/// True for a callable that can be empty (a function pointer, a `std::function`) and is.
template <class Callable>
bool IsNullCallable(const Callable& callable) {
    if constexpr (std::is_constructible_v<bool, const Callable&>) {
        return !static_cast<bool>(callable);
    } else {
        return false;
    }
}

template <class Callable>
void RequirePredicate(const Callable& predicate) {
    if (IsNullCallable(predicate)) throw ArgumentNullException("supplied predicate is null (predicate)");
}
}  // namespace Detail

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Predicate>
int CountElements(const List& list, Predicate matches) {
    Detail::RequirePredicate(matches);
    return static_cast<int>(std::count_if(list.begin(), list.end(), matches));
}

template <class T>
T ElementAtOrDefault(const std::vector<T>& list, int index, std::type_identity_t<T> fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

template <class T>
T FirstOrDefault(const std::vector<T>& list) {
    return ElementAtOrDefault(list, 0);
}

/// The default for no list too.
template <class T>
T FirstOrDefault(const std::vector<T>* list) {
    return list != nullptr ? FirstOrDefault(*list) : T{};
}

template <class T, class Predicate>
T FirstOrDefault(const std::vector<T>& list, Predicate matches) {
    Detail::RequirePredicate(matches);
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found != list.end() ? *found : T{};
}

/// The first element whose `keyOf(element)` equals the key.
template <class T, class Key, class KeyOf>
T FindOrDefault(const std::vector<T>& list, const Key& key, KeyOf keyOf) {
    Detail::RequirePredicate(keyOf);
    return FirstOrDefault(list, [&](const T& element) { return std::invoke(keyOf, element) == key; });
}

/// Adds in list order, which matters for floats.
template <class List, class Selector>
auto Sum(const List& list, Selector selector) {
    if (Detail::IsNullCallable(selector)) throw ArgumentNullException("supplied selector is null (selector)");
    std::decay_t<std::invoke_result_t<Selector, const typename List::value_type&>> sum{};
    for (const auto& element : list) {
        sum += std::invoke(selector, element);
    }
    return sum;
}

/// Removes the first equal element, keeping the order. Returns false if there is none.
template <class T, class Value>
bool Remove(std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class T, class Value>
bool ContainsElement(const std::vector<T>& array, const Value& element) {
    return Contains(array, element);
}

/// Moves the last element into the gap.
template <class T>
void RemoveUnorderedAt(std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw ArgumentOutOfRangeException();
    std::swap(list[static_cast<std::size_t>(index)], list.back());
    list.pop_back();
}

template <class T, class Value>
bool RemoveUnordered(std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    RemoveUnorderedAt(list, static_cast<int>(found - list.begin()));
    return true;
}

/// Shuffles by the global random source.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        std::swap(list[GlobalRandom().Range(0, n)], list[n - 1]);
    }
}

/// True when the predicate holds for every element, stopping at the first that fails; true for an empty list.
template <class List, class Predicate>
bool All(const List* list, Predicate matches) {
    if (list == nullptr) throw ArgumentNullException("supplied list is null (lst)");
    if (Detail::IsNullCallable(matches)) throw ArgumentNullException("supplied predicate is null (predicate)");
    for (const auto& element : *list) {
        if (!std::invoke(matches, element)) return false;
    }
    return true;
}

template <class List, class Predicate>
bool All(const List& list, Predicate matches) {
    return All(&list, std::move(matches));
}

/// Sorts in place, not stably. The comparison answers as a three-way compare (negative, zero, positive) or as "less".
template <class T, class Comparison>
void Sort(std::vector<T>* list, Comparison comparison) {
    if (list == nullptr) throw ArgumentNullException("supplied list is null (lst)");
    if (Detail::IsNullCallable(comparison)) throw ArgumentNullException("supplied comparision is null (comparision)");
    std::sort(list->begin(), list->end(), [&](const T& a, const T& b) {
        const auto order = std::invoke(comparison, a, b);
        if constexpr (std::is_same_v<std::decay_t<decltype(order)>, bool>) {
            return order;
        } else {
            return order < 0;
        }
    });
}

template <class T, class Comparison>
void Sort(std::vector<T>& list, Comparison comparison) {
    Sort(&list, std::move(comparison));
}

/// Disposes every element in order, then empties the list. If a disposal throws, the list keeps all its elements.
template <class T>
void Dispose(std::vector<T>& list) {
    for (auto& element : list) {
        if constexpr (requires { element->Dispose(); }) {
            element->Dispose();
        } else {
            element.Dispose();
        }
    }
    list.clear();
}

/// Calls the action for each element in order.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) {
        std::invoke(action, element);
    }
}

}  // namespace Brantel::Lists
