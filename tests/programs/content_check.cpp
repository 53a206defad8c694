// Loads every asset with the whole game linked in, runs the rules of tests/content_check, and lists each fault once.

#include <set>
#include <string>

#include <fmt/core.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/content_reader.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "tests/content_check/content_rule.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

LoadedContent LoadEverything() {
    LoadedContent content;
    // Fields are recorded while assets are being read, so the observer must be in place before the
    // first Find. It keeps only a pointer to each field's description, which must outlive the
    // content.
    const Hold observer = ContentReader::Observe(
        [&](const FieldInfo& field, const ContentNode& value) { content.Fields.push_back({&field, value}); });
    // An empty catalog counts as a fault; otherwise a run that found nothing would pass.
    if (Catalog::All().empty()) Diagnostics::Error("There is no content in " + AppFolders::Packaged().string());
    for (const auto& [key, entry] : Catalog::All()) {
        if (const Shared<Asset> asset = Assets::Find<Asset>(key)) content.AllAssets.push_back({&entry, asset});
    }
    return content;
}

int CheckContent() {
    const TempFolder dataFolder;
    AppFolders::SetDataFolder(dataFolder.Path());

    // The set prints each message once and in sorted order, however many assets raise it.
    std::set<std::string> faults;
    Diagnostics::SetConsoleOutput(false);
    const Hold hook = Diagnostics::AddHook([&](const LogEntry& entry) {
        if (entry.IsFailure()) faults.insert(entry.message);
    });
    // Declared outside the guarded call because the content is gone by the time the total is
    // printed.
    size_t loaded = 0;
    Diagnostics::Guard([&] {
        const LoadedContent content = LoadEverything();
        loaded = content.AllAssets.size();
        ContentRule::RunAll(content);
    });
    // The hook is still held here, so a failure logged during the reset is counted too.
    FrameLoop::Reset();

    for (const std::string& fault : faults) {
        fmt::print("{}\n", fault);
    }
    fmt::print("{} assets loaded, {} faults\n", loaded, faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Brantel::Testing

int main() {
    return Brantel::Testing::CheckContent();
}
