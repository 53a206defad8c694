/*
 * Routes events fired by animation clips to listeners, and describes the event types and
 * components by name. An event arrives with an asset as its parameter; if that asset is an event
 * kind, the general callback runs first and then each entry bound to the same kind.
 */
#include "core/animation/animation_events.h"

#include "core/animation/animation_clip_player.h"

#include "platform/animation/clip_player.h"
#include "platform/base/describe.h"

namespace Brantel {

// Several entries may share a kind, and each of them is called, in list order.
void AnimationEventsHandler::Animator_OnAnimationClipEvent(const Shared<Asset>& parameter) {
    const Shared<AnimationClipEventType> kind = parameter.As<AnimationClipEventType>();
    if (!kind) return;
    OnAnimationClipEvent(kind);
    // By index, since a listener may add entries.
    for (std::size_t i = 0; i < AnimationClipEventEntries.size(); ++i) {
        const AnimationClipEventEntry& entry = AnimationClipEventEntries[i];
        if (entry.AnimationClipEventType == kind) entry.OnAnimationClipEvent(kind);
    }
}

void AnimationClipPlayer::PlayClip(std::string_view name) {
    _animation->Play(name);
}

DESCRIBE(AnimationClipEventType) {}

DESCRIBE(AnimationClipEventTypeLoader) {
    FIELD(_loadedAssets);
    FIELD(DefaultAsset);
}

DESCRIBE(CallbackList<Shared<AnimationClipEventType>>) {}

// The kind and the event record are not described; they are set through the constructor.
DESCRIBE(AnimationClipEvent) {}

DESCRIBE(AssetEvent) {}

DESCRIBE(EngineEventColor) {}

DESCRIBE(AnimationClipEventEntry) {
    FIELD(AnimationClipEventType);
    FIELD(OnAnimationClipEvent);
}

DESCRIBE(AnimationEventsHandler) {
    FIELD(OnAnimationClipEvent);
    FIELD(AnimationClipEventEntries);
    // This name must stay equal to AnimationEventFunctionName, by which clip events reach the
    // handler.
    METHOD(Animator_OnAnimationClipEvent);
}

DESCRIBE(AnimationEventBroadcaster) {
    METHOD(PlayKeyframeAnimation);
}

DESCRIBE(AnimationEventChannel) {
    FIELD(Event);
    METHOD(Raise);
}

DESCRIBE(AnimationClipPlayer) {
    FIELD(_animation);
    METHOD(PlayClip);
}

}  // namespace Brantel
