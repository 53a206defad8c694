/*
 * Moves captured pictures and videos from the game to the device's gallery and share sheet, and
 * brings gallery pictures back. ContentSharing is the entry point: it writes in-memory textures to
 * temporary PNG files and passes paths to the current Implementation, by default
 * DeviceSharingImplementation. That class turns the callbacks of the platform services into tasks
 * through a TaskCompletionSource made for each call. Saves report failure as false, whereas a
 * share that fails throws, so that callers can tell it from one the player declined.
 * ContentSharingHelper separately turns the end of a frame into a task.
 */
#include "meta/photo_mode/capture/sharing/content_sharing.h"

#include <filesystem>

#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/workers.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/gallery_service.h"
#include "platform/sdk/share_sheet_service.h"

namespace Brantel::Sharing {
namespace {

namespace fs = std::filesystem;

constexpr auto kPickTitle = "Select Image for background";
constexpr auto kPickMediaType = "image/*";

// Gives log text only. ShouldAsk leaves the switch and shares the final return, so a value outside
// the enum still yields a string.
const char* NameOf(GalleryPermission permission) {
    switch (permission) {
        case GalleryPermission::Denied:
            return "Denied";
        case GalleryPermission::Granted:
            return "Granted";
        case GalleryPermission::ShouldAsk:
            break;
    }
    return "ShouldAsk";
}

const char* NameOf(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
        case ShareResult::Failed:
            return "Failed";
        case ShareResult::Unknown:
            break;
    }
    return "Unknown";
}

// Keeps the last part of a path, so "/cache/sharing/a.png" gives "a.png". It serves as the name
// shown to the gallery and, for temporary files, as the name to delete by.
std::string FileNameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

/// The gallery's answer to a save, which completes that save.
GalleryService::Saved OnSaveMediaToGalleryResult(TaskCompletionSource<bool> source, Log logger) {
    // The source is captured by value, and its copy completes the same task the caller awaits. The
    // callback can therefore outlive the call that made it.
    return [source, logger](bool success, const std::string& savedPath) {
        logger.InfoFormat("result {0}, path {1}", success, savedPath);
        source.TrySetResult(success);
    };
}

/// The share sheet's answer, which tells the caller the target and completes that share.
ShareSheetService::Completion OnShareFileResult(TaskCompletionSource<bool> source, ShareTargetCallback callback,
                                                Log logger) {
    return [source, callback, logger](ShareResult result, const std::string& target) {
        logger.InfoFormat("result {0}, shareTarget {1}", NameOf(result), target);
        // The target is reported before the task completes, so the callback has run by the time
        // code awaiting the share goes on. It is also called for a failed share, ahead of the
        // exception.
        callback(target);
        if (result == ShareResult::Failed) {
            source.TrySetException(IOException("The share sheet could not share the file."));
        } else {
            // Only Shared becomes true. NotShared and Unknown both become false, so an unclear
            // answer is never counted as a share.
            source.TrySetResult(result == ShareResult::Shared);
        }
    };
}

}  // namespace

DESCRIBE(ContentSharingHelper) {}

namespace {

// Bridges a scene routine to a task: the routine waits for the frame, then completes the source.
// The source comes by value, so it lives in the routine's own frame and not in that of
// WaitForEndOfFrame, which has returned by then.
Routine CompleteAtEndOfFrame(TaskCompletionSource<> done) {
    co_await Wait::EndOfFrame();
    done.TrySetResult();
}

}  // namespace

Ref<ContentSharingHelper> ContentSharingHelper::GetInstance() {
    const Ref<SceneObject> host = SceneObject::Create("ContentSharingHelper");
    // Without this the object would go with its scene, and a wait begun just before a scene change
    // could be lost.
    host->KeepAcrossScenes();
    return host->AddComponent<ContentSharingHelper>();
}

Task<> ContentSharingHelper::WaitForEndOfFrame() {
    const TaskCompletionSource<> done;
    StartRoutine(CompleteAtEndOfFrame(done));
    return done.GetTask();
}

