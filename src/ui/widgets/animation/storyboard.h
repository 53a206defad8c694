#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class RawImage;
class Texture;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Pictures that follow each other at an even pace.
struct StoryboardClip {
    /// Null when there are no frames. The last one stays.
    Shared<Texture> FrameAt(float localTime) const;

    float Start = 0;
    float Duration = 1;
    std::vector<Shared<Texture>> Frames;
};

/// Shows frame-by-frame clips on an image. An animation clip drives its "time"; of the clips that have begun by then,
/// the last in the list shows.
class StoryboardTrack final : public Component {
public:
    void SetTime(float seconds);

private:
    DESCRIBED(StoryboardTrack);

    void ShowFrame();

    Ref<RawImage> _image;
    std::vector<StoryboardClip> _clips;
    float _time = 0;
};

}  // namespace Brantel::Vovezur
