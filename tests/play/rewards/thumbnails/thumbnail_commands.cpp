// Driver-only ways to fill the layouts of a bundle's contents, as a shop widget would.

#include <nlohmann/json.hpp>

#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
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

/// The caption of a tile's shown renderer, or "" for one with none.
std::string CaptionOf(const ThumbnailWidget& tile) {
    const Ref<BaseThumbnailRenderer> renderer = tile.CurrentRenderer();
    const Ref<SceneObject> caption = renderer ? renderer->GetObject().Find("caption") : nullptr;
    const Ref<TextLabel> label = caption ? caption->GetComponent<TextLabel>() : nullptr;
    return label ? label->ShownText() : std::string();
}

/// For each strip in sight, by the caption of its first tile: the captions of the tiles that lie whole in sight,
/// joined by " | ".
nlohmann::json WholeTiles() {
    nlohmann::json strips = nlohmann::json::object();
    for (const Ref<ScrollableThumbnailsWidget>& strip : World::FindAll<ScrollableThumbnailsWidget>()) {
        if (strip->Thumbnails().empty() || !UiQueries::VisibleRect(strip->GetObject())) continue;
        std::vector<std::string> whole;
        for (const Ref<ThumbnailWidget>& tile : strip->Thumbnails()) {
            const std::optional<Rect> visible = tile ? UiQueries::VisibleRect(tile->GetObject()) : std::nullopt;
            const Ref<Canvas> canvas = tile ? tile->GetObject().GetComponentInParent<Canvas>() : nullptr;
            if (!visible || !canvas) continue;
            const Rect drawn = RectTransform::Of(tile->GetObject())->ScreenRect(canvas->EventCamera());
            // Less than a pixel cut off is rounding.
            if (visible->width >= drawn.width - 1 && visible->height >= drawn.height - 1)
                whole.push_back(CaptionOf(*tile));
        }
        strips[CaptionOf(*strip->Thumbnails().front())] = Strings::Join(whole, " | ");
    }
    return strips;
}

/// `thumbnails.scrolling`: whether the strip of a bundle's tiles is scrolling by itself, or in the delay before it
/// does; `thumbnails.tooltip`: the tiles whose tooltip is up; `thumbnails.whole.Nokomi`: the tiles that lie whole in
/// sight in the strip whose first tile is Nokomi's, as "Nokomi | Puffer | 20,000".
const StateKey kThumbnails("thumbnails", []() -> nlohmann::json {
    const Ref<ScrollableThumbnailsWidget> strip = World::FindFirst<ScrollableThumbnailsWidget>();
    int tooltips = 0;
    for (const Ref<BaseThumbnailRenderer>& renderer : World::FindAll<BaseThumbnailRenderer>()) {
        if (renderer->TooltipInstanceId()) ++tooltips;
    }
    return {{"scrolling", strip && strip->IsScrolling()}, {"tooltip", tooltips}, {"whole", WholeTiles()}};
});

}  // namespace

}  // namespace Brantel::Testing
