/*
 * Calls one hook on a changing set of components. Each component stores its index in `_entries`,
 * so removal needs no search; it only clears the entry. Entries move only in `Tidy`, before a run
 * starts, which keeps the indices valid while hooks add and remove.
 */
#include "platform/scene/hook_list.h"

#include <algorithm>

#include "platform/base/diagnostics.h"
#include "platform/scene/component.h"

namespace Brantel {

void HookList::Add(Component& component) {
    if (component.*_slot != Component::kUnlisted) return;
    component.*_slot = static_cast<int32_t>(_entries.size());
    _entries.push_back({&component, component.ExecutionOrder()});
    _untidy = true;
}

void HookList::Remove(Component& component) {
    if (component.*_slot == Component::kUnlisted) return;
    _entries[std::exchange(component.*_slot, Component::kUnlisted)].component = nullptr;
    _untidy = true;
}

void HookList::Run() {
    if (_untidy) Tidy();
    // Fixed up front, so entries appended by hooks wait for the next run.
    const size_t count = _entries.size();
    for (size_t index = 0; index < count; ++index) {
        if (Component* component = _entries[index].component) Diagnostics::Guard([&] { (component->*_hook)(); });
    }
}

void HookList::Tidy() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.component == nullptr; });
    // An insertion sort: all but the newcomers are in order, and it needs no memory.
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry == _entries.begin() || entry[-1].order <= entry->order) continue;
        // Moves the newcomer behind its equals: orders 0, 5, 0 become 0, 0, 5, with the older 0
        // first.
        std::rotate(std::ranges::upper_bound(_entries.begin(), entry, entry->order, {}, &Entry::order), entry,
                    entry + 1);
    }
    // Entries may have moved, so each component is told its new index.
    for (int32_t slot = 0; const Entry& entry : _entries) {
        entry.component->*_slot = slot++;
    }
    _untidy = false;
}

}  // namespace Brantel
