/*
 * Turns a point in time into one picture and puts it on an image. Setting the time walks the clips
 * in order, asks each that has frames for its frame at its own local time, and writes the last
 * answer.
 */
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
    // With 4 frames over 2 seconds, local time 1.2 gives 2.4 and so frame 2. Time -1 gives -2,
    // held to frame 0, and time 5 gives 10, held to frame 3.
    return Frames[Math::Clamp(Math::FloorToInt(localTime * count / Duration), 0, count - 1)];
}

void StoryboardTrack::SetTime(float seconds) {
    _time = seconds;
    ShowFrame();
}

Shared<Texture> StoryboardTrack::ShownFrame(const std::vector<StoryboardClip>& clips, float seconds) {
    Shared<Texture> shown;
    for (const StoryboardClip& clip : clips) {
        if (!clip.Frames.empty()) shown = clip.FrameAt(seconds - clip.Start);
    }
    return shown;
}

void StoryboardTrack::ShowFrame() {
    if (!_image) return;
    if (Shared<Texture> frame = ShownFrame(_clips, _time)) _image->SetTexture(std::move(frame));
}

}  // namespace Brantel::Vovezur
