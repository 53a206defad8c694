#pragma once

#include <cstdint>
#include <string_view>
#include <typeindex>

#include "core/async/atomic_listeners.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"  // For the models' own events.

namespace Brantel::Vovezur {

/// One piece of the player's profile, saved to a file of its own. See `ModelDeclaration`. Main thread only, but for
/// adding and removing listeners of `OnChanged`.
class ModelBase {
public:
    virtual ~ModelBase() = default;

    /// The model's key in the cloud save. An older stored form has that of the current one.
    virtual std::string_view Identifier() const = 0;
    virtual std::string_view FileName() const = 0;
    std::type_index GetCachedType() const { return typeid(*this); }

    /// Has the model saved within the next frames.
    void NotifyChanges();
    /// Has the model saved at the next save point.
    void MarkAsDirty() { ++_revision; }
    /// Whether it has changes that its file lacks.
    bool Dirty() const { return _revision != _savedRevision; }

    /// Counts the changes. A writer notes it with its snapshot, so that a change during the write stays unsaved.
    uint64_t Revision() const { return _revision; }
    void MarkSaved(uint64_t revision);

    /// Raised by `NotifyChanges`, on its caller's thread. Any thread may add or remove a listener.
    AtomicListeners<ModelBase*> OnChanged;
    DateTime LastSaved;
    /// How many of its type's patches have been applied.
    int Patch = 0;
    /// False for a model that started from its defaults in this process.
    bool WasLoaded = false;

private:
    uint64_t _revision = 0;
    uint64_t _savedRevision = 0;
};

}  // namespace Brantel::Vovezur
