#include "platform/sdk/gallery_files.h"

#include "platform/assets/files.h"
#include "platform/base/workers.h"

namespace Brantel::GalleryFiles {
namespace {

namespace fs = std::filesystem;

/// One worker for every copy, so that two copies of the same name cannot pick the same free name.
SerialWorker& Worker() {
    static SerialWorker worker;
    return worker;
}

fs::path FreeName(const fs::path& folder, const fs::path& name) {
    fs::path candidate = folder / name;
    for (int number = 2; fs::exists(candidate); ++number) {
        candidate = folder / (name.stem().string() + "_" + std::to_string(number) + name.extension().string());
    }
    return candidate;
}

}  // namespace

Task<fs::path> CopyInto(fs::path source, fs::path folder, std::string name) {
    co_return co_await Worker().Run([source, folder, name] {
        const std::string bytes = Files::Read(source);
        const fs::path target = FreeName(folder, name);
        Files::WriteAtomically(target, bytes);
        return target;
    });
}

}  // namespace Brantel::GalleryFiles
