/*
 * Sets track objects in motion, either when the runner enters a linked trigger or, for a sequence
 * without one, as soon as it is enabled. The trigger's listeners are added once at creation, while
 * enabling resets the sequence's state for each new use.
 */
#include "runner/track/behaviours/activators.h"

#include "core/time/vovezur_time.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/maths.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/pads/character_trigger.h"

namespace Brantel::Vovezur {

DESCRIBE(AnimationActivator) {
    FIELD(_triggerOrNull, OptionalReference());
    FIELD(_animator);
    FIELD(_triggerName);
}

DESCRIBE(SequenceActivator) {
    FIELD(_triggerOrNull, OptionalReference());
    FIELD(_interval);
    FIELD(_hideAllByDefault);
}

void AnimationActivator::OnCreated() {
    if (!_triggerOrNull) return;
    _triggerOrNull->OnCharacterEnter.Add(this, [this](Ref<CharacterMotor>) { _animator->SetTrigger(_triggerName); });
}

void AnimationActivator::OnEnabled() {
    if (GetObject().ChildCount() == 0) SetEnabled(false);
}

void SequenceActivator::OnCreated() {
    if (!_triggerOrNull) return;
    _triggerOrNull->OnCharacterEnter.Add(this, [this](Ref<CharacterMotor>) {
        _timer = 0;
        _running = true;
    });
}

void SequenceActivator::OnEnabled() {
    _timer = 0;
    _running = !_triggerOrNull;
    // No child has this index, so the first running update always sees a change and shows one.
    _activeIndex = kNone;
    if (GetObject().ChildCount() == 0) SetEnabled(false);
    if (_hideAllByDefault) ShowOnly(kNone);
}

void SequenceActivator::OnUpdate() {
    const int count = GetObject().ChildCount();
    // Without a positive interval the timer would become infinite and the child's index undefined.
    if (!_running || count == 0 || _interval <= 0) return;
    // The timer counts children, not seconds. With an interval of 0.5 and three children, 1.75
    // seconds give 3.5, which floors to 3 and wraps to child 0.
    _timer += VovezurTime::deltaTime / _interval;
    const int index = Math::FloorToInt(_timer) % count;
    if (index != _activeIndex) ShowOnly(index);
}

void SequenceActivator::ShowOnly(int index) {
    _activeIndex = index;
    // With kNone no index matches, so all the children are hidden.
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        GetObject().Child(i)->SetActive(i == index);
    }
}

}  // namespace Brantel::Vovezur
