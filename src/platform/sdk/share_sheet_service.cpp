/*
 * Shows an alert, maps the pressed button to a target, copies the files and then does what that
 * button adds. `Share` starts the coroutine `ShowSheet` and drops its task, so the outcome reaches
 * the caller only through the completion. The opener and the last opened folder are static state
 * that outlives each sheet.
 */
#include "platform/sdk/share_sheet_service.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/assets/app_folders.h"
#include "platform/base/workers.h"
#include "platform/device/clipboard.h"
#include "platform/device/system_alerts.h"
#include "platform/sdk/gallery_files.h"

// POSIX leaves this declaration to the program; it is passed on so that the child inherits the
// environment.
extern char** environ;

namespace Brantel {
namespace {

namespace fs = std::filesystem;

// The values are positions in the label list given to `SystemAlerts::Show`, so both must change
// together: 2 is "Copy to clipboard".
enum SheetButton { kCancel, kCopyToFolder, kCopyToClipboard, kOpenFolder };

ShareSheetService::FolderOpener& Opener() {
    static ShareSheetService::FolderOpener opener;
    return opener;
}

fs::path& LastOpened() {
    static fs::path folder;
    return folder;
}

std::string Message(const ShareRequest& request) {
    std::string message;
    for (const std::string* part : {&request.subject, &request.text, &request.url}) {
        if (!part->empty()) message += *part + "\n";
    }
    for (const fs::path& file : request.files)
        message += file.filename().string() + "\n";
    // Drops the last line break: subject "Hi" and file "/a/b.png" give "Hi", a break and "b.png".
    // The check matters because `pop_back` on an empty string is undefined.
    if (!message.empty()) message.pop_back();
    return message;
}

const char* TargetOf(int button) {
    switch (button) {
        case kCopyToFolder:
            return ShareSheetService::kFolderTarget;
        case kCopyToClipboard:
            return ShareSheetService::kClipboardTarget;
        case kOpenFolder:
            return ShareSheetService::kFileManagerTarget;
        // Cancel and any unlisted index give an empty target, which `ShowSheet` reports as
        // `NotShared`.
        default:
            return "";
    }
}

// The parameters are taken by value because the coroutine still uses them after `Share` has
// returned.
Task<> ShowSheet(ShareRequest request, ShareSheetService::Completion completion) {
    const int button = co_await SystemAlerts::Show({request.title.empty() ? "Share" : request.title,
                                                    Message(request),
                                                    {"Cancel", "Copy to folder", "Copy to clipboard", "Open folder"}});
    const std::string target = TargetOf(button);
    if (target.empty()) {
        if (completion) completion(ShareResult::NotShared, target);
        co_return;
    }
    ShareResult result = ShareResult::Shared;
    std::string copies;
    try {
        const fs::path folder = ShareSheetService::SharedFolder();
        for (const fs::path& file : request.files) {
            const fs::path copy = co_await GalleryFiles::CopyInto(file, folder, file.filename().string());
            copies += (copies.empty() ? "" : "\n") + copy.string();
        }
        if (button == kCopyToClipboard) Clipboard::Write(copies);
        if (button == kOpenFolder) {
            LastOpened() = folder;
            // A local copy, also captured by value, keeps the opener alive and unchanged if
            // `SetFolderOpener` is called during the wait.
            if (const ShareSheetService::FolderOpener opener = Opener()) {
                // The desktop's opener may take a moment to hand over, so it runs off the main thread.
                if (!co_await Workers::RunWaitingOnPeer([opener, folder] { return opener(folder); })) {
                    result = ShareResult::Failed;
                }
            }
        }
    } catch (const std::exception&) {
        // Copies made before the exception stay in the shared folder, and the target still names
        // the player's choice.
        result = ShareResult::Failed;
    }
    // Outside the `try`, so an exception from the completion cannot lead to a second call with
    // `Failed`.
    if (completion) completion(result, target);
}

}  // namespace

void ShareSheetService::Share(ShareRequest request, Completion completion) {
    static_cast<void>(ShowSheet(std::move(request), std::move(completion)));
}

fs::path ShareSheetService::SharedFolder() {
    const fs::path folder = AppFolders::Pictures() / "Shared";
    fs::create_directories(folder);
    return folder;
}

void ShareSheetService::SetFolderOpener(FolderOpener opener) {
    Opener() = std::move(opener);
}

bool ShareSheetService::OpenWithDesktop(const fs::path& folder) {
    const std::string program = "xdg-open";
    const std::string argument = folder.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener hands the folder to the file manager and ends; waiting for it keeps no zombie behind.
    int status = 0;
    // Blocks until the child ends. A child killed by a signal counts as a failure, as does any
    // exit code but 0.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const fs::path& ShareSheetService::LastOpenedFolder() {
    return LastOpened();
}

}  // namespace Brantel
