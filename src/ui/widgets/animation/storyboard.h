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

/// Shows frame-by-frame clips on an image. An animation clip drives its "time". Clips are not weighted: each writes
/// the image in turn, at its own local time held between its start and its end, so the last clip in the list shows.
class StoryboardTrack final : public Component {
public:
    void SetTime(float seconds);

    /// The frame that the clips leave on the image at that time: the last clip's that has frames; null when none
    /// has any, and the image keeps what it showed.
    static Shared<Texture> ShownFrame(const std::vector<StoryboardClip>& clips, float seconds);

private:
    DESCRIBED(StoryboardTrack);

    void ShowFrame();

    Ref<RawImage> _image;
    std::vector<StoryboardClip> _clips;
    float _time = 0;
};

}  // namespace Brantel::Vovezur
