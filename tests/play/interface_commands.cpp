// Commands that look at the interface and touch it.

#include "tests/play/interface_commands.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_block.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/system_alerts.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/world.h"
#include "tests/play/driver.h"
#include "tests/play/player.h"

namespace Brantel::Testing {
namespace {

/// The game's buttons ignore a click that comes sooner after the last one, or after the launch.
constexpr int kFramesBetweenTaps = 16;
constexpr int kDragFrames = 12;
/// Long enough for a scroll view to lose the speed of the drag.
constexpr int kRestFrames = 30;
/// Smaller type cannot be read in the default window, so a label that shrinks to fit must stop here.
constexpr float kLeastReadableFontSize = 30;

int64_t lastTapFrame = 0;

std::string PlainName(const SceneObject& object) {
    return Strings::Replace(object.Name(), "(Clone)", "");
}

/// "[ancestor/...]name[#n]": the nth object of that name that is shown, or else the first that a finger can reach.
class Target {
public:
    explicit Target(std::string_view text) {
        const std::vector<std::string> parts = Strings::Split(text, '#');
        _names = Strings::Split(parts.front(), '/');
        if (parts.size() > 1) _ordinal = CommandArguments(parts.back()).Integer();
    }

    /// Runs frames until a finger can reach it, and says where.
    Vector2 Await(Driver& driver) const {
        std::optional<Vector2> point;
        driver.WaitUntil([&]() -> std::optional<std::string> {
            point = TapPoint();
            return point ? std::nullopt : std::optional(Obstacle());
        });
        return *point;
    }

    std::optional<Vector2> TapPoint() const {
        for (const Ref<SceneObject>& object : Shown()) {
            if (const auto point = UiQueries::TapPoint(*object)) return point;
        }
        return std::nullopt;
    }

    /// Those that are shown, or else why none is.
    std::vector<Ref<SceneObject>> ShownOrFail() const {
        std::vector<Ref<SceneObject>> shown = Shown();
        if (shown.empty()) throw ScriptFailure(Obstacle());
        return shown;
    }

private:
    bool Matches(const SceneObject& object) const {
        if (PlainName(object) != _names.back()) return false;
        auto wanted = _names.rbegin();
        for (const SceneObject* above = &object; above && wanted != _names.rend(); above = above->ParentPointer()) {
            if (PlainName(*above) == *wanted) ++wanted;
        }
        return wanted == _names.rend();
    }

    std::vector<Ref<SceneObject>> Named(Inactive inactive) const {
        std::vector<Ref<SceneObject>> objects;
        for (const Ref<RectTransform>& rect : World::FindAll<RectTransform>(inactive)) {
            if (Matches(rect->GetObject())) objects.emplace_back(&rect->GetObject());
        }
        return objects;
    }

    std::vector<Ref<SceneObject>> Shown() const {
        std::vector<Ref<SceneObject>> objects = Named(Inactive::Skip);
        std::erase_if(objects, [](const Ref<SceneObject>& object) { return !UiQueries::VisibleRect(*object); });
        if (!_ordinal) return objects;
        if (*_ordinal < 1 || *_ordinal > std::ssize(objects)) return {};
        return {objects[*_ordinal - 1]};
    }

    std::string Obstacle() const {
        if (Named(Inactive::Include).empty()) return "there is no such object";
        const std::vector<Ref<SceneObject>> shown = Shown();
        if (shown.empty()) return "it is hidden";
        const Ref<SceneObject> cover = UiQueries::CoveredBy(*shown.front());
        return cover ? "it is covered by " + cover->Path() : "it takes no taps";
    }

