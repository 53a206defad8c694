/*
 * Builds tweens from a length and a writer that receives eased progress, and schedules each as a
 * WriterState. Plain moves, scales and turns go through the Property and To templates, which read
 * the start value at the first step. Punch and Shake work out a list of turning points in advance,
 * and Swing walks through it with a single writer. Several setters hold the transform by plain
 * pointer or reference, which relies on the tween ending with its target.
 */
#include "platform/animation/tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/animation/tween_state.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"

namespace Brantel::Tweens {
namespace {

// Two swings leave one turning point between the zeros at both ends, the least that shows any
// movement.
constexpr int kFewestSwings = 2;
constexpr int kMostSwings = 1000;

// Holds either a function that makes the writer at the first step, or a ready writer with an
// optional start function. With neither, it shows nothing and only measures time.
class WriterState : public TweenState {
public:
    WriterState(TweenTarget target, float seconds, std::function<Writer()> begin)
        : TweenState(target, seconds, Ease::OutQuad), _begin(std::move(begin)) {}
    WriterState(TweenTarget target, float seconds, std::function<void()> start, Writer write)
        : TweenState(target, seconds, Ease::OutQuad), _start(std::move(start)), _write(std::move(write)) {}

    // Drops the functions as well as the callbacks, since their captures would otherwise live as
    // long as the state does.
    void Release() override {
        TweenState::Release();
        _begin = nullptr;
        _start = nullptr;
        _write = nullptr;
    }

private:
    // Runs again after a Restart, so a writer made here can start from the values found then.
    void Begin() override {
        if (_begin) _write = _begin();
        if (_start) _start();
    }
    void Show(float progress, bool /*withCallbacks*/) override {
        if (_write) _write(progress);
    }

    std::function<Writer()> _begin;
    std::function<void()> _start;
    Writer _write;
};

// Ten swings a second over 0.5 seconds give 5; over 0.1 seconds the result of 1 is raised to 2.
int SwingCount(int vibrato, float seconds) {
    return Math::Clamp(Math::ToInt(vibrato * static_cast<double>(seconds)), kFewestSwings, kMostSwings);
}

/// Swings from zero through each of the turning points and back to zero, each swing slower than the one before.
Tween Swing(TweenTarget target, float seconds, std::vector<Vector3> turns, std::function<void(Vector3)> set) {
    // Four turning points become six points with the zeros, and so five swings.
    turns.insert(turns.begin(), Math::kZero);
    turns.push_back(Math::kZero);
    Writer write = [turns = std::move(turns), set = std::move(set)](float progress) {
        const int swings = static_cast<int>(turns.size()) - 1;
        // Swing i takes i + 1 units of time.
        float units = Math::Clamp01(progress) * static_cast<float>(swings * (swings + 1) / 2);
        // Three swings share 6 units. Progress 0.75 is 4.5 units: the first two swings use up 1
        // and 2, and the 1.5 left are half of the third.
        int swing = 0;
        while (swing + 1 < swings && units > static_cast<float>(swing + 1))
            units -= static_cast<float>(++swing);
        set(Blend(turns[swing], turns[swing + 1], Eased(Ease::OutQuad, units / static_cast<float>(swing + 1))));
    };
    // Each swing is eased by itself, so the tween's default ease has to give way to a linear one.
    return Start(target, seconds, nullptr, std::move(write)).SetEase(Ease::Linear);
}

/// A setter of offsets from what `get` gives at the first write.
template <class Get, class Set>
std::function<void(Vector3)> OffsetSetter(Transform& transform, Get get, Set set) {
    // Adds each offset to the same origin, so offsets do not pile up and a final zero restores the
    // origin. The origin is kept for the life of the setter and is not read again after a restart.
    return [=, &transform, origin = std::optional<Vector3>()](Vector3 offset) mutable {
        if (!origin) origin = (transform.*get)();
        (transform.*set)(*origin + offset);
    };
}

template <class Get, class Set>
Tween OnAxis(Ref<Transform> target, Get get, Set set, int axis, float coordinate, float seconds) {
    Transform* transform = &*target;
    axis = Math::Clamp(axis, 0, 2);
    const auto write = [=](float value) {
        // Reads the whole position at each write, so that the other two coordinates keep what
        // anything else has set since.
        Vector3 position = (transform->*get)();
        position[axis] = value;
        (transform->*set)(position);
    };
    return To(target, [=] { return (transform->*get)()[axis]; }, write, coordinate, seconds);
}

/// Short straight pieces that follow a Bezier path, so that it can be walked by distance.
class FlattenedPath {
public:
    // Both lists begin with an entry for the start, so an empty path gives a route that stays
    // there. Points left over after the last full three are ignored: seven make two stretches.
    FlattenedPath(Vector3 start, std::span<const Vector3> path, int piecesInStretch)
        : _points{start}, _distances{0.0f} {
        const int pieces = std::max(piecesInStretch, 1);
        for (std::size_t i = 0; i + 2 < path.size(); i += 3) {
            // A copy, because the pushes below change what the back of the list is and may move
            // its elements.
            const Vector3 from = _points.back();
            for (int piece = 1; piece <= pieces; ++piece) {
                const float t = static_cast<float>(piece) / static_cast<float>(pieces);
                const Vector3 point = Math::CubicBezier(from, path[i + 1], path[i + 2], path[i], t);
                _distances.push_back(_distances.back() + glm::distance(_points.back(), point));
                _points.push_back(point);
            }
        }
    }

