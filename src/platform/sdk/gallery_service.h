#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/render/bitmap.h"

namespace Brantel {

/// What the gallery answers at once when asked to save.
enum class GalleryPermission { Denied, Granted, ShouldAsk };

/// Stands in for a phone's photo gallery: albums are folders of the player's pictures folder
/// (`AppFolders::Pictures`), where other programs see them. Saving copies a file into an album on a worker, under a
/// name of its own, so that a later save never replaces an earlier picture. Picking offers the newest pictures of the
/// folder and its albums in a system alert. Main thread only; the callbacks come on the main thread, never within
/// the call.
class GalleryService {
public:
    /// Whether the copy reached the album, and where it lies.
    using Saved = std::function<void(bool success, const std::string& savedPath)>;
    /// The chosen file's path; empty when nothing was chosen.
    using Picked = std::function<void(const std::string& path)>;

    static constexpr int kPickChoices = 4;

    /// Copies only when the storage write permission is granted, and reports through `saved` then; otherwise it
    /// answers the permission state and never calls back. Throws `ArgumentException` for an empty album or file
    /// name or one that leaves the album, and `FileNotFoundException` for a missing source.
    static GalleryPermission SaveImageToGallery(const std::filesystem::path& source, const std::string& album,
                                                const std::string& fileName, Saved saved);
    static GalleryPermission SaveVideoToGallery(const std::filesystem::path& source, const std::string& album,
                                                const std::string& fileName, Saved saved);
    /// Lets the player choose one picture; `mediaType` such as "image/*" limits the choice to pictures.
    static GalleryPermission PickImage(Picked picked, const std::string& title, const std::string& mediaType);
    /// Reads a picture file; nothing when it cannot be read or decoded.
    static std::optional<Bitmap> LoadImage(const std::filesystem::path& file);

    /// The folder of an album, made when missing.
    static std::filesystem::path AlbumFolder(const std::string& album);
};

}  // namespace Brantel
