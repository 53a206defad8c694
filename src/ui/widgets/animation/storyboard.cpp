#include "ui/widgets/animation/storyboard.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/texture.h"

namespace Brantel::Vovezur {

DESCRIBE(StoryboardClip) {
    FIELD(Start);
    FIELD(Duration);
    FIELD(Frames);
}

DESCRIBE(StoryboardTrack) {
    FIELD(_image);
    FIELD(_clips);
    FIELD(_time);
    ON_CHANGED(ShowFrame);
}

Shared<Texture> StoryboardClip::FrameAt(float localTime) const {
    if (Frames.empty()) return nullptr;
    const int count = static_cast<int>(Frames.size());
    return Frames[Math::Clamp(Math::FloorToInt(localTime * count / Duration), 0, count - 1)];
}

void StoryboardTrack::SetTime(float seconds) {
    _time = seconds;
    ShowFrame();
}

void StoryboardTrack::ShowFrame() {
    if (!_image) return;
    for (const StoryboardClip& clip : _clips) {
        if (_time >= clip.Start && !clip.Frames.empty()) _image->SetTexture(clip.FrameAt(_time - clip.Start));
    }
}

}  // namespace Brantel::Vovezur