    Vector3 At(float progress) const {
        const float distance = Math::Clamp01(progress) * _distances.back();
        // Finds the first distance beyond the wanted one, so the piece found has a length above
        // zero to divide by. With distances 0, 2 and 6, progress 0.5 is distance 3, a quarter of
        // the way from the second point to the third.
        const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        if (next == _points.size()) return _points.back();
        const float share = Math::InverseLerp(_distances[next - 1], _distances[next], distance);
        return Math::Lerp(_points[next - 1], _points[next], share);
    }

private:
    std::vector<Vector3> _points;
    std::vector<float> _distances;
};

}  // namespace

// Takes no step itself, so settings chained onto the returned handle are in place before the first
// one.
Tween Start(TweenTarget target, float seconds, std::function<Writer()> begin) {
    const auto state = std::make_shared<WriterState>(target, seconds, std::move(begin));
    TweenState::Schedule(state);
    return Tween(state);
}

Tween Start(TweenTarget target, float seconds, std::function<void()> begin, Writer write) {
    const auto state = std::make_shared<WriterState>(target, seconds, std::move(begin), std::move(write));
    TweenState::Schedule(state);
    return Tween(state);
}

// A tween without a writer, of which only the completion matters. If it is killed early or loses
// its target, the callback does not run, unless the kill asks for completion.
Tween After(TweenTarget target, float seconds, Tween::Callback callback) {
    return Start(target, seconds, nullptr).OnComplete(std::move(callback));
}

void KillAll(TweenTarget target, bool complete) {
    TweenState::KillAll(target.Get(), complete);
}

Tween Move(Ref<Transform> target, Vector3 position, float seconds) {
    return Property(target, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween MoveLocal(Ref<Transform> target, Vector3 position, float seconds) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween MoveOnAxis(Ref<Transform> target, int axis, float coordinate, float seconds) {
    return OnAxis(target, &Transform::Position, &Transform::SetPosition, axis, coordinate, seconds);
}

Tween MoveLocalOnAxis(Ref<Transform> target, int axis, float coordinate, float seconds) {
    return OnAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, coordinate, seconds);
}

Tween MoveAlongBezier(Ref<Transform> target, std::span<const Vector3> path, float seconds, int resolution) {
    // Copies the points, as the caller's span may be gone by the first step. The route is built
    // only then, from where the transform stands at that time.
    return Start(target, seconds, [target, points = std::vector(path.begin(), path.end()), resolution]() -> Writer {
        return [target, route = FlattenedPath(target->Position(), points, resolution)](float progress) {
            target->SetPosition(route.At(progress));
        };
    });
}

Tween MoveLocalAlongBezier(Ref<Transform> target, std::span<const Vector3> path, float seconds, int resolution) {
    return Start(target, seconds, [target, points = std::vector(path.begin(), path.end()), resolution]() -> Writer {
        return [target, route = FlattenedPath(target->LocalPosition(), points, resolution)](float progress) {
            target->SetLocalPosition(route.At(progress));
        };
    });
}

Tween Scale(Ref<Transform> target, Vector3 scale, float seconds) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Scale(Ref<Transform> target, float scale, float seconds) {
    return Scale(target, Vector3(scale), seconds);
}

Tween Rotate(Ref<Transform> target, Quaternion rotation, float seconds) {
    return Property(target, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}

Tween RotateLocal(Ref<Transform> target, Quaternion rotation, float seconds) {
    return Property(target, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

Tween SpinLocal(Ref<Transform> target, Vector3 degrees, float seconds) {
    // Blends plain degrees from zero, so 720 makes two full turns, which a blend between two
    // rotations could not tell from none.
    return Value(target, Math::kZero, degrees, seconds,
                 OffsetSetter(*target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles));
}

Tween Punch(TweenTarget target, Vector3 punch, float seconds, int vibrato, float elasticity,
            std::function<void(Vector3)> set) {
    const int swings = SwingCount(vibrato, seconds);
    std::vector<Vector3> turns;
    // Stops one short, since Swing adds the way back to zero. Five swings with elasticity 0.5 turn
    // at 1, -0.4, 0.6 and -0.2 times the punch.
    for (int i = 0; i + 1 < swings; ++i) {
        const float left = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        turns.push_back(punch * left * (i % 2 == 0 ? 1.0f : -Math::Clamp01(elasticity)));
    }
    return Swing(target, seconds, std::move(turns), std::move(set));
}

Tween PunchScale(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, punch, seconds, vibrato, elasticity,
                 OffsetSetter(*target, &Transform::LocalScale, &Transform::SetLocalScale));
}

Tween PunchPosition(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, punch, seconds, vibrato, elasticity,
                 OffsetSetter(*target, &Transform::LocalPosition, &Transform::SetLocalPosition));
}

Tween PunchRotation(Ref<Transform> target, Vector3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(target, degrees, seconds, vibrato, elasticity,
                 OffsetSetter(*target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles));
}

Tween Shake(TweenTarget target, float seconds, const ShakeSettings& settings, std::function<void(Vector3)> set) {
    // Lives across calls, so a shake draws on from the one before it.
    static RandomSource random(1);
    const int swings = SwingCount(settings.Vibrato, seconds);
    const auto stray = [&] { return random.Range(-settings.Randomness, settings.Randomness); };
    std::vector<Vector3> turns;
    float heading = random.Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < swings; ++i) {
        // Turns back by half a circle and then strays: with a randomness of 90, a heading of 0 is
        // followed by one from 90 to 270.
        heading += 180.0f + stray();
        // Without strength along z, a tilt would be lost there and only shorten the swing.
        const float tilt = settings.Strength.z != 0.0f ? stray() : 0.0f;
        // Without the fade, every turning point has full strength and only the last swing comes to
        // rest.
        const float left = settings.FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        turns.push_back(Math::FromEuler(0.0f, tilt, heading) * Math::kRight * settings.Strength * left);
    }
    return Swing(target, seconds, std::move(turns), std::move(set));
}

}  // namespace Brantel::Tweens