void ContentSharingHelper::Dispose() {
    GetObject().Destroy();
}

Task<bool> DeviceSharingImplementation::SaveImageToGallery(std::string sourcePath, std::string album) {
    const TaskCompletionSource<bool> source;
    const GalleryPermission permission = GalleryService::SaveImageToGallery(
        sourcePath, album, FileNameOf(sourcePath), OnSaveMediaToGalleryResult(source, _logger));
    // The permission comes back at once, the result of the save later through the callback. Unless
    // it is Granted, the method answers false straight away and does not await a result that may
    // never arrive.
    if (permission != GalleryPermission::Granted) {
        _logger.Error(std::string("SaveImageToGallery failed, Permission: ") + NameOf(permission));
        co_return false;
    }
    if (!co_await source.GetTask()) {
        _logger.ErrorFormat("SaveImageToGallery failed, reported result: {0}", false);
        co_return false;
    }
    co_return true;
}

Task<bool> DeviceSharingImplementation::SaveVideoToGallery(std::string sourcePath, std::string album) {
    const TaskCompletionSource<bool> source;
    const GalleryPermission permission = GalleryService::SaveVideoToGallery(
        sourcePath, album, FileNameOf(sourcePath), OnSaveMediaToGalleryResult(source, _logger));
    // The short circuit matters: the task is awaited only with the permission granted. Denied and
    // ShouldAsk give false without waiting, and a granted save gives what the gallery reported.
    const bool reported = permission == GalleryPermission::Granted && co_await source.GetTask();
    if (!reported) {
        _logger.ErrorFormat("SaveVideoToGallery failed, reported result: {0}, Permission: {1}", reported,
                            NameOf(permission));
    }
    co_return reported;
}

Task<bool> DeviceSharingImplementation::ShareFile(std::string sourcePath, ShareTargetCallback callback,
                                                  std::string title, std::string subject, std::string message,
                                                  std::string url) {
    const TaskCompletionSource<bool> source;
    _logger.Info("Sharing file at path " + sourcePath);
    ShareRequest request{.title = std::move(title),
                         .subject = std::move(subject),
                         .text = std::move(message),
                         .url = std::move(url),
                         .files = {sourcePath}};
    ShareSheetService::Share(std::move(request), OnShareFileResult(source, std::move(callback), _logger));
    // Throws IOException here when the sheet answers Failed, since OnShareFileResult stores that
    // exception in the source.
    co_return co_await source.GetTask();
}

void DeviceSharingImplementation::GetImageFromGallery(PictureCallback callback) {
    const Listener<std::string> selected(
        this, [this, callback](const std::string& path) { MediaSelectedCallback(path, callback); });
    GalleryService::PickImage([selected](const std::string& path) { selected(path); }, kPickTitle, kPickMediaType);
}

// Each path through here calls the callback once, so the caller gets an answer even when there is
// no picture. An empty path and a file that cannot be loaded both arrive as null.
void DeviceSharingImplementation::MediaSelectedCallback(const std::string& path, const PictureCallback& callback) {
    if (path.empty()) {
        callback(nullptr);
        return;
    }
    std::optional<Bitmap> picture = GalleryService::LoadImage(path);
    if (!picture) {
        callback(nullptr);
        return;
    }
    auto texture = MakeShared<Texture>(*picture);
    texture->SetFilter(TextureFilter::Mipmapped);
    callback(texture);
}

// Returns a reference to the shared handle itself, so assigning to it swaps the implementation.
// The forwarding methods below ask for it on each call, and the next call uses the new one.
Shared<ISharingImplementation>& ContentSharing::Implementation() {
    // Lives as long as the process and is never destroyed: at exit the handles of objects may already be gone.
    static auto* implementation = new Shared<ISharingImplementation>(MakeShared<DeviceSharingImplementation>(Logger()));
    return *implementation;
}

Log& ContentSharing::Logger() {
    static Log logger(LogChannels::Engine("SharingLogger", LogLevel::Error));
    return logger;
}

