#include "platform/physics/body_list.h"

#include <utility>

namespace Brantel {

BodyList& BodyList::Instance() {
    static BodyList list;
    return list;
}

void BodyList::Add(Collider& collider) {
    if (collider._body == Collider::kNoBody) {
        collider._body = static_cast<int>(_bodies.size());
        _bodies.emplace_back().collider = &collider;
        _boxes.emplace_back();
    }
    MarkChanged(collider);
}

void BodyList::Remove(Collider& collider) {
    const int index = collider._body;
    if (index == Collider::kNoBody) return;
    _boxes[index] = _boxes.back();
    _bodies[index] = _bodies.back();
    _bodies[index].collider->_body = index;
    _boxes.pop_back();
    _bodies.pop_back();
    collider._body = Collider::kNoBody;
}

void BodyList::MarkChanged(Collider& collider) {
    if (collider._body == Collider::kNoBody || std::exchange(_bodies[collider._body].isChanged, true)) return;
    _changed.emplace_back(&collider);
}

std::span<const Body> BodyList::Bodies() {
    Refresh();
    return _bodies;
}

void BodyList::EndTriggerPass() {
    for (Body& body : _bodies) {
        body.previousCenter = body.shape.center;
        body.isNew = false;
    }
}

void BodyList::Refresh() {
    for (const Ref<Collider>& collider : _changed) {
        if (!collider || collider->_body == Collider::kNoBody) continue;
        Body& body = _bodies[collider->_body];
        body.isChanged = false;
        body.shape = collider->WorldShape();
        if (body.isNew) body.previousCenter = body.shape.center;
        _boxes[collider->_body] = body.shape.Enclosure();
    }
    _changed.clear();
}

}  // namespace Brantel
