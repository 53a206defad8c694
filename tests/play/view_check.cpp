// Opens every authored view in the running game, and looks for what a player would see as broken.

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/catalog.h"
#include "platform/base/text.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/text_input.h"
#include "platform/canvas/layout/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Faults = std::vector<std::string>;

/// Enough for a load, a transition and the pictures that the view asks for.
constexpr int kFramesToOpen = 90;

struct Share {
    int number = 1;
    int count = 1;
};
Share viewShare;

void CollectFaults(SceneObject& object, bool isFilled, Faults& faults) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (!object.IsActiveSelf() || (group && group->Alpha() == 0)) return;

    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
        const Ref<TextLabel> label = graphic.As<TextLabel>();
        const Vector2 size = graphic->GetRectTransform().Size();
        // A text field that the player has not typed into shows its hint instead of its own label.
        const bool isTextField = label && object.GetComponentInParent<TextInput>();
        if (label && label->ShownText().empty()) {
            if (isFilled && !isTextField) faults.push_back(object.Path() + " is an empty label");
        } else if (size.x <= 0 || size.y <= 0) {
            faults.push_back(object.Path() + " has no size");
        }
    }
    const Ref<ButtonBase> button = object.GetComponent<ButtonBase>();
    if (isFilled && button && !button->IsDisabled() && button->OnClick.IsEmpty() &&
        button->OnPressedStarted.IsEmpty()) {
        faults.push_back(object.Path() + " is a button bound to nothing");
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        CollectFaults(*child, isFilled, faults);
    }
}

/// Screens whose pieces stand side by side and must never come over one another, however many of them show: the
/// objects named here are pieces, and the shown members of a layout group among them each count as one.
const std::map<std::string, std::vector<std::string>, std::less<>> kPiecesOfView{
    {"slice_MainMenu", {"leftRail", "rightRail", "aboveRun", "promotions", "play", "logo"}},
};

/// A glow is light around its button, not a thing that can cover another.
bool IsDrawn(SceneObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->Alpha() > 0 && object.Name() != "glow";
}

struct Piece {
    std::string path;
    std::vector<std::pair<Ref<SceneObject>, Rect>> drawn;
    Rect box;
};

void AddPieces(SceneObject& object, std::vector<Piece>& pieces) {
    if (!object.IsActiveInHierarchy()) return;
    if (object.GetComponent<LayoutGroup>() && !object.GetComponent<Graphic>()) {
        for (const Ref<SceneObject>& child : object.Children())
            AddPieces(*child, pieces);
        return;
    }
    Piece piece{.path = object.Path()};
    std::optional<Rect> box;
    for (const Ref<RectTransform>& rect : object.GetComponentsInChildren<RectTransform>()) {
        SceneObject& drawn = rect->GetObject();
        const std::optional<Rect> visible = IsDrawn(drawn) ? UiQueries::VisibleRect(drawn) : std::nullopt;
        if (!visible) continue;
        piece.drawn.emplace_back(&drawn, *visible);
        box = box ? Rect::FromMinMax(glm::min(box->Min(), visible->Min()), glm::max(box->Max(), visible->Max()))
                  : *visible;
    }
    if (!box) return;
    piece.box = *box;
    pieces.push_back(std::move(piece));
}

bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* above = object.ParentPointer(); above != nullptr; above = above->ParentPointer()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// Overlaps of less than a pixel are rounding.
bool Covers(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.width >= 1 && common.height >= 1;
}

/// A badge hangs on its button's corner by design; a timer's pill must keep clear of the picture beside it.
bool IsTimer(SceneObject& object) {
    return object.Name() == "timer" && object.GetComponent<Image>();
}
bool IsIcon(SceneObject& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image && image->PreservesAspect();
}

/// Within a piece, a text on another text, or a timer on an icon that it does not hold.
void AddFaultsWithin(const Piece& piece, Faults& faults) {
    for (const auto& [first, firstRect] : piece.drawn) {
        for (const auto& [second, secondRect] : piece.drawn) {
            if (first == second || IsBelow(*first, *second) || IsBelow(*second, *first)) continue;
            const bool texts =
                first->GetComponent<TextLabel>() && second->GetComponent<TextLabel>() && first.Get() < second.Get();
            if ((texts || (IsTimer(*first) && IsIcon(*second))) && Covers(firstRect, secondRect)) {
                faults.push_back(first->Path() + " lies over " + second->Path());
            }
        }
    }
}

Faults OverlapFaults(const Slice& slice) {
    const auto names = kPiecesOfView.find(slice.SliceName());
    if (names == kPiecesOfView.end()) return {};
    std::vector<Piece> pieces;
    for (const std::string& name : names->second) {
        if (const Ref<SceneObject> object = slice.GetObject().FindDescendant(name)) AddPieces(*object, pieces);
    }
    Faults faults;
    for (size_t first = 0; first < pieces.size(); ++first) {
        AddFaultsWithin(pieces[first], faults);
        for (size_t second = first + 1; second < pieces.size(); ++second) {
            if (Covers(pieces[first].box, pieces[second].box)) {
                faults.push_back(pieces[first].path + " and " + pieces[second].path + " overlap");
            }
        }
    }
    return faults;
}