    std::vector<std::string> _names;
    std::optional<int> _ordinal;
};

std::string Quoted(const std::vector<std::string>& texts) {
    return texts.empty() ? "" : '"' + Strings::Replace(Strings::Join(texts, "\" \""), "\n", "\\n") + '"';
}

/// A text as a player reads it: without the zero-width spaces that only mark where a line may break, as between the
/// words of a long Japanese name.
std::string AsRead(const std::string& text) {
    return Strings::Replace(text, "\u200b", "");
}

bool IsTextVisible(const std::string& part) {
    const auto contains = [&](const std::string& text) { return Strings::Contains(AsRead(text), part); };
    return std::ranges::any_of(UiQueries::VisibleTexts(), contains);
}

std::optional<std::string> TextAbsence(const std::string& part) {
    if (IsTextVisible(part)) return std::nullopt;
    return "the visible texts are " + Quoted(UiQueries::VisibleTexts());
}

/// With the parent's name where the object's own would be ambiguous.
std::vector<std::string> TappableNames() {
    const std::vector<Ref<SceneObject>> objects = UiQueries::Tappable();
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : objects) {
        const std::string name = PlainName(*object);
        const auto isNamesake = [&](const Ref<SceneObject>& other) { return PlainName(*other) == name; };
        const bool needsParent = object->Parent() && std::ranges::count_if(objects, isNamesake) > 1;
        names.push_back(needsParent ? PlainName(*object->Parent()) + '/' + name : name);
    }
    return names;
}

void Tap(Driver& driver, CommandArguments& arguments) {
    TapObject(driver, arguments.Text());
}

void Drag(Driver& driver, CommandArguments& arguments) {
    const Target target(arguments.Word());
    const Vector2 movement{arguments.Number(), arguments.Number()};
    const Vector2 from = target.Await(driver);
    Player player(driver);
    player.Stroke(from, from + movement, kDragFrames);
    driver.RunFrames(kRestFrames);
    player.Release(from + movement);
}

void Locate(Driver& driver, CommandArguments& arguments) {
    const glm::ivec2 point = Target(arguments.Text()).Await(driver);
    fmt::print("{} {}\n", point.x, Screen::Height() - point.y);
}

void ExpectText(Driver&, CommandArguments& arguments) {
    if (const auto absence = TextAbsence(arguments.Text())) throw ScriptFailure(*absence);
}

void ExpectNoText(Driver&, CommandArguments& arguments) {
    if (IsTextVisible(arguments.Text())) throw ScriptFailure("the text is visible");
}

/// Counts the visible labels whose whole text is the given one.
void ExpectTextCount(Driver&, CommandArguments& arguments) {
    const int expected = arguments.Integer();
    const std::string text = arguments.Text();
    const std::vector<std::string> texts = UiQueries::VisibleTexts();
    const auto count = std::ranges::count_if(texts, [&](const std::string& shown) { return AsRead(shown) == text; });
    if (count != expected) {
        throw ScriptFailure(fmt::format("{} labels read \"{}\"; the visible texts are {}", count, text, Quoted(texts)));
    }
}

bool IsBelowAny(const SceneObject& object, const std::vector<Ref<SceneObject>>& ancestors) {
    for (const SceneObject* above = object.ParentPointer(); above != nullptr; above = above->ParentPointer()) {
        if (std::ranges::any_of(ancestors, [&](const Ref<SceneObject>& ancestor) { return ancestor.Get() == above; }))
            return true;
    }
    return false;
}

/// Fails on the visible labels of which `concerns` holds that are set too small to read, however far they shrank to
/// fit, and returns how many it looked at.
template <typename Concerns>
int ExpectReadable(Concerns concerns) {
    std::vector<std::string> small;
    int looked = 0;
    for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
        if (!concerns(*label)) continue;
        ++looked;
        if (label->FontSize() < kLeastReadableFontSize) {
            small.push_back(fmt::format("{} sets \"{}\" at {:.1f}", label->GetObject().Path(), label->ShownText(),
                                        label->FontSize()));
        }
    }
    if (!small.empty()) {
        throw ScriptFailure(fmt::format("below {}: {}", kLeastReadableFontSize, Strings::Join(small, "; ")));
    }
    return looked;
}

