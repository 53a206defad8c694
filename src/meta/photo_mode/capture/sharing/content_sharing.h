#pragma once

#include <string>

#include "libs/core/logging/log.h"
#include "platform/base/listener.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {
class FileStorage;
class Texture;
}  // namespace Brantel

namespace Brantel::Sharing {

/// Hears the share target the player chose; empty when unknown or when nothing was shared.
using ShareTargetCallback = Listener<std::string>;
/// Receives the picked picture, or null.
using PictureCallback = Listener<Shared<Texture>>;

/// What the device does for the sharing library.
class ISharingImplementation {
public:
    virtual ~ISharingImplementation() = default;
    /// True when the picture reached the album.
    virtual Task<bool> SaveImageToGallery(std::string sourcePath, std::string album) = 0;
    /// True when the player shared it; `callback` hears the target once the sheet answers, whatever it answers.
    /// Fails when the sheet could not do what the player chose.
    virtual Task<bool> ShareFile(std::string sourcePath, ShareTargetCallback callback, std::string title,
                                 std::string subject, std::string message, std::string url) = 0;
    virtual Task<bool> SaveVideoToGallery(std::string sourcePath, std::string album) = 0;
    virtual void GetImageFromGallery(PictureCallback callback) = 0;
};

/// Over the desktop's gallery and share sheet (`GalleryService`, `ShareSheetService`). Every save and share has a
/// completion of its own, so that one started while another runs cannot leave the first unfinished.
class DeviceSharingImplementation final : public Object, public ISharingImplementation {
public:
    explicit DeviceSharingImplementation(Log logger) : _logger(std::move(logger)) {}

    Task<bool> SaveImageToGallery(std::string sourcePath, std::string album) override;
    Task<bool> ShareFile(std::string sourcePath, ShareTargetCallback callback, std::string title, std::string subject,
                         std::string message, std::string url) override;
    Task<bool> SaveVideoToGallery(std::string sourcePath, std::string album) override;
    void GetImageFromGallery(PictureCallback callback) override;

private:
    void MediaSelectedCallback(const std::string& path, const PictureCallback& callback);

    Log _logger;
};

/// Hands what the player captured to the device: saves pictures and videos to the gallery, shares files through the
/// share sheet and picks gallery pictures. Pictures arrive in memory and are written as PNG files into a temporary
/// folder of the library's own ("sharing" in the cache), which holds each only while it is saved or shared. Main
/// thread only; the file work runs on workers.
class ContentSharing {
public:
    /// Replaceable, for tests.
    static Shared<ISharingImplementation>& Implementation();
    static Log& Logger();

    static std::string TempStoragePath();
    /// The temporary folder's files, in the cache folder that is set when it is asked for.
    static FileStorage TempFileStorage();

    static Task<bool> SaveImageToGallery(std::string sourcePath, std::string album);
    static Task<bool> SaveVideoToGallery(std::string sourcePath, std::string album);
    static Task<bool> ShareFile(std::string sourcePath, ShareTargetCallback callback, std::string title,
                                std::string subject, std::string message, std::string url);
    /// Writes the picture under the title as its file name, shares it and deletes it. Fails when the picture cannot
    /// be written or the sheet fails; false when the player did not share it.
    static Task<bool> ShareTexture(Shared<Texture> picture, ShareTargetCallback callback, std::string title,
                                   std::string subject, std::string message, std::string url);
    /// Writes the picture under that name, saves it to the album and deletes it. False on any failure, which is
    /// logged.
    static Task<bool> SaveTextureToGallery(Shared<Texture> picture, std::string album, std::string fileName);
    /// The full path of the written PNG, or the empty text on failure. Characters that cannot be in a file name
    /// become "_", and the path names the file that was really written.
    static Task<std::string> WriteTextureToTempStorage(Shared<Texture> picture, std::string fileName);
    static void GetImageFromGallery(PictureCallback callback);
};

/// Lets code that is no component wait for the end of a frame. It sits on an object of its own that outlasts scene
/// changes, until `Dispose`.
class ContentSharingHelper final : public Component {
public:
    /// A new helper on a new object, "ContentSharingHelper", each time.
    static Ref<ContentSharingHelper> GetInstance();
    /// Completes once the current frame has been drawn.
    Task<> WaitForEndOfFrame();
    /// Destroys the helper's object.
    void Dispose();
};

}  // namespace Brantel::Sharing
