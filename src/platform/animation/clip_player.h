#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_driver.h"
#include "platform/base/event.h"

namespace Brantel {

/// Plays one clip at a time, by name. What a clip has written stays as it is when the clip stops.
class ClipPlayer : public AnimationDriver {
public:
    /// A clip that does not loop has played to its end.
    Event<> Completed;

    const Shared<AnimationClip>& DefaultClip() const { return _clip; }
    void SetDefaultClip(Shared<AnimationClip> clip) { _clip = std::move(clip); }
    /// Among the default clip and the others, in any case; an empty name means the default clip. Null if there is none.
    Shared<AnimationClip> FindClip(std::string_view name) const;
    void AddClip(Shared<AnimationClip> clip) { _clips.push_back(std::move(clip)); }
    /// Whether the default clip starts whenever the player is enabled.
    bool PlaysAutomatically() const { return _playAutomatically; }
    void SetPlaysAutomatically(bool automatically) { _playAutomatically = automatically; }

    /// Starts a clip from its beginning, unless it is playing already, and empties the queue. False if there is no such
    /// clip.
    bool Play(std::string_view name);
    bool Play() { return Play({}); }
    /// Plays the clip once the present one and those queued have completed.
    bool PlayQueued(std::string_view name);
    /// Also rewinds and empties the queue. Deactivating the object does the same.
    void Stop();
    void Rewind() { SetTime(0.0f); }
    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view name) const { return _playing && _current == FindClip(name); }

    /// The clip last played, or else the default clip.
    const Shared<AnimationClip>& CurrentClip() const { return _current ? _current : _clip; }
    /// Seconds into the current clip, counting on through loops. Setting the time raises no events.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds) { _time = seconds; }
    float NormalizedTime() const;
    void SetNormalizedTime(float time);
    /// Writes the current clip's pose at the present time now, playing or not.
    void Sample();

protected:
    void OnEnabled() override;

private:
    DESCRIBED(ClipPlayer);

    void Step(float seconds) override;
    void OnDeactivated() override { Stop(); }
    void Begin(Shared<AnimationClip> clip);
    void Finish();

    Shared<AnimationClip> _clip;
    std::vector<Shared<AnimationClip>> _clips;
    bool _playAutomatically = false;

    Shared<AnimationClip> _current;
    std::vector<Shared<AnimationClip>> _queue;
    double _time = 0.0;
    bool _playing = false;
};

}  // namespace Brantel