/// Every visible label that shows the text is set at a size that can be read.
void ExpectReadableText(Driver&, CommandArguments& arguments) {
    const std::string part = arguments.Text();
    if (const auto absence = TextAbsence(part)) throw ScriptFailure(*absence);
    ExpectReadable([&](TextLabel& label) { return Strings::Contains(AsRead(label.ShownText()), part); });
}

/// Every visible label that shows the text takes no more lines than the text's own line breaks give it, so that no
/// caption breaks where its words would not.
void ExpectUnbroken(Driver&, CommandArguments& arguments) {
    const std::string part = arguments.Text();
    if (const auto absence = TextAbsence(part)) throw ScriptFailure(*absence);
    std::vector<std::string> broken;
    for (const Ref<TextLabel>& label : UiQueries::VisibleLabels()) {
        const std::string shown = label->ShownText();
        if (!Strings::Contains(AsRead(shown), part)) continue;
        const int lines = static_cast<int>(std::ranges::count(shown, '\n')) + 1;
        if (label->LineCount() > lines) {
            broken.push_back(fmt::format("{} breaks \"{}\" into {} lines", label->GetObject().Path(),
                                         Strings::Replace(shown, "\n", "\\n"), label->LineCount()));
        }
    }
    if (!broken.empty()) throw ScriptFailure(Strings::Join(broken, "; "));
}

/// Every visible label below the object is set at a size that can be read, whatever the language says there.
void ExpectReadableIn(Driver&, CommandArguments& arguments) {
    const std::vector<Ref<SceneObject>> roots = Target(arguments.Text()).ShownOrFail();
    if (ExpectReadable([&](TextLabel& label) { return IsBelowAny(label.GetObject(), roots); }) == 0) {
        throw ScriptFailure("it shows no text");
    }
}

/// The first active object of the world, off every canvas, of that name that has renderers below it.
Ref<SceneObject> WorldObjectNamed(const std::string& name) {
    for (const Ref<Renderer>& renderer : World::FindAll<Renderer>()) {
        for (SceneObject* above = &renderer->GetObject(); above != nullptr; above = above->ParentPointer()) {
            if (RectTransform::Of(*above)) break;
            if (PlainName(*above) == name) return above;
        }
    }
    return nullptr;
}

/// Where the main camera draws a world object, in screen pixels: the box of its body when it has one, as the courier
/// on the menu does (its skinned meshes' boxes reach far past it), or else those of the renderers below it.
std::optional<Rect> DrawnRect(SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !object.IsActiveInHierarchy()) return std::nullopt;
    std::vector<Bounds> boxes;
    if (const Ref<Collider> body = object.GetComponent<Collider>(); body && !body->IsTrigger()) {
        boxes.push_back(body->WorldBounds());
    } else {
        for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
            const std::optional<Bounds> bounds = renderer->WorldBounds();
            if (bounds && renderer->GetObject().IsActiveInHierarchy()) boxes.push_back(*bounds);
        }
    }
    std::optional<Rect> drawn;
    for (const Bounds& box : boxes) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 world{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                corner & 4 ? box.max.z : box.min.z};
            const Vector2 point(camera->WorldToScreenPoint(world));
            drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), point), glm::max(drawn->Max(), point))
                          : Rect{point.x, point.y, 0, 0};
        }
    }
    return drawn;
}

/// Two shown objects keep clear of each other on the screen: a notice of a title, a badge of a caption, the courier on
/// the menu of a panel.
void ExpectApart(Driver&, CommandArguments& arguments) {
    const std::string firstName = arguments.Word();
    const std::string secondName = arguments.Word();
    const auto rectOf = [](const std::string& name) {
        const Ref<SceneObject> world = WorldObjectNamed(name);
        const std::optional<Rect> rect =
            world ? DrawnRect(*world) : UiQueries::VisibleRect(*Target(name).ShownOrFail().front());
        if (!rect) throw ScriptFailure(name + " is not drawn");
        return *rect;
    };
    const Rect common = rectOf(firstName).Intersection(rectOf(secondName));
    // Less than a pixel is rounding.
    if (common.width >= 1 && common.height >= 1) {
        throw ScriptFailure(
            fmt::format("{} lies over {} by {} x {} pixels", firstName, secondName, common.width, common.height));
    }
}

