// Keys that are only looked up while the game runs must lead somewhere.

#include <fmt/core.h>

#include "platform/assets/content_attributes.h"
#include "tests/content_check/content_rule.h"

namespace Brantel::Testing {
namespace {

void CheckAssetKeys(const LoadedContent& content) {
    for (const ContentNode& key : content.TextsOfFieldsWith<AssetKeyField>()) {
        if (!Assets::Find<Asset>(key.AsText())) key.Report(fmt::format("there is no asset \"{}\"", key.AsText()));
    }
}

void CheckTextKeys(const LoadedContent& content) {
    const CatalogEntry* english = Catalog::Find("localization_strings_en");
    const ContentNode texts = english ? english->ReadJson() : ContentNode().MakeMap();
    for (const ContentNode& key : content.TextsOfFieldsWith<TextKeyField>()) {
        if (!texts.Find(key.AsText())) key.Report(fmt::format("there is no English text \"{}\"", key.AsText()));
    }
}

const ContentRule kAssetKeys("asset keys", &CheckAssetKeys);
const ContentRule kTextKeys("text keys", &CheckTextKeys);

}  // namespace
}  // namespace Brantel::Testing
