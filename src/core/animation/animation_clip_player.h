#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Brantel {

class ClipPlayer;

/// Lets a clip event, or a bound callback, start a clip on another object.
class AnimationClipPlayer : public Component {
public:
    void PlayClip(std::string_view name);

private:
    DESCRIBED(AnimationClipPlayer);

    Ref<ClipPlayer> _animation;
};

}  // namespace Brantel