/// Where a shown label's lines are set, on the screen: the advances of its glyphs by the height of their lines, which
/// may reach past its rectangle or fall well short of it. For any other object, its visible rectangle.
Rect SetRect(SceneObject& object) {
    const std::optional<Rect> visible = UiQueries::VisibleRect(object);
    if (!visible) throw ScriptFailure(object.Path() + " is not drawn");
    const Ref<TextLabel> label = object.GetComponent<TextLabel>();
    if (!label || label->Block().Glyphs().empty()) return *visible;
    const RectTransform& transform = *RectTransform::Of(object);
    const Rect local = transform.LocalRect();
    const Rect screen = transform.ScreenRect(object.GetComponentInParent<Canvas>()->EventCamera());
    // The canvases draw their rectangles unturned, so the local box maps onto the screen's by scale alone.
    const auto toScreen = [&](Vector2 point) {
        return screen.Min() + (point - local.Min()) / local.Size() * screen.Size();
    };
    std::optional<Rect> set;
    for (const TextBlock::PlacedGlyph& placed : label->Block().Glyphs()) {
        const Rect box = Rect::FromMinMax(toScreen(placed.box.Min()), toScreen(placed.box.Max()));
        set = set ? Rect::FromMinMax(glm::min(set->Min(), box.Min()), glm::max(set->Max(), box.Max())) : box;
    }
    return *set;
}

/// The first shown object, a label by its set lines, lies within the second's rectangle and keeps off a rim of that
/// many canvas units along each of its edges, as a card's caption keeps off the card's border.
void ExpectInside(Driver&, CommandArguments& arguments) {
    const std::string innerName = arguments.Word();
    const std::string outerName = arguments.Word();
    const float rim = static_cast<float>(arguments.Integer());
    const Ref<SceneObject> inner = Target(innerName).ShownOrFail().front();
    const Ref<SceneObject> outer = Target(outerName).ShownOrFail().front();
    const Rect inside = SetRect(*inner);
    const Ref<Canvas> canvas = outer->GetComponentInParent<Canvas>();
    const float margin = rim * (canvas ? canvas->ScaleFactor() : 1);
    const Rect room = RectTransform::Of(*outer)->ScreenRect(canvas ? canvas->EventCamera() : nullptr);
    const Vector2 low = inside.Min() - (room.Min() + margin);
    const Vector2 high = (room.Max() - margin) - inside.Max();
    // Less than a pixel is rounding.
    const float worst = std::min({low.x, low.y, high.x, high.y});
    if (worst <= -1) {
        throw ScriptFailure(
            fmt::format("{} reaches {} pixels into the rim of {} (left {}, bottom {}, right {}, top {})", innerName,
                        -worst, outerName, low.x, low.y, high.x, high.y));
    }
}

/// The first shown object reaches across the whole width of the second, as a band laid over a list hides each row below
/// it from edge to edge rather than leaving the rows' sides in sight.
void ExpectAcross(Driver&, CommandArguments& arguments) {
    const std::string coverName = arguments.Word();
    const std::string underName = arguments.Word();
    const auto rectOf = [](const std::string& name) {
        const std::optional<Rect> rect = UiQueries::VisibleRect(*Target(name).ShownOrFail().front());
        if (!rect) throw ScriptFailure(name + " is not drawn");
        return *rect;
    };
    const Rect cover = rectOf(coverName);
    const Rect under = rectOf(underName);
    const float left = cover.Min().x - under.Min().x;
    const float right = under.Max().x - cover.Max().x;
    // Less than a pixel is rounding.
    if (left >= 1 || right >= 1) {
        throw ScriptFailure(fmt::format("{} leaves {} and {} pixels of {} at its left and right", coverName,
                                        std::max(left, 0.0f), std::max(right, 0.0f), underName));
    }
}

