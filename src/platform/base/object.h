#pragma once

#include <cstdint>

namespace Brantel {

class Object;

namespace Detail {

/// A cell that outlives every object. Its generation moves on when the object in it is destroyed.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint64_t generation = 0;
    ObjectSlot* nextFree = nullptr;
};

}  // namespace Detail

/// An untyped weak handle to an `Object`; trivially copyable. Most code wants `Ref<T>`.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(const Object* object);

    bool IsAlive() const { return _slot != nullptr && _slot->generation == _generation; }
    /// True if the handle was ever given an object, whether or not that still lives.
    bool WasAssigned() const { return _slot != nullptr; }
    Object* Get() const { return IsAlive() ? _slot->object : nullptr; }

    /// Identity, which stays the same after the object is gone.
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

private:
    const Detail::ObjectSlot* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// Something that must end together with an object, such as one of its suspended coroutines.
class ObjectAttachment {
public:
    ObjectAttachment(const ObjectAttachment&) = delete;
    ObjectAttachment& operator=(const ObjectAttachment&) = delete;

protected:
    ObjectAttachment() = default;
    ~ObjectAttachment() { Detach(); }

    void AttachTo(const Object& owner);
    void Detach();

private:
    friend class Object;

    /// Called once, after the attachment has been detached. It may delete the attachment.
    virtual void OnOwnerDestroyed() = 0;

    ObjectAttachment* _next = nullptr;
    ObjectAttachment** _linkToThis = nullptr;
};

/// The base of everything that can be referred to weakly, listen to events or own coroutines: components, assets and
/// plain managers. It says nothing about who owns the memory. A copy is a new object with an identity of its own.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return _destroyed; }

    /// Ends the object's life ahead of its memory: every `Ref` reads as null, its listeners fall silent and its
    /// suspended coroutines are unwound, now. Harmless when repeated. `~Object` does it at the latest; a class whose
    /// coroutines touch its members while unwinding calls it first thing in its own destructor.
    void MarkDestroyed();

private:
    friend class ObjectHandle;
    friend class ObjectAttachment;

    const Detail::ObjectSlot* AcquireSlot() const;

    mutable Detail::ObjectSlot* _slot = nullptr;
    mutable ObjectAttachment* _attachments = nullptr;
    bool _destroyed = false;
};

inline ObjectHandle::ObjectHandle(const Object* object) {
    if (object == nullptr) return;
    _slot = object->_slot != nullptr ? object->_slot : object->AcquireSlot();
    _generation = object->_destroyed ? 0 : _slot->generation;
}

}  // namespace Brantel
