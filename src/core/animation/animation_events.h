#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/async/atomic_listeners.h"
#include "core/data_assets/data_asset_with_name.h"
#include "core/data_assets/engine_collection.h"
#include "platform/animation/animation_clip.h"
#include "platform/base/color.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel {

class ClipPlayer;
class ParticleSystem;

namespace AnimationEventsConstants {

/// The function that a clip event names to reach an `AnimationEventsHandler`.
inline constexpr std::string_view AnimationEventFunctionName = "Animator_OnAnimationClipEvent";
inline constexpr float TimeMin = 0.0f;
inline constexpr float TimeMax = Math::kInfinity;

// The colours of tools that list a clip's events.
inline constexpr Color32 AlertButtonColor{100, 255, 100, 150};
inline constexpr Color32 SelectedListItemColor{111, 111, 111};
inline constexpr Color32 UnselectedListItemColor{66, 66, 66};
inline constexpr Color32 SelectedTickColor{255, 255, 255};
inline constexpr Color32 UnselectedTickColor = SelectedListItemColor;

}  // namespace AnimationEventsConstants

/// One kind of clip event, compared by identity.
class AnimationClipEventType : public DataAssetWithName {};

/// All kinds of clip event, by name.
class AnimationClipEventTypeLoader : public EngineCollection<AnimationClipEventType> {
    DESCRIBED(AnimationClipEventTypeLoader);
};

/// The event a clip fires for one kind, with the kind and the clip's event record it came from.
class AnimationClipEvent : public CallbackList<Shared<AnimationClipEventType>> {
public:
    AnimationClipEvent() = default;
    AnimationClipEvent(Shared<Brantel::AnimationClipEventType> kind, ClipEvent animationEvent)
        : AnimationClipEventType(std::move(kind)), AnimationEvent(std::move(animationEvent)) {}

    Shared<Brantel::AnimationClipEventType> AnimationClipEventType;
    ClipEvent AnimationEvent;
};
using AnimationEventListEvent = CallbackList<int>;
/// A visual effect here is a particle system.
/// The visual effects and assets that events hand on.
using IVisualEffect = ParticleSystem;
using IAsset = Asset;

using VisualEffectEvent = CallbackList<Ref<IVisualEffect>>;
using AssetEvent = CallbackList<Shared<IAsset>>;
using EngineEventColor = CallbackList<Color>;

/// What to call for one kind of clip event.
struct AnimationClipEventEntry {
    Shared<Brantel::AnimationClipEventType> AnimationClipEventType;
    AnimationClipEvent OnAnimationClipEvent;
};

/// Receives the typed events of the clips that play on its object, and passes them on.
class AnimationEventsHandler : public Component {
public:
    /// Anything but an `AnimationClipEventType` is ignored.
    void Animator_OnAnimationClipEvent(const Shared<Asset>& parameter);

    /// For every kind, before the entries of that kind.
    AnimationClipEvent OnAnimationClipEvent;
    std::vector<AnimationClipEventEntry> AnimationClipEventEntries;
};

/// Passes on the clip events that stand for sounds.
class AnimationEventBroadcaster : public Component {
public:
    void PlayKeyframeAnimation(int soundIndex) { SendPlayKeyframeAnimation(soundIndex); }

    /// Any thread may subscribe and unsubscribe.
    AtomicListeners<int> SendPlayKeyframeAnimation;
};

/// Lets a clip event call whatever content binds.
class AnimationEventChannel : public Component {
public:
    void Raise() { Event(); }

    CallbackList<> Event;
};

}  // namespace Brantel
