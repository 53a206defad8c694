#pragma once

#include <string>
#include <utility>

#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "ui/navigation/state_info.h"

namespace Brantel {
class Texture;
}

namespace Brantel::Vovezur {

/// What the capture preview shows: a photo, or the file of a video.
struct PhotoModeCapturePreviewInfo final : StateInfo {
    PhotoModeCapturePreviewInfo(std::string videoPath, float averageFramerate, std::string backgroundUsed)
        : VideoPath(std::move(videoPath)),
          AverageFramerate(averageFramerate),
          BackgroundUsed(std::move(backgroundUsed)) {}
    PhotoModeCapturePreviewInfo(Shared<Texture> texture, std::string backgroundUsed)
        : Texture(std::move(texture)), BackgroundUsed(std::move(backgroundUsed)) {}

    /// Empty for a photo.
    std::string VideoPath;
    /// Null for a video.
    Shared<Brantel::Texture> Texture;
    /// Frames a second of the recording; 0 for a photo.
    float AverageFramerate = 0;
    /// The analytics key of the background the capture was made over.
    std::string BackgroundUsed;
    /// How long the video lasts; 0 for a photo.
    float VideoSeconds = 0;
};

/// The body of the storage permission popup, as a text key.
struct PhotoModeStoragePermissionStateInfo final : StateInfo {
    explicit PhotoModeStoragePermissionStateInfo(std::string descriptionKey)
        : DescriptionKey(std::move(descriptionKey)) {}

    std::string DescriptionKey;
};

/// What the pre-request popup runs once the player agrees to be asked for the permission.
struct PhotoModeStoragePreRequestPermissionStateInfo final : StateInfo {
    explicit PhotoModeStoragePreRequestPermissionStateInfo(Listener<> callback) : Callback(std::move(callback)) {}

    Listener<> Callback;
};

}  // namespace Brantel::Vovezur
