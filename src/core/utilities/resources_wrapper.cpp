/*
 * Reads text assets by key; a folder read picks matching keys from the catalog and passes each to
 * ReadAllText.
 */
#include "core/utilities/resources_wrapper.h"

#include "platform/assets/asset.h"
#include "platform/assets/catalog.h"
#include "platform/base/text.h"

namespace Brantel {

TextFileContent ResourcesWrapper::ReadAllText(std::string_view filePath) {
    const Shared<TextAsset> asset = Assets::Find<TextAsset>(filePath);
    if (!asset) return {};
    // Without a "/" in the name, rfind gives npos, and adding 1 wraps it to 0, which keeps the
    // whole name.
    return {asset->Name().substr(asset->Name().rfind('/') + 1), asset->Text()};
}

std::vector<TextFileContent> ResourcesWrapper::ReadAllTextForAllTextAssets(std::string_view directoryPath) {
    // The closing slash keeps the folder "levels" from also matching "levels2/a".
    const std::string prefix = directoryPath.empty() ? "" : std::string(Strings::TrimEnd(directoryPath, "/")) + "/";
    std::vector<TextFileContent> files;
    for (const auto& [key, entry] : Catalog::All()) {
        if (entry.Kind == "text" && Strings::StartsWithIgnoreCase(key, prefix)) files.push_back(ReadAllText(key));
    }
    return files;
}

void ResourcesWrapper::UnloadUnusedAssets() {
    Assets::UnloadUnused();
}

}  // namespace Brantel
