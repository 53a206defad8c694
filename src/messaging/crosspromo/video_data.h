#pragma once

#include <string>
#include <utility>

#include "messaging/crosspromo/renderer_data.h"
#include "platform/base/ref.h"

namespace Brantel {
class VideoClip;
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::CrossPromo {

/// The media of a video creative.
using VideoData = RendererData<VideoPlayer>;

/// A file on the device or a web address; campaigns make these. The renderer downloads a web address into the media
/// cache first, since the player reads files.
class VideoDataUrl final : public VideoData {
public:
    explicit VideoDataUrl(std::string url = {}) : Url(std::move(url)) {}

    std::string Url;

protected:
    void PrepareInternal(VideoPlayer& player) override;

private:
    Task<> Download(Ref<VideoPlayer> player);
};

/// A clip already loaded; let go of when the renderer moves on.
class VideoDataClip final : public VideoData {
public:
    explicit VideoDataClip(Shared<VideoClip> clip = nullptr);
    ~VideoDataClip() override;

    void Destroy() override;

    Shared<VideoClip> Clip;

protected:
    void PrepareInternal(VideoPlayer& player) override;
};

/// A clip of the content catalogs, by its key.
class VideoDataAddressable final : public RendererDataAddressable<VideoPlayer, VideoClip> {
public:
    using RendererDataAddressable::RendererDataAddressable;

protected:
    void OnAddressablePrepared(VideoPlayer& player, Shared<VideoClip> clip) override;
};

}  // namespace Brantel::CrossPromo
