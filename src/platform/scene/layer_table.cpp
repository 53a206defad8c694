/*
 * Keeps one table of layer names, where a layer's number is its index, and turns names in content
 * into numbers and masks. The table is filled on first use: the built-in names, then those of the
 * `layers` asset. `Define` can add names later, and nothing here removes one.
 */
#include "platform/scene/layer_table.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/assets/asset_loader.h"
#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"

namespace Brantel {
namespace {

using Names = std::array<std::string, LayerTable::kCount>;

int IndexOf(const Names& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int DefineIn(Names& names, std::string_view name) {
    if (const int layer = IndexOf(names, name); layer >= 0) return layer;
    // Takes the lowest layer without a name. With only 0 and 5 built in, new names get 1, 2, 3, 4,
    // then 6.
    const int layer = IndexOf(names, "");
    if (layer < 0) throw ContentException(fmt::format("no layer is left for \"{}\"", name));
    names[layer] = name;
    return layer;
}

Names ReadNames() {
    Names names;
    // The built-in names go in first, so that names from the asset cannot take their numbers.
    names[LayerTable::kDefault] = "Default";
    names[LayerTable::kUI] = "UI";
    // After a fault, the names defined up to that point are kept.
    ReportFaults([&] {
        const CatalogEntry* entry = Catalog::Find("layers");
        if (!entry) return;
        const ContentNode file = entry->ReadJson();
        for (const ContentNode& name : file.At("names").Items()) {
            DefineIn(names, name.AsText());
        }
    });
    return names;
}

Names& LayerNames() {
    static Names names = ReadNames();
    return names;
}

// The returned asset is empty; loading serves only to fill the table.
Shared<Asset> LoadLayers(const CatalogEntry&) {
    LayerNames();
    return MakeShared<Asset>();
}

/// Layer names, or "Everything"; a name that starts with "-" is taken away.
bool ReadMask(const ContentNode& node, void* value, ContentReader&) {
    // Items apply from left to right, so order counts. `Everything` then `-UI` clears bit 5 and
    // gives 0xFFFFFFDF, while `-UI` then `Everything` gives all bits. An unknown name throws
    // before `value` is touched.
    LayerMask mask;
    for (const ContentNode& item : node.OneOrMany()) {
        const std::string& name = item.AsText();
        if (name == "Everything") {
            mask = LayerMask::Everything();
        } else if (name.starts_with('-')) {
            mask = mask & ~LayerMask::Of(LayerTable::Read(item.MakeText(name.substr(1))));
        } else {
            mask = mask | LayerMask::Of(LayerTable::Read(item));
        }
    }
    *static_cast<LayerMask*>(value) = mask;
    return true;
}

const AssetLoader kLoader("layers", &LoadLayers);
const ContentForm kMaskForm(TypeOf<LayerMask>(), &ReadMask);

}  // namespace

DESCRIBE(LayerMask) {
    FIELD(Bits);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // An unknown name yields -1, which `Of` turns into an empty mask.
        mask = mask | Of(LayerTable::Find(name));
    }
    return mask;
}

int LayerTable::Find(std::string_view name) {
    // An empty name is refused here because it would otherwise match the first unnamed layer.
    return name.empty() ? -1 : IndexOf(LayerNames(), name);
}

int LayerTable::Read(const ContentNode& name) {
    const int layer = Find(name.AsText());
    if (layer < 0) name.Fail(fmt::format("there is no layer \"{}\"", name.AsText()));
    return layer;
}

std::string_view LayerTable::NameOf(int layer) {
    // The view points into the static table, where a named layer is never renamed.
    return layer >= 0 && layer < kCount ? std::string_view(LayerNames()[layer]) : std::string_view();
}

int LayerTable::Define(std::string_view name) {
    return DefineIn(LayerNames(), name);
}

}  // namespace Brantel
