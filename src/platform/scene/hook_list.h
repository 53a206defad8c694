#pragma once

#include <cstdint>
#include <vector>

namespace Brantel {

class Component;

/// The components that get one per-frame hook, by execution order and then in the order added. It may change while it
/// runs: a newcomer waits for the next run.
class HookList {
public:
    /// `slot` is where a component keeps its place in this list.
    HookList(void (Component::*hook)(), int32_t Component::* slot) : _hook(hook), _slot(slot) {}

    /// Both are harmless when repeated.
    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    struct Entry {
        Component* component;  // Null once removed.
        int order;
    };

    void Tidy();

    void (Component::*_hook)();
    int32_t Component::* _slot;
    std::vector<Entry> _entries;
    bool _untidy = false;
};

}  // namespace Brantel
