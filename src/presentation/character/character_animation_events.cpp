/*
 * Reports typed events to a listener as animator states play, either at times set for each clip or
 * at one time of the state. Entering a state points each clip entry at its earliest event, updates
 * fire what the playing time has reached, and leaving may fire what is due and then clears the
 * time mark. Nothing is reported without a listener, and a clip entry must have begun before it
 * can fire.
 */
#include "presentation/character/character_animation_events.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterAnimationEventType) {}

DESCRIBE(BaseAnimationEventTrigger) {
    FIELD(_debug);
}

DESCRIBE(AnimatorTimeEventInfo) {
    FIELD(Time);
}

DESCRIBE(AnimatorTimeBoolEventInfo) {
    FIELD(State);
}

DESCRIBE(CharacterAnimationEventInfo) {
    FIELD(EventType);
}

DESCRIBE(AnimationClipEventInfo) {
    FIELD(Clip);
    FIELD(MinimumTriggerWeight);
    FIELD(Events);
    FIELD(TriggerOnExit);
}

DESCRIBE(CharacterAnimationEventTrigger) {
    FIELD(_eventsByClip, "events");
}

DESCRIBE(AnimatorStateTimeEvent) {
    FIELD(_eventType);
    FIELD(_triggerTime);
    FIELD(_triggerOnEarlyExit);
}

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().AnimationEvents;
}

std::string TypeName(const Shared<CharacterAnimationEventType>& type) {
    return type ? type->Name() : std::string("null");
}

/// The listener's object name, as the log shows it.
std::string ListenerText(ICharacterAnimationEventListener* listener) {
    if (!listener) return "null";
    if (const auto* component = dynamic_cast<const Component*>(listener)) return component->GetObject().Name();
    return "listener";
}

// The same test as in animator_behaviours.h; including that header here would make the calls
// ambiguous.
bool IsLayerActive(const Animator& animator, int layer) {
    return layer == 0 || animator.LayerWeight(layer) > 0.0f;
}

}  // namespace

bool SameEvent(const Shared<CharacterAnimationEventType>& a, const Shared<CharacterAnimationEventType>& b) {
    return a && b ? *a == *b : a == b;
}

void BaseAnimationEventTrigger::SetListener(ICharacterAnimationEventListener* listener) {
    if (_debug) Logger().Info("Setting listener " + ListenerText(listener));
    // Kept as a plain pointer, not owned: whoever sets it must replace it or set null before the
    // listener goes.
    _listener = listener;
}

void AnimationClipEventInfo::Begin(bool debug) {
    // The sorted copy is made once: events at 0.7 and 0.2 run as 0.2, 0.7, and Events keeps its
    // own order. Later edits of Events show only after Cleanup has dropped the copy.
    if (!_runtimeEvents) {
        _runtimeEvents = Events;
        std::ranges::stable_sort(*_runtimeEvents, {}, &CharacterAnimationEventInfo::Time);
    }
    _nextEvent = _runtimeEvents->empty() ? -1 : 0;
    _debug = debug;
}

void AnimationClipEventInfo::Update(float time, ICharacterAnimationEventListener* listener, float weight,
                                    bool exiting) {
    if (!listener || !_runtimeEvents) return;
    const std::vector<CharacterAnimationEventInfo>& events = *_runtimeEvents;
    if (_debug && _nextEvent >= 0) {
        Logger().Info(fmt::format("{}: Next event = {} at {}. weight {}", time, TypeName(events[_nextEvent].EventType),
                                  events[_nextEvent].Time, weight));
    }
    // On exit only TriggerOnExit decides. Otherwise the clip must weigh at least the minimum, so
    // the default of 1 keeps a clip quiet while it is blended at less.
    if (exiting ? !TriggerOnExit : weight < MinimumTriggerWeight) return;
    // Loops are folded back to a share of one pass: 2.3 becomes 0.3. Exactly 1 stays 1, so an
    // event at the very end can fire, and a clip that does not loop keeps its time past 1.
    if (time > 1.0f && Clip && Clip->IsLooping()) time -= std::floor(time);
    // A time behind the last fired event means a new pass. After a firing at 0.8, a time of 0.3
    // starts again from the first event.
    if (time < _lastTriggeredEventTime) {
        _nextEvent = events.empty() ? -1 : 0;
        _lastTriggeredEventTime = 0.0f;
    }
    // At most once for each event, so that a listener that changes the clip cannot keep the loop going.
    for (std::size_t fired = 0; fired < events.size() && _nextEvent >= 0; ++fired) {
        const CharacterAnimationEventInfo& next = events[_nextEvent];
        // A long frame catches up: with events at 0.2 and 0.7, a time of 0.75 fires both in order,
        // and the index then stays at -1 until a new pass.
        if (time < next.Time) break;
        _lastTriggeredEventTime = next.Time;
        if (_debug) {
            Logger().Info(fmt::format("{}: Triggering event = {} time({}). weight({}). State exit? {}", time,
                                      TypeName(next.EventType), next.Time, weight, exiting));
        }
        listener->OnEventTriggered(next.EventType);
        const auto later = std::ranges::find_if(
            events, [this](const CharacterAnimationEventInfo& e) { return e.Time > _lastTriggeredEventTime; });
        _nextEvent = later == events.end() ? -1 : static_cast<int>(later - events.begin());
    }
}

