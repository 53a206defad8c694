/*
 * Puts a creative's media into the image loader or the video player and reports through the
 * callbacks that PreparePlayer stored. A source that needs no loading here is reported before
 * PreparePlayer returns, so the renderer's prepared step runs inside its own Initialize. A video
 * on the web takes the long way: it is fetched, written to the cache and only then handed over as
 * a file.
 */
#include <filesystem>

#include "app/app_core.h"
#include "app/services/app_network.h"
#include "libs/http/http_requester.h"
#include "messaging/crosspromo/campaign_service.h"
#include "messaging/crosspromo/creative_image_loader.h"
#include "messaging/crosspromo/cross_promo_constants.h"
#include "messaging/crosspromo/image_data.h"
#include "messaging/crosspromo/video_data.h"
#include "platform/assets/files.h"
#include "platform/base/workers.h"
#include "platform/render/texture.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"

namespace Brantel::CrossPromo {

void ImageDataUrl::PrepareInternal(Loaders::ImageLoader& loader) {
    loader.SetUrl(Url);
    OnPlayerPrepared();
}

ImageDataTexture::ImageDataTexture(Shared<Brantel::Texture> texture) : Texture(std::move(texture)) {}
ImageDataTexture::~ImageDataTexture() = default;

void ImageDataTexture::PrepareInternal(Loaders::ImageLoader& loader) {
    loader.SetTexture(Texture);
    OnPlayerPrepared();
}

void ImageDataAddressable::OnAddressablePrepared(Loaders::ImageLoader& loader, Shared<Brantel::Texture> texture) {
    loader.SetTexture(std::move(texture));
    OnPlayerPrepared();
}

namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void VideoDataUrl::PrepareInternal(VideoPlayer& player) {
    if (IsWebAddress(Url)) {
        Download(Ref<VideoPlayer>(&player));
        return;
    }
    player.SetSource(VideoSource::Url);
    player.SetUrl(Url);
    OnPlayerPrepared();
}

Task<> VideoDataUrl::Download(Ref<VideoPlayer> player) {
    // Our player reads files: a video from the network goes into the media cache first, where the next showing finds
    // it. The record ends this download when the renderer destroys it.
    std::string error;
    std::filesystem::path file;
    try {
        const std::string key = DefaultCampaignService::CacheKey(Url);
        const HttpResponse response =
            co_await Vovezur::AppCore::Network().HttpRequester()->Request(HttpRequest{"GET", Url, {}, {}});
        if (key.empty()) {
            error = "The video's address names no file: " + Url;
        } else if (!response.IsSuccess()) {
            // Status 404 with the reason "Not Found" reads "Failed video download: HTTP/1.1 404
            // Not Found"; the protocol part is fixed text.
            error = "Failed video download: HTTP/1.1 " + std::to_string(response.status) + " " + response.reasonPhrase;
        } else {
            file = CrossPromoConstants::CacheRootPath() / key;
            // The worker gets its own copies of the path and the bytes, and the wait keeps the
            // player from being given a file that is still being written.
            co_await Workers::Run([file, body = response.body] {
                std::filesystem::create_directories(file.parent_path());
                Files::WriteAtomically(file, body);
            });
        }
    } catch (const std::exception& failure) {
        error = std::string("Video download threw exception ") + failure.what() + ".";
    }
    // Both callbacks run outside the try block, so an exception thrown by one of them is not taken
    // for a failed download and reported a second time.
    if (!error.empty()) {
        OnPrepareError(error);
        co_return;
    }
    // The player may have been destroyed during the waits above.
    if (!player) co_return;
    player->SetSource(VideoSource::Url);
    player->SetUrl(file.string());
    OnPlayerPrepared();
}

VideoDataClip::VideoDataClip(Shared<VideoClip> clip) : Clip(std::move(clip)) {}
VideoDataClip::~VideoDataClip() = default;

void VideoDataClip::PrepareInternal(VideoPlayer& player) {
    player.SetSource(VideoSource::Clip);
    player.SetClip(Clip);
    OnPlayerPrepared();
}

// The record cannot be prepared again after this: the player would be given a null clip.
void VideoDataClip::Destroy() {
    VideoData::Destroy();
    Clip = nullptr;
}

void VideoDataAddressable::OnAddressablePrepared(VideoPlayer& player, Shared<VideoClip> clip) {
    player.SetSource(VideoSource::Clip);
    player.SetClip(std::move(clip));
    OnPlayerPrepared();
}

}  // namespace Brantel::CrossPromo
