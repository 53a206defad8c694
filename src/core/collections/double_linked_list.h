#pragma once

#include "platform/base/errors.h"

namespace Brantel {

/// The links that an element of a `DoubleLinkedList` carries.
template <class T>
struct ILink {
    T* Next = nullptr;
    T* Previous = nullptr;
};

template <class T>
class DoubleLinkedList;

/// The one enumerator of a `DoubleLinkedList`: `GetEnumerator` resets it and hands it out, so a list has one such
/// enumeration at a time.
template <class T>
class DoubleLinkedListEnumerator {
public:
    explicit DoubleLinkedListEnumerator(const DoubleLinkedList<T>& list) : _list(&list) {}

    /// Onto the first element; false when there is none. Then onto the next; false past the last.
    bool MoveNext() {
        if (_isReset) {
            _isReset = false;
        } else if (_currentElement != nullptr) {
            _currentElement = _currentElement->Next;
        }
        return _currentElement != nullptr;
    }
    void Reset() {
        _isReset = true;
        _currentElement = _list->PeekFirst();
    }
    T* Current() const { return _currentElement; }
    void Dispose() {}

private:
    bool _isReset = true;
    T* _currentElement = nullptr;
    const DoubleLinkedList<T>* _list;
};

/// A list whose elements are its nodes, so that moving one between lists allocates and searches nothing. It owns none
/// of them.
template <class T>
class DoubleLinkedList {
public:
    class Iterator {
    public:
        explicit Iterator(T* link) : _link(link) {}
        T& operator*() const { return *_link; }
        Iterator& operator++() {
            _link = _link->Next;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        T* _link;
    };

    // A range-for walks with an iterator of its own. On the one shared enumerator, a walk nested in another walk of
    // the same list would leave the outer walk at the end, so the outer walk would skip all its later elements.
    Iterator begin() const { return Iterator(_firstLink); }
    Iterator end() const { return Iterator(nullptr); }

    DoubleLinkedList() = default;
    DoubleLinkedList(const DoubleLinkedList&) = delete;
    DoubleLinkedList& operator=(const DoubleLinkedList&) = delete;

    DoubleLinkedListEnumerator<T>& GetEnumerator() const {
        _doubleLinkedListEnumerator.Reset();
        return _doubleLinkedListEnumerator;
    }

    int Count() const { return _count; }
    T* PeekFirst() const { return _firstLink; }
    T* PeekLast() const { return _lastLink; }

    void AddFirst(T* link) { Insert(link, nullptr, _firstLink); }
    void AddLast(T* link) { Insert(link, _lastLink, nullptr); }

    /// The link must be in this list.
    T* Remove(T* link) {
        // A lone link is taken only when it is this list's one element. Taking any lone link while the count is 1,
        // such as the only element of another list, would leave the count at 0 and first and last on an element that
        // is still here.
        if (link == nullptr || (!HasNeighbour(link) && link != _firstLink)) {
            throw InvalidOperationException("Cannot Remove() with this link.");
        }
        (link->Previous != nullptr ? link->Previous->Next : _firstLink) = link->Next;
        (link->Next != nullptr ? link->Next->Previous : _lastLink) = link->Previous;
        link->Next = nullptr;
        link->Previous = nullptr;
        --_count;
        return link;
    }
    T* RemoveFirst() { return Remove(_firstLink); }
    T* RemoveLast() { return Remove(_lastLink); }

    bool Contains(const T* link) const {
        // A lone link can only be the element of a list of one.
        if (link == nullptr || (!HasNeighbour(link) && _count != 1)) return false;
        for (const T& element : *this) {
            if (&element == link) return true;
        }
        return false;
    }

    /// Moves the other list's elements to the front of this one, in their order.
    void Append(DoubleLinkedList& other) {
        // Appending a list to itself would move its last element to its front for ever.
        if (&other == this) throw InvalidOperationException("Cannot Append() with this list.");
        while (other.Count() > 0) {
            AddFirst(other.RemoveLast());
        }
    }

private:
    static bool HasNeighbour(const T* link) { return link->Next != nullptr || link->Previous != nullptr; }

    void Insert(T* link, T* previous, T* next) {
        // A list's only element has no neighbours either: adding it again would link it to itself and loop every walk.
        if (link == nullptr || HasNeighbour(link) || link == _firstLink) {
            throw InvalidOperationException("Cannot Add() with this link.");
        }
        link->Previous = previous;
        link->Next = next;
        (previous != nullptr ? previous->Next : _firstLink) = link;
        (next != nullptr ? next->Previous : _lastLink) = link;
        ++_count;
    }

    mutable DoubleLinkedListEnumerator<T> _doubleLinkedListEnumerator{*this};
    T* _firstLink = nullptr;
    T* _lastLink = nullptr;
    int _count = 0;
};

}  // namespace Brantel
