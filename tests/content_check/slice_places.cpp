// A screen is two files side by side: the view's asset and its slice's template, in a file of its own named after
// the template's key. Templates are found by key wherever they lie, so a slice written into some set file of another
// folder still loads and nothing else would tell that it is out of place. A slice that several views share has no
// one place and may sit where it likes.

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/assets/catalog.h"
#include "platform/base/diagnostics.h"
#include "tests/content_check/content_rule.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Testing {
namespace {

/// The slice that a view names, itself or through the views that it extends; empty when none does.
std::string SliceOf(const CatalogEntry& view) {
    const CatalogEntry* entry = &view;
    for (int depth = 0; entry && depth < 16; ++depth) {
        const ContentNode json = entry->ReadJson();
        if (const ContentNode* slice = json.Find("slice"); slice && slice->IsText()) return slice->AsText();
        const ContentNode* base = json.Find("extends");
        entry = base && base->IsText() ? Catalog::Find(base->AsText()) : nullptr;
    }
    return {};
}

void CheckSlicePlaces(const LoadedContent& content) {
    // In the order of the catalog, which is that of the keys.
    std::vector<std::pair<std::string, std::vector<const CatalogEntry*>>> viewsBySlice;
    for (const LoadedContent::LoadedAsset& asset : content.AllAssets) {
        if (!asset.Value.As<Vovezur::ViewConfig>()) continue;
        const std::string slice = SliceOf(*asset.Entry);
        const CatalogEntry* sliceEntry = slice.empty() ? nullptr : Catalog::Find(slice);
        if (!sliceEntry) continue;  // an unbound slice is reported where the view is loaded
        auto it = std::ranges::find_if(viewsBySlice, [&](const auto& entry) { return entry.first == sliceEntry->Key; });
        if (it == viewsBySlice.end()) it = viewsBySlice.insert(it, {sliceEntry->Key, {}});
        it->second.push_back(asset.Entry);
    }
    for (const auto& [key, views] : viewsBySlice) {
        if (views.size() != 1) continue;
        const CatalogEntry& slice = *Catalog::Find(key);
        const std::filesystem::path viewFile = views.front()->Source;
        const std::filesystem::path sliceFile = slice.Source;
        const bool ownFile = sliceFile.filename().string().ends_with(".template.json");
        if (ownFile && sliceFile.parent_path() == viewFile.parent_path()) continue;
        std::string name = key;
        std::ranges::replace(name, '/', '+');
        Diagnostics::Error(fmt::format("{}: the slice of {} belongs beside it, in {}", slice.Source, views.front()->Key,
                                       (viewFile.parent_path() / (name + ".template.json")).string()));
    }
}

const ContentRule kSlicePlaces("slice places", &CheckSlicePlaces);

}  // namespace
}  // namespace Brantel::Testing
