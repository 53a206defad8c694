/*
 * Turns a texture or an address into a ready texture and reports each attempt through one of two
 * events. The setters only record what to load; Prepare then picks the path: an existing texture
 * completes at once, an address goes to DownloadTextureFromUrl, and neither raises an error.
 * _download holds the cancellation source of the latest attempt, which the next Prepare or the
 * object's destruction cancels.
 */
#include "messaging/crosspromo/creative_image_loader.h"

#include <filesystem>
#include <optional>

#include "app/app_core.h"
#include "app/services/app_network.h"
#include "libs/http/http_requester.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"
#include "platform/base/workers.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace Brantel::CrossPromo::Loaders {

namespace {

/// The picture of a PNG or JPEG, or none for bytes that are neither.
std::optional<Bitmap> Decoded(const std::string& bytes) {
    try {
        return Bitmap::Decode(bytes);
    } catch (const InvalidDataException&) {
        return std::nullopt;
    }
}

}  // namespace

void ImageLoader::SetTexture(Shared<Brantel::Texture> texture) {
    _texture = std::move(texture);
    _url.clear();
}

void ImageLoader::SetUrl(std::string url) {
    _url = std::move(url);
    _texture = nullptr;
}

void ImageLoader::CancelDownload() {
    if (_download) _download->Cancel();
    _download.reset();
}

void ImageLoader::Prepare() {
    CancelDownload();
    const CancellationTokenSource source;
    _download = source;
    // The texture is asked first. A finished download leaves both _texture and _url set, so a
    // further Prepare completes with the picture it already has and makes no second request.
    if (_texture) {
        PrepareCompleted(*this);
    } else if (!_url.empty()) {
        DownloadTextureFromUrl(source);
    } else {
        ErrorReceived("Both texture and url members are null, can't prepare the player.");
    }
}

Task<> ImageLoader::DownloadTextureFromUrl(CancellationTokenSource source) {
    std::string error;
    try {
        // The address is copied because SetUrl may change _url while the request or the decoding
        // is awaited.
        const std::string url = _url;
        // With an error code argument the check does not throw; a web address is simply no regular
        // file and takes the other branch.
        std::error_code missing;
        std::optional<Bitmap> picture;
        if (std::filesystem::is_regular_file(url, missing)) {
            // A cached or packaged creative is read at once, so that it is ready before Prepare returns: its renderer
            // reports it loaded in the same call, and a later Prepare has no load of it to cancel.
            picture = Decoded(Files::Read(url));
        } else {
            HttpResponse response;
            try {
                response = co_await Vovezur::AppCore::Network().HttpRequester()->Request(
                    HttpRequest{"GET", url, {}, {}}, source.Token());
                if (!response.IsSuccess()) {
                    error = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reasonPhrase;
                }
            } catch (const OperationCanceledException&) {
                // Passed on to the outer handler, since the general one below would report a
                // cancellation as a failed download.
                throw;
            } catch (const std::exception& failure) {
                error = failure.what();  // No answer at all: the request's own error.
            }
            source.Token().ThrowIfCancellationRequested();
            if (!error.empty()) {
                ErrorReceived("Failed texture download: " + error);
                co_return;
            }
            picture = co_await Workers::Run([body = std::move(response.body)] { return Decoded(body); });
            // Cancellation may also come during decoding; without this second check an outdated
            // picture would replace the texture of a newer Prepare.
            source.Token().ThrowIfCancellationRequested();
        }
        if (picture) _texture = MakeShared<Brantel::Texture>(std::move(*picture));
        if (_texture) {
            PrepareCompleted(*this);
        } else {
            ErrorReceived("Downloaded content could not be loaded into a texture from url " + url);
        }
        co_return;
    } catch (const OperationCanceledException&) {
        error = "Texture download was canceled.";
    } catch (const std::exception& failure) {
        error = std::string("Texture download threw exception ") + failure.what() + ".";
    }
    ErrorReceived(error);
}

void ImageLoader::OnDestroyed() {
    CancelDownload();
    Component::OnDestroyed();
}

}  // namespace Brantel::CrossPromo::Loaders