/// `isFilled`: its code has set its texts and bound its buttons.
Faults FaultsOf(const Slice& slice, bool isFilled) {
    Canvas::UpdateAll();
    Faults faults = UiQueries::TextFaults(slice.GetObject());
    CollectFaults(slice.GetObject(), isFilled, faults);
    if (isFilled) {
        const Faults overlaps = OverlapFaults(slice);
        faults.insert(faults.end(), overlaps.begin(), overlaps.end());
    }
    return faults;
}

Faults FaultsOfTemplate(const ViewConfig& view) {
    const Ref<Slice> slice = Instantiate(view.GetSlice());
    const Faults faults = FaultsOf(*slice, false);
    slice->GetObject().Destroy();
    return faults;
}

Faults FaultsOfView(Driver& driver, const ViewConfig& view) {
    if (!ViewSample::OpensOverTheMenu(view.Name())) return FaultsOfTemplate(view);
    const Ref<Slice> slice = ViewSample::OpenAlone(driver, view.Name());
    if (!slice) return {view.Name() + " did not stay open; see tests/play/view_sample.h"};
    return FaultsOf(*slice, true);
}

}  // namespace

bool ViewSample::OpensOverTheMenu(const std::string& viewId) {
    const auto sample = All().find(viewId);
    return sample == All().end() || sample->second != kOnlyInItsFlow;
}

namespace {

/// The developers' test scenes open views of their own, which a player never sees, and a release build has no code
/// for their screens: loading one there fails.
bool IsDeveloperToolView(std::string_view id) {
    const CatalogEntry* entry = Catalog::Find(id);
    return entry && entry->Source.starts_with("tools/");
}

}  // namespace

std::vector<std::string> ViewSample::AuthoredViews() {
    std::vector<std::string> ids;
    for (const std::string_view id : ViewConfigIds::GetFieldIdsArray()) {
        if (!IsDeveloperToolView(id) && Assets::Find<ViewConfig>(id)) ids.emplace_back(id);
    }
    // Views that the game opens by a name of their own feature, not from the shared list.
    for (const auto& [key, entry] : Catalog::All()) {
        const bool isView = entry.Kind == "asset" && key.starts_with("ui_") && key.ends_with("_view");
        if (isView && !IsDeveloperToolView(key) && std::ranges::find(ids, key) == ids.end() &&
            Assets::Find<ViewConfig>(key)) {
            ids.push_back(key);
        }
    }
    return ids;
}

std::vector<std::string> ViewSample::InShare(std::vector<std::string> ids) {
    std::vector<std::string> share;
    for (size_t index = viewShare.number - 1; index < ids.size(); index += viewShare.count) {
        share.push_back(std::move(ids[index]));
    }
    return share;
}

Ref<Slice> ViewSample::OpenAlone(Driver& driver, const std::string& viewId) {
    const auto sample = All().find(viewId);
    NavigationManager& navigation = NavigationManager::Instance();
    navigation.ClearAll();
    navigation.QueueNavigation(ViewConfigIds::UiEmptyView);
    navigation.QueueNavigation(viewId, sample != All().end() ? sample->second() : nullptr);
    driver.RunFrames(kFramesToOpen);
    if (navigation.HistoryStack().size() < 2 || navigation.HistoryStack()[1].ViewConfigId != viewId) return nullptr;
    return navigation.GetSliceManager().ActiveSlices()[1];
}

namespace {

void FailOnAny(const Faults& faults) {
    if (!faults.empty()) throw ScriptFailure("faults in views:\n  " + Strings::Join(faults, "\n  "));
}

/// `-NAME` expects the labels of that name to be empty, as one whose code has nothing to tell empties it.
const DriverCommand kCheckView("check-view [-NAME...]", [](Driver& /*driver*/, CommandArguments& arguments) {
    Faults faults = FaultsOf(*NavigationManager::Instance().GetSliceManager().TryGetActiveSlice(), true);
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (!word.starts_with('-') || word.size() < 2) throw ScriptFailure("'" + word + "' is no -NAME");
        const std::string expected = "/" + word.substr(1) + " is an empty label";
        std::erase_if(faults, [&](const std::string& fault) { return fault.ends_with(expected); });
    }
    FailOnAny(faults);
});

int ShareNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

const DriverCommand kViewShare(
    "view-share K/N",
    [](Driver& /*driver*/, CommandArguments& arguments) {
        const std::string word = arguments.Word();
        const size_t slash = word.find('/');
        const Share share{
            .number = ShareNumber(std::string_view(word).substr(0, slash)),
            .count = slash == std::string::npos ? 0 : ShareNumber(std::string_view(word).substr(slash + 1))};
        if (share.number < 1 || share.number > share.count) {
            throw ScriptFailure("'" + word + "' is no share: give K/N, with K from 1 to N");
        }
        viewShare = share;
    },
    Needs::Nothing);

const DriverCommand kCheckViews("check-views", [](Driver& driver, CommandArguments& /*arguments*/) {
    Faults faults;
    for (const std::string& id : ViewSample::InShare(ViewSample::AuthoredViews())) {
        const Faults found = FaultsOfView(driver, *Assets::Find<ViewConfig>(id));
        faults.insert(faults.end(), found.begin(), found.end());
    }
    FailOnAny(faults);
});

}  // namespace
}  // namespace Brantel::Testing
