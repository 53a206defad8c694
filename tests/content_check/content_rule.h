#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/catalog.h"
#include "platform/base/type.h"

namespace Brantel::Testing {

/// Everything that the content check has loaded.
struct LoadedContent {
    struct LoadedAsset {
        const CatalogEntry* Entry;
        Shared<Asset> Value;
    };
    /// A described field that some template, scene or asset has set.
    struct WrittenField {
        const FieldInfo* Field;
        ContentNode Value;
    };

    std::vector<LoadedAsset> AllAssets;
    std::vector<WrittenField> Fields;

    /// The texts, other than empty ones, that were written into fields with that attribute.
    template <class FieldAttribute>
    std::vector<ContentNode> TextsOfFieldsWith() const {
        return TextsOf([](const FieldInfo& field) { return field.attributes.Has<FieldAttribute>(); });
    }
    /// Also looks into lists, and at the values of maps.
    std::vector<ContentNode> TextsOf(const std::function<bool(const FieldInfo&)>& accept) const;
};

/// One check on the content. A file in this folder adds one by declaring it at namespace scope:
///
///     const ContentRule kRule("prices", &CheckPrices);
///
/// A rule reports a fault with `ContentNode::Report` or `Diagnostics::Error`, or by throwing.
class ContentRule {
public:
    using Function = void (*)(const LoadedContent& content);

    ContentRule(std::string_view name, Function check);

    /// In the order of their names.
    static void RunAll(const LoadedContent& content);
};

}  // namespace Brantel::Testing