/// The visible labels below the shown objects, from back to front.
std::vector<Ref<TextLabel>> LabelsBelow(const std::string& name) {
    const std::vector<Ref<SceneObject>> roots = Target(name).ShownOrFail();
    std::vector<Ref<TextLabel>> labels = UiQueries::VisibleLabels();
    std::erase_if(labels, [&](const Ref<TextLabel>& label) { return !IsBelowAny(label->GetObject(), roots); });
    if (labels.empty()) throw ScriptFailure(name + " shows no text");
    return labels;
}

/// Every visible label below the first object is drawn after, and so over, every one below the second.
void ExpectInFront(Driver&, CommandArguments& arguments) {
    const std::string frontName = arguments.Word();
    const std::string backName = arguments.Word();
    const std::vector<Ref<TextLabel>> front = LabelsBelow(frontName);
    const std::vector<Ref<TextLabel>> back = LabelsBelow(backName);
    const std::vector<Ref<TextLabel>> order = UiQueries::VisibleLabels();
    const auto position = [&](const Ref<TextLabel>& label) { return std::ranges::find(order, label) - order.begin(); };
    const Ref<TextLabel>& firstInFront = *std::ranges::min_element(front, {}, position);
    const Ref<TextLabel>& lastBehind = *std::ranges::max_element(back, {}, position);
    if (position(firstInFront) < position(lastBehind)) {
        throw ScriptFailure(fmt::format("\"{}\" of {} is drawn under \"{}\" of {}", firstInFront->ShownText(),
                                        frontName, lastBehind->ShownText(), backName));
    }
}

void WaitForText(Driver& driver, CommandArguments& arguments) {
    const std::string part = arguments.Text();
    driver.WaitUntil([&] { return TextAbsence(part); });
}

void PrintInterface(Driver&, CommandArguments&) {
    fmt::print("views: {}\n", Strings::Join(OpenViews::Collect(), " "));
    fmt::print("tappable: {}\n", Strings::Join(TappableNames(), " "));
    fmt::print("texts: {}\n", Quoted(UiQueries::VisibleTexts()));
    if (const SystemAlert* alert = SystemAlerts::Current()) {
        fmt::print("alert: {} with {}\n", Quoted({alert->title, alert->message}), Quoted(alert->buttons));
    }
}

const DriverCommand kTap("tap NAME", &Tap);
const DriverCommand kDrag("drag NAME DX DY", &Drag);
const DriverCommand kLocate("locate NAME", &Locate);
const DriverCommand kExpectText("expect-text TEXT", &ExpectText);
const DriverCommand kExpectNoText("expect-no-text TEXT", &ExpectNoText);
const DriverCommand kExpectTextCount("expect-text-count N TEXT", &ExpectTextCount);
const DriverCommand kExpectReadableText("expect-readable TEXT", &ExpectReadableText);
const DriverCommand kExpectReadableIn("expect-readable-in NAME", &ExpectReadableIn);
const DriverCommand kExpectUnbroken("expect-unbroken TEXT", &ExpectUnbroken);
const DriverCommand kWaitText("wait-text TEXT", &WaitForText);
const DriverCommand kExpectApart("expect-apart NAME NAME", &ExpectApart);
const DriverCommand kExpectInside("expect-inside NAME NAME RIM", &ExpectInside);
const DriverCommand kExpectInFront("expect-in-front NAME NAME", &ExpectInFront);
const DriverCommand kExpectAcross("expect-across NAME NAME", &ExpectAcross);
const DriverCommand kUi("ui", &PrintInterface);

}  // namespace

void TapObject(Driver& driver, const std::string& name) {
    while (FrameTime::FrameCount() < lastTapFrame + kFramesBetweenTaps) {
        driver.RunFrames();
    }
    const Target target(name);
    const Vector2 point = target.Await(driver);
    Player player(driver);
    player.Press(point);
    player.Release(point);
    lastTapFrame = FrameTime::FrameCount();
}

bool IsPopupView(std::string_view id) {
    return id.find("_popup_") != std::string_view::npos || id.starts_with("ui_ftue_");
}

}  // namespace Brantel::Testing
