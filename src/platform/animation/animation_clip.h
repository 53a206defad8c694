#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/curve.h"
#include "platform/base/maths.h"

namespace Brantel {

class ContentNode;
class SceneObject;

enum class TransformChannel { Position, Rotation, Scale };

/// A call that a clip makes whenever it passes `Time`: to every described method named `Function` of the components on
/// the animated object. The method's parameter, if it has one, picks the argument: a string takes `Text`; a number or
/// an enum takes `Text` if there is one, else `Number`; a `Shared` asset takes `Payload`, else the asset keyed `Text`.
struct ClipEvent {
    float Time = 0.0f;
    std::string Function = {};
    std::string Text = {};
    double Number = 0.0;
    Shared<Asset> Payload = {};
};

/// The course of one property of one object.
struct ClipTrack {
    /// Child names from the animated object down; empty for that object itself.
    std::string Path;
    /// "position", "rotation", "euler", "scale", "active" or "Component.field", perhaps narrowed as in "position.y".
    std::string Property;
    /// One curve for each number of the value.
    std::array<KeyframeCurve, 4> Lanes;

    Vector4 Sample(float time) const;
};

/// Tracks and events over a span of time, from an `x.clip.json` file or a model. A `ClipPlayer` or `Animator` plays it.
class AnimationClip : public Asset {
public:
    /// Reads a clip that is given by its key or written out in place; the latter is called `name`.
    static Shared<AnimationClip> FromContent(const ContentNode& node, std::string name);

    /// In seconds. Adding a track or an event lengthens the clip to hold it.
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds; }
    /// Only a unit for those who count in frames; clips are sampled at any time.
    float FrameRate() const { return _frameRate; }
    void SetFrameRate(float framesPerSecond) { _frameRate = framesPerSecond; }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    /// Whether it was made for a `ClipPlayer` and not for an `Animator`. Both play either kind.
    bool IsSimple() const { return _simple; }
    void SetSimple(bool simple) { _simple = simple; }

    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    void AddTrack(ClipTrack track);
    /// Linear between its keys. A rotation is given as x, y, z, w.
    void AddTransformTrack(std::string path, TransformChannel channel, std::span<const float> times,
                           std::span<const Vector4> values);

    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return *_events; }
    void AddEvent(ClipEvent event);
    void ClearEvents();

    /// The time within the clip after playing for `seconds`: wrapped if it loops, else held at its ends.
    float LocalTime(double seconds) const;
    /// Calls the events from `from` up to but not including `to`, in play order, once for every loop. Both are seconds
    /// of play and are not wrapped.
    void RaiseEvents(SceneObject& target, double from, double to) const;

private:
    std::vector<ClipTrack> _tracks;
    /// Replaced, never changed, so that a receiver may edit the events while they are being raised.
    std::shared_ptr<const std::vector<ClipEvent>> _events = std::make_shared<std::vector<ClipEvent>>();
    float _length = 0.0f;
    float _frameRate = 30.0f;
    bool _looping = false;
    bool _simple = false;
};

}  // namespace Brantel
