/*
 * Turns a catalog entry's bytes into a clip, taking its size and frame rate from a short-lived
 * decoder.
 */
#include "platform/video/video_clip.h"

#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/base/describe.h"
#include "platform/video/video_decoder.h"

namespace Brantel {
namespace {

Shared<Asset> LoadVideo(const CatalogEntry& entry) {
    return VideoClip::FromBytes(entry.ReadBytes());
}

const AssetLoader kLoader("video", &LoadVideo);

}  // namespace

DESCRIBE(VideoClip) {}

Shared<VideoClip> VideoClip::FromBytes(std::string bytes) {
    auto clip = MakeShared<VideoClip>();
    clip->_bytes = std::make_shared<const std::string>(std::move(bytes));
    // Constructing the decoder checks the headers, so bad bytes throw here and no half-filled clip
    // gets out.
    const VideoDecoder decoder(clip->_bytes);
    clip->_width = decoder.Width();
    clip->_height = decoder.Height();
    clip->_framesPerSecond = decoder.FramesPerSecond();
    return clip;
}

}  // namespace Brantel
