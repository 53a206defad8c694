#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// The first step of the photo-mode scene's boot: removes the videos that earlier versions kept directly in the
/// persistent folder (not in its subfolders), and the recordings that earlier visits left in the cache, which this
/// desktop never clears by itself. A file that cannot be deleted is logged and the scene loads all the same.
class ClearLegacyStoredVideos final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "ClearLegacyStoredVideos"; }

    /// Deletes a file, or says why it could not.
    using Remover = std::function<void(const std::filesystem::path& file, std::error_code& error)>;

    /// What `DoExecute` does, for the given folders. Gives how many files could not be deleted.
    static int Clear(const std::filesystem::path& persistentFolder, const std::filesystem::path& recordingsFolder,
                     const Log& logger, const Remover& remove = &RemoveFile);
    static void RemoveFile(const std::filesystem::path& file, std::error_code& error);

protected:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