std::string ContentSharing::TempStoragePath() {
    return AppFolders::Cache().string() + "/sharing";
}

FileStorage ContentSharing::TempFileStorage() {
    // Made for each use, so that it always lies in the cache folder of the moment, as the path above does.
    return FileStorage(TempStoragePath(), Logger());
}

Task<bool> ContentSharing::SaveImageToGallery(std::string sourcePath, std::string album) {
    co_return co_await Implementation()->SaveImageToGallery(std::move(sourcePath), std::move(album));
}

Task<bool> ContentSharing::SaveVideoToGallery(std::string sourcePath, std::string album) {
    co_return co_await Implementation()->SaveVideoToGallery(std::move(sourcePath), std::move(album));
}

Task<bool> ContentSharing::ShareFile(std::string sourcePath, ShareTargetCallback callback, std::string title,
                                     std::string subject, std::string message, std::string url) {
    co_return co_await Implementation()->ShareFile(std::move(sourcePath), std::move(callback), std::move(title),
                                                   std::move(subject), std::move(message), std::move(url));
}

Task<std::string> ContentSharing::WriteTextureToTempStorage(Shared<Texture> picture, std::string fileName) {
    // The stored file's name is the sanitised one, and so is the path given back: a title with "/" or ".." names
    // no other file.
    FileStorage storage = TempFileStorage();
    const std::string path = storage.PathOf(fileName);
    // The pixels are read before the work moves to a worker. The worker gets only the bitmap, so
    // the texture is not touched off the calling thread, and the slow PNG encoding does not hold
    // up the frame.
    Bitmap pixels = picture->ReadPixels();
    const std::string png = co_await Workers::Run([pixels = std::move(pixels)] { return pixels.EncodePng(); });
    std::exception_ptr failure;
    try {
        // A file left under the same name is removed first, so an earlier picture does not stand
        // in the way of this one.
        if (storage.Exists(fileName)) co_await storage.Delete(fileName, {});
        co_await storage.WriteTransactional(fileName, png, {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Logger().Exception(failure);
        co_return std::string();
    }
    co_return path;
}

Task<bool> ContentSharing::SaveTextureToGallery(Shared<Texture> picture, std::string album, std::string fileName) {
    std::exception_ptr failure;
    bool saved = false;
    try {
        const std::string path = co_await WriteTextureToTempStorage(std::move(picture), std::move(fileName));
        // An empty path means the write failed and was already logged, so nothing is offered to
        // the gallery and there is no file to delete.
        if (path.empty()) co_return false;
        saved = co_await SaveImageToGallery(path, std::move(album));
        // Reached for a refused save as well as a good one, so the temporary file goes either way.
        // The name comes from the path because the stored name can differ from fileName, which has
        // also been moved from by now.
        co_await TempFileStorage().Delete(FileNameOf(path), {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Logger().Exception(failure);
        co_return false;
    }
    co_return saved;
}

Task<bool> ContentSharing::ShareTexture(Shared<Texture> picture, ShareTargetCallback callback, std::string title,
                                        std::string subject, std::string message, std::string url) {
    // The title is copied here and not moved, because the share sheet still needs it below. The
    // file gets the sanitised form, the sheet the original text.
    const std::string path = co_await WriteTextureToTempStorage(std::move(picture), title);
    // Nothing was offered to the player, which is a failure and not a share they declined. Answered false, it would
    // read as a cancelled sheet, and the player, who saw no sheet at all, would get no word that the share failed.
    if (path.empty()) throw IOException("The picture to share could not be written.");
    const bool shared = co_await ShareFile(path, std::move(callback), std::move(title), std::move(subject),
                                           std::move(message), std::move(url));
    // Runs only after the sheet has answered, since the file must exist for as long as the share
    // may read it.
    co_await TempFileStorage().Delete(FileNameOf(path), {});
    co_return shared;
}

void ContentSharing::GetImageFromGallery(PictureCallback callback) {
    Implementation()->GetImageFromGallery(std::move(callback));
}

}  // namespace Brantel::Sharing
