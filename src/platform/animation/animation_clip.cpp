/*
 * Builds the tracks and events of a clip and turns play time into curve values and method calls.
 * Adding a track or an event can only lengthen the clip, and that length is then the period by
 * which both pose time and event time wrap. Events are kept sorted by time in a shared list that
 * is replaced on each change. Raising walks that list loop by loop and, through reflection, calls
 * the matching method of each component on the target.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/scene/component.h"

namespace Brantel {
namespace {

/// After a stall, a short looping clip raises the events of no more loops than this.
constexpr int kMostLoopsInStep = 8;

void InvokeWithAsset(const MethodInfo& method, void* receiver, const ClipEvent& event) {
    const Shared<Asset> asset = event.Payload ? event.Payload : Assets::Load<Asset>(event.Text);
    const TypeInfo& anyAsset = TypeOf<Shared<Asset>>();
    // A parameter of exactly this type can take the address of the local pointer. Any other shared
    // type first needs a value of its own type, and if the asset does not convert to it, the
    // method is not called.
    if (*method.argumentType == anyAsset) return method.Invoke(receiver, &asset);
    const TypedValue argument = method.argumentType->Create();
    if (method.argumentType->SetShared(argument.Address(), anyAsset.GetShared(&asset))) {
        method.Invoke(receiver, argument.Address());
    }
}

void Invoke(const MethodInfo& method, void* receiver, const ClipEvent& event) {
    const TypeInfo* type = method.argumentType;
    if (type == nullptr) return method.Invoke(receiver);
    if (type->Kind() == TypeKind::String) return method.Invoke(receiver, &event.Text);
    if (type->Kind() == TypeKind::Shared) return InvokeWithAsset(method, receiver, event);

    // One buffer with the size and alignment of a double serves every numeric or enum parameter.
    // `Number` is written first and `Text` then replaces it: with Number 2 and Text "5" the method
    // gets 5, with an empty Text it gets 2.
    alignas(double) std::byte number[sizeof(double)] = {};
    const bool isNumber = type->IsPrimitive() || type->Kind() == TypeKind::Enum;
    if (isNumber) type->SetNumber(number, event.Number);
    if (!isNumber || (!event.Text.empty() && !type->FromText(number, event.Text))) {
        throw ArgumentException("The clip event '" + event.Function + "' has no argument of type " + type->Name() +
                                ".");
    }
    method.Invoke(receiver, number);
}

void Raise(SceneObject& target, const ClipEvent& event) {
    // By index, since a receiver may add components.
    for (std::size_t i = 0; i < target.ComponentSpan().size(); ++i) {
        const TypedPointer receiver = Reflect(*target.ComponentSpan()[i]);
        if (const MethodInfo* method = receiver.type->FindMethod(event.Function)) {
            Diagnostics::Guard([&] { Invoke(*method, receiver.address, event); });
        }
    }
}

}  // namespace

Vector4 ClipTrack::Sample(float time) const {
    return {Lanes[0].Evaluate(time), Lanes[1].Evaluate(time), Lanes[2].Evaluate(time), Lanes[3].Evaluate(time)};
}

void AnimationClip::AddTrack(ClipTrack track) {
    // The lanes must be read before the track is moved away below.
    for (const KeyframeCurve& lane : track.Lanes)
        _length = std::max(_length, lane.EndTime());
    _tracks.push_back(std::move(track));
}

void AnimationClip::AddTransformTrack(std::string path, TransformChannel channel, std::span<const float> times,
                                      std::span<const Vector4> values) {
    static constexpr const char* kProperties[] = {"position", "rotation", "scale"};
    const bool isRotation = channel == TransformChannel::Rotation;
    std::array<std::vector<CurveKey>, 4> keys;
    Vector4 previous(0.0f);
    // Surplus times or values are ignored. `previous` starts at zero, so the first dot product is
    // 0 and the first key keeps its sign; each later key is compared with the one already flipped,
    // which keeps the whole chain consistent.
    for (std::size_t i = 0; i < std::min(times.size(), values.size()); ++i) {
        // A rotation and its negative are the same; the nearer one turns the short way.
        previous = isRotation && glm::dot(previous, values[i]) < 0.0f ? -values[i] : values[i];
        for (int lane = 0; lane < (isRotation ? 4 : 3); ++lane)
            keys[lane].push_back({times[i], previous[lane]});
    }
    if (keys[0].empty()) return;
    ClipTrack track{std::move(path), kProperties[static_cast<int>(channel)], {}};
    std::ranges::transform(keys, track.Lanes.begin(), &KeyframeCurve::Polyline);
    AddTrack(std::move(track));
}

void AnimationClip::AddEvent(ClipEvent event) {
    _length = std::max(_length, event.Time);
    auto events = std::make_shared<std::vector<ClipEvent>>(*_events);
    // The upper bound puts an event behind those of equal time, so that they are raised in the
    // order in which they were added. The search must come before the move, as it reads the
    // event's time.
    const auto place = std::ranges::upper_bound(*events, event.Time, {}, &ClipEvent::Time);
    events->insert(place, std::move(event));
    _events = std::move(events);
}

void AnimationClip::ClearEvents() {
    _events = std::make_shared<std::vector<ClipEvent>>();
}

float AnimationClip::LocalTime(double seconds) const {
    // With a length of 2, 5 seconds become 1 and -0.5 becomes 1.5, while exactly 2 wraps to 0. A
    // clip without length is not wrapped, which would divide by zero. The clamp then holds a clip
    // that does not loop at its ends.
    if (_looping && _length > 0.0f) seconds -= std::floor(seconds / _length) * _length;
    return Math::Clamp(static_cast<float>(seconds), 0.0f, _length);
}

void AnimationClip::RaiseEvents(SceneObject& target, double from, double to) const {
    if (_events->empty() || from == to) return;
    // Keeps the list alive and unchanged when a receiver adds or clears events during the walk.
    const auto events = _events;
    const bool forward = to > from;
    const bool loops = _looping && _length > 0.0f;
    const double length = _length;

    // One loop early when going forward, because an event at the very end of a loop lies on the start of the next.
    double loopStart = loops ? (std::floor(from / length) - (forward && from >= length ? 1.0 : 0.0)) * length : 0.0;
    // With a length of 2, a step from 2 to 2.5 starts at loop 0 and raises an event at 2, then one
    // at 0 of the next loop. That early loop counts towards the limit.
    for (int loop = 0; loop < (loops ? kMostLoopsInStep : 1); ++loop) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            const ClipEvent& event = (*events)[forward ? i : events->size() - 1 - i];
            const double time = loopStart + event.Time;
            // The list is sorted, so once one event lies past the end, all later ones do too, and
            // the return leaves both loops. Playing backwards, the start of the span is likewise
            // included and its end is not.
            if (forward ? time >= to : time <= to) return;
            if (forward ? time >= from : time <= from) Raise(target, event);
        }
        loopStart += forward ? length : -length;
    }
}

DESCRIBE(AnimationClip) {}

}  // namespace Brantel
