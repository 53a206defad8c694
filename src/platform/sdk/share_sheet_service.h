#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Brantel {

/// How a share sheet ended.
enum class ShareResult { Unknown, Shared, NotShared, Failed };

/// What to share: optional texts and one or more files.
struct ShareRequest {
    std::string title;
    std::string subject;
    std::string text;
    std::string url;
    std::vector<std::filesystem::path> files;
};

/// The desktop's share sheet: a system alert that offers to copy the files into the shared folder, to copy them
/// there and put their paths on the clipboard, or to copy them there and open that folder in the desktop's file
/// manager. Copies never replace an earlier file. Main thread only; the completion comes on the main thread, once
/// for each sheet, never within the call.
class ShareSheetService {
public:
    /// The result, and the target the player chose (`kFolderTarget` and so on); empty when none was chosen.
    using Completion = std::function<void(ShareResult result, const std::string& target)>;
    /// Opens a folder for the player; false when it cannot.
    using FolderOpener = std::function<bool(const std::filesystem::path& folder)>;

    static constexpr auto kFolderTarget = "folder";
    static constexpr auto kClipboardTarget = "clipboard";
    static constexpr auto kFileManagerTarget = "file_manager";

    static void Share(ShareRequest request, Completion completion);

    /// Where shared files are copied: "Shared" in the player's pictures folder, made when missing.
    static std::filesystem::path SharedFolder();

    /// The application sets the desktop's opener when it has a visible window; without one, opening only records
    /// the folder and succeeds.
    static void SetFolderOpener(FolderOpener opener);
    /// Starts the desktop's opener program with the folder as its one argument, through no shell.
    static bool OpenWithDesktop(const std::filesystem::path& folder);
    /// The folder last opened; empty for none.
    static const std::filesystem::path& LastOpenedFolder();
};

}  // namespace Brantel
