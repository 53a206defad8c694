#pragma once

#include <functional>
#include <memory>
#include <span>
#include <type_traits>

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/maths.h"

namespace Brantel {

class Transform;

/// How `Tweens::Shake` jitters.
struct ShakeSettings {
    Vector3 Strength{1.0f};
    /// Swings a second.
    int Vibrato = 10;
    /// How far, in degrees, a swing may stray from going straight back.
    float Randomness = 90.0f;
    bool FadeOut = true;
};

/// Starts tweens; `TweenSequence::Start` starts a sequence. Each ends with its target, the first argument.
namespace Tweens {

/// Receives the eased progress: 0 at the start, 1 at the end, and beyond them for some eases.
using Writer = std::function<void(float progress)>;

/// The general form: `begin` runs at the first step, where it can read start values, and returns the writer.
Tween Start(TweenTarget target, float seconds, std::function<Writer()> begin);
/// The same with one writer for all of the tween's life: `begin`, which may be null, runs at the first step and again
/// each time that a sequence holding the tween starts over. Unlike a writer made anew, this allocates nothing then.
Tween Start(TweenTarget target, float seconds, std::function<void()> begin, Writer write);
/// Calls back after a time.
Tween After(TweenTarget target, float seconds, Tween::Callback callback);

/// Kills every tween that has this target or owner.
void KillAll(TweenTarget target, bool complete = false);

/// An interpolation that ends on exactly `to`.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1.0f) return to;
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(Math::ToInt64(Math::Round(from + (static_cast<double>(to) - from) * progress)));
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return Math::SlerpUnclamped(from, to, progress);
    } else {
        return Math::LerpUnclamped(from, to, progress);
    }
}

/// Takes a float, integer, vector, rotation or colour from what `get()` gives at the first step to `end`.
template <class T, class Get, class Set>
Tween To(TweenTarget target, Get get, Set set, T end, float seconds) {
    const std::shared_ptr<T> from = std::make_shared<T>();
    return Start(
        target, seconds, [=] { *from = static_cast<T>(get()); },
        [=](float progress) { set(Blend(*from, end, progress)); });
}

/// `Tweens::Value(this, 0.0f, 1.0f, 0.3f, [this](float fill) { ... })`. Integer ends give integer steps.
template <class T, class Set>
Tween Value(TweenTarget target, T from, T to, float seconds, Set set) {
    return To(target, [from] { return from; }, std::move(set), to, seconds);
}

/// `Tweens::Property(_bar, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.3f)`.
template <class Target, class Get, class Set, class T>
Tween Property(Ref<Target> target, Get get, Set set, T end, float seconds) {
    Target* object = &*target;
    return To(target, [=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, end, seconds);
}

/// For anything with `Alpha()` and `SetAlpha()`.
template <class Target>
Tween Fade(Ref<Target> target, float alpha, float seconds) {
    return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
}

/// For a rect transform.
template <class Target>
Tween MoveAnchored(Ref<Target> target, Vector2 position, float seconds) {
    return Property(target, &Target::AnchoredPosition, &Target::SetAnchoredPosition, position, seconds);
}

Tween Move(Ref<Transform> target, Vector3 position, float seconds);
Tween MoveLocal(Ref<Transform> target, Vector3 position, float seconds);
/// These leave the other two coordinates free; `axis` is 0, 1 or 2.
Tween MoveOnAxis(Ref<Transform> target, int axis, float coordinate, float seconds);
Tween MoveLocalOnAxis(Ref<Transform> target, int axis, float coordinate, float seconds);
/// Through world points at an even pace. Each stretch takes three: its end, then its two Bezier control points, and
/// is walked as `resolution` straight pieces.
Tween MoveAlongBezier(Ref<Transform> target, std::span<const Vector3> path, float seconds, int resolution = 24);
/// The same in the parent's space.
Tween MoveLocalAlongBezier(Ref<Transform> target, std::span<const Vector3> path, float seconds, int resolution = 24);

Tween Scale(Ref<Transform> target, Vector3 scale, float seconds);
Tween Scale(Ref<Transform> target, float scale, float seconds);

/// These two turn the short way.
Tween Rotate(Ref<Transform> target, Quaternion rotation, float seconds);
Tween RotateLocal(Ref<Transform> target, Quaternion rotation, float seconds);
/// Turns by Euler angles of any size.
Tween SpinLocal(Ref<Transform> target, Vector3 degrees, float seconds);

/// Swings an offset out to `punch` and to and fro, ever less, back to zero. `vibrato` is in swings a second;
/// `elasticity` (0..1) is how far it swings to the other side.
Tween Punch(TweenTarget target, Vector3 punch, float seconds, int vibrato, float elasticity,
            std::function<void(Vector3 offset)> set);
Tween PunchScale(Ref<Transform> target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchPosition(Ref<Transform> target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Ref<Transform> target, Vector3 degrees, float seconds, int vibrato = 10, float elasticity = 1.0f);

/// Jitters an offset that starts and ends at zero.
Tween Shake(TweenTarget target, float seconds, const ShakeSettings& settings, std::function<void(Vector3 offset)> set);

}  // namespace Tweens
}  // namespace Brantel
