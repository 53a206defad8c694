/*
 * Gives objects weak identities through reusable slots and ends what is attached to them. An
 * object takes a slot from the shared pool when its first handle is made, and MarkDestroyed gives
 * it back. That call then empties the attachment list, unlinking each attachment before telling
 * it.
 */
#include "platform/base/object.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Brantel {
namespace {

class SlotPool {
public:
    Detail::ObjectSlot* Take(Object* object) {
        const std::lock_guard lock(_mutex);
        Detail::ObjectSlot* slot = _free;
        if (slot != nullptr) {
            _free = slot->nextFree;
        } else {
            slot = &_slots.emplace_back();
        }
        slot->object = object;
        return slot;
    }

    void GiveBack(Detail::ObjectSlot* slot) {
        const std::lock_guard lock(_mutex);
        // A handle made at generation 0 stops matching once this makes it 1, even when another
        // object takes the slot.
        ++slot->generation;
        slot->object = nullptr;
        slot->nextFree = std::exchange(_free, slot);
    }

private:
    std::mutex _mutex;
    std::deque<Detail::ObjectSlot> _slots;
    Detail::ObjectSlot* _free = nullptr;
};

SlotPool& Slots() {
    static auto* const pool = new SlotPool;  // Never destroyed: static objects hold handles too.
    return *pool;
}

/// Handles made from an object that is already destroyed point here, with generation 0.
constexpr Detail::ObjectSlot kDeadSlot{.generation = 1};

}  // namespace

void ObjectAttachment::AttachTo(const Object& owner) {
    Detach();
    // Points at whichever pointer leads here, the list head or a neighbour's link, so Detach needs
    // no search.
    _linkToThis = &owner._attachments;
    _next = std::exchange(owner._attachments, this);
    if (_next != nullptr) _next->_linkToThis = &_next;
}

void ObjectAttachment::Detach() {
    if (_linkToThis == nullptr) return;
    *_linkToThis = _next;
    if (_next != nullptr) _next->_linkToThis = _linkToThis;
    _next = nullptr;
    _linkToThis = nullptr;
}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    // Set before the callbacks run, so that a handle made in one gets the dead slot.
    _destroyed = true;
    if (_slot != nullptr) Slots().GiveBack(std::exchange(_slot, nullptr));
    while (ObjectAttachment* attachment = _attachments) {
        attachment->Detach();
        attachment->OnOwnerDestroyed();
    }
}

const Detail::ObjectSlot* Object::AcquireSlot() const {
    if (_destroyed) return &kDeadSlot;
    _slot = Slots().Take(const_cast<Object*>(this));
    return _slot;
}

}  // namespace Brantel
