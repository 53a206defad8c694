// Driver-only ways to fill the layouts of a bundle's contents, as a shop widget would.

#include <nlohmann/json.hpp>

#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/scene/world.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {

namespace {

using namespace Vovezur;

/// "Currency:Coins:500", "Character:pell.gala", "LootBox:mystery_box".
RewardList ReadItems(CommandArguments& arguments) {
    RewardList items;
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        const std::vector<std::string> parts = Strings::Split(word, ':');
        const std::optional<RewardType> type = parts.empty() ? std::nullopt : ParseEnum<RewardType>(parts[0]);
        if (!type || parts.size() < 2) throw ScriptFailure("no reward item " + word);
        items.push_back(RewardItemData::Create(*type, parts[1], parts.size() > 2 ? std::stoi(parts[2]) : 1));
    }
    return items;
}

/// `fill-thumbnails strip|row|grid ITEM...` fills the first layout of that kind that is loaded.
void FillThumbnails(Driver& driver, CommandArguments& arguments) {
    const std::string layout = arguments.Word();
    RewardList items = ReadItems(arguments);
    if (layout == "strip") {
        const Ref<ScrollableThumbnailsWidget> strip = World::FindFirst<ScrollableThumbnailsWidget>();
        if (!strip) throw ScriptFailure("no thumbnail strip is loaded");
        strip->Init(std::move(items));
    } else if (layout == "row") {
        const Ref<ThumbnailsElasticRowWidget> row = World::FindFirst<ThumbnailsElasticRowWidget>();
        if (!row) throw ScriptFailure("no thumbnail row is loaded");
        row->SetData(std::move(items));
    } else if (layout == "grid") {
        const Ref<ThumbnailsLayoutWidget> grid = World::FindFirst<ThumbnailsLayoutWidget>();
        if (!grid) throw ScriptFailure("no thumbnail grid is loaded");
        grid->SetData(std::move(items));
    } else {
        throw ScriptFailure("no thumbnail layout " + layout);
    }
    driver.RunFrames();
}

const DriverCommand kFillThumbnails("fill-thumbnails strip|row|grid ITEM...", &FillThumbnails);

/// `thumbnails.scrolling`: whether the strip of a bundle's tiles is scrolling by itself; `thumbnails.tooltip`: the
/// tiles whose tooltip is up.
const StateKey kThumbnails("thumbnails", []() -> nlohmann::json {
    const Ref<ScrollableThumbnailsWidget> strip = World::FindFirst<ScrollableThumbnailsWidget>();
    int tooltips = 0;
    for (const Ref<BaseThumbnailRenderer>& renderer : World::FindAll<BaseThumbnailRenderer>()) {
        if (renderer->TooltipInstanceId()) ++tooltips;
    }
    return {{"scrolling", strip && strip->IsScrolling()}, {"tooltip", tooltips}};
});

}  // namespace

}  // namespace Brantel::Testing