void AnimationClipEventInfo::ResetTime(float time) {
    _lastTriggeredEventTime = 0.0f;
    if (_debug) {
        Logger().Info(
            fmt::format("Resetting animation events for {} at {}", Clip ? Clip->Name() : std::string(), time));
    }
}

void AnimationClipEventInfo::CopyFrom(const AnimationClipEventInfo& other) {
    Clip = other.Clip;
    MinimumTriggerWeight = other.MinimumTriggerWeight;
    Events = other.Events;
}

void CharacterAnimationEventTrigger::Initialize() {
    if (!_defaultEventsByClip) _defaultEventsByClip = _eventsByClip;
}

void CharacterAnimationEventTrigger::ResetToDefaultEvents() {
    // Replaces the entries, so pointers from GetClipEvents must not be kept across it. The
    // restored ones carry the progress they had when saved.
    if (_defaultEventsByClip) _eventsByClip = *_defaultEventsByClip;
}

AnimationClipEventInfo* CharacterAnimationEventTrigger::GetClipEvents(const AnimationClip& clip) {
    const auto found = std::ranges::find_if(
        _eventsByClip, [&clip](const AnimationClipEventInfo& entry) { return entry.Clip.Get() == &clip; });
    return found == _eventsByClip.end() ? nullptr : &*found;
}

void CharacterAnimationEventTrigger::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                                                  int /*layer*/) {
    // All entries begin, not just those of clips now playing, since a clip may blend in later.
    for (AnimationClipEventInfo& entry : _eventsByClip) {
        entry.Begin(_debug);
    }
}

void CharacterAnimationEventTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!IsLayerActive(animator, layer)) return;
    // One list for all triggers, so that a frame allocates nothing.
    static std::vector<WeightedClip> clips;
    animator.GetCurrentClips(layer, clips);
    for (const WeightedClip& playing : clips) {
        if (!playing.Clip) continue;
        if (AnimationClipEventInfo* entry = GetClipEvents(*playing.Clip)) {
            entry->Update(state.NormalizedTime, _listener, playing.Weight, false);
        }
    }
}

void CharacterAnimationEventTrigger::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state,
                                                 int /*layer*/) {
    for (AnimationClipEventInfo& entry : _eventsByClip) {
        entry.Update(state.NormalizedTime, _listener, 1.0f, true);
        entry.ResetTime(state.NormalizedTime);
    }
}

void AnimatorStateTimeEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!IsLayerActive(animator, layer)) return;
    // Re-arms once the time is back before the trigger, outside a transition. With a trigger at
    // 0.5, a state that restarts and reads 0.1 can fire again, while one whose time runs on to 1.5
    // does not.
    if (_triggered) {
        if (state.NormalizedTime < _triggerTime && !animator.IsInTransition(layer)) {
            _triggered = false;
        } else {
            return;
        }
    }
    if (state.NormalizedTime >= _triggerTime) Trigger();
}

void AnimatorStateTimeEvent::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (IsLayerActive(animator, layer) && !_triggered && _triggerOnEarlyExit) Trigger();
}

void AnimatorStateTimeEvent::Trigger() {
    // Set before the call and even without a listener, so the moment is used up either way.
    _triggered = true;
    if (_listener) _listener->OnEventTriggered(_eventType);
}

}  // namespace Brantel::Vovezur
