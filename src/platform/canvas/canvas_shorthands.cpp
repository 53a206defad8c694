/*
 * Registers the template keys that turn one short value into fields of an ObjectRecipe. Each
 * namespace-scope entry pairs a key with a function, or with a component and field name, and the
 * functions check or reshape the value before they set anything. Several keys look at what the
 * recipe holds at that moment, so the order in which keys are expanded matters. The text keys also
 * call the function in expandTextKey, the one piece of shared state, which a TextKeyExpander
 * installs and later restores.
 */
#include "platform/canvas/canvas_shorthands.h"

#include <utility>

// The keys that make interface templates short. docs/content.md lists them.

namespace Brantel {
namespace {

// Constant-initialized, so it is null before any constructor runs, and a TextKeyExpander at
// namespace scope in another file can set it whatever the order of static initialization.
TextKeyExpander::Function expandTextKey = nullptr;

/// One number for all sides, [horizontal, vertical], or [left, bottom, right, top].
ContentNode Insets(const ContentNode& value) {
    // The count is checked before use, since an empty list would make the modulus below divide by
    // zero.
    const std::span<const ContentNode> given = value.OneOrMany();
    if (given.size() != 1 && given.size() != 2 && given.size() != 4) value.Fail("expected 1, 2 or 4 numbers");
    // The index wraps round the given numbers: [8, 4] is read as 8, 4, 8, 4, so left and right get
    // 8, bottom and top 4. Three numbers would wrap unevenly and are refused.
    const auto side = [&](size_t index) { return given[index % given.size()].AsDouble(); };
    return value.MakeNumbers({side(0), side(1), side(2), side(3)});
}

/// One value for both axes, or [x, y].
ContentNode Pair(const ContentNode& value) {
    const std::span<const ContentNode> given = value.OneOrMany();
    if (given.size() != 1 && given.size() != 2) value.Fail("expected 1 or 2 numbers");
    // For a single value front and back are the same node, so 5 becomes [5, 5].
    return value.MakeList({given.front(), given.back()});
}

// Rectangles

void Place(ObjectRecipe& object, std::string_view field, const ContentNode& value) {
    // Each call sets a map with just one entry. ExpandSize calls this twice for the same object,
    // so "size" depends on SetField combining the maps rather than replacing the first.
    ContentNode placement = value.MakeMap();
    placement.Set(field, value);
    object.SetField("RectTransform", "placement", placement);
}

// The lambda outlives this call and holds the bare pointer, so `field` must be a string literal or
// live as long.
TemplateShorthand::Expand Placing(const char* field, ContentNode (*normalise)(const ContentNode&) = nullptr) {
    return [=](const ContentNode& value, ObjectRecipe& object) {
        Place(object, field, normalise != nullptr ? normalise(value) : value);
    };
}

void ExpandSize(const ContentNode& value, ObjectRecipe& object) {
    // Pair guarantees two items for the indexing below: 40 gives a width and a height of 40.
    const ContentNode size = Pair(value);
    Place(object, "width", size.Items()[0]);
    Place(object, "height", size.Items()[1]);
}

const TemplateShorthand kAnchor("anchor", Placing("anchor"));
const TemplateShorthand kSize("size", &ExpandSize);
const TemplateShorthand kWidth("width", Placing("width"));
const TemplateShorthand kHeight("height", Placing("height"));
const TemplateShorthand kAt("at", Placing("at"));
const TemplateShorthand kMargin("margin", Placing("margin", &Insets));
const TemplateShorthand kRegion("region", Placing("region"));
const TemplateShorthand kPivot("pivot", Placing("pivot", &Pair));

// Graphics

/// Sets a field of the object's own component, where the three-text form of a shorthand might find a descendant's.
TemplateShorthand::Expand Own(const char* component, const char* field) {
    return [=](const ContentNode& value, ObjectRecipe& object) { object.SetField(component, field, value); };
}

/// Sets a field of a component that the object or a descendant must have by now.
TemplateShorthand::Expand Existing(const char* component, const char* field) {
    return [=](const ContentNode& value, ObjectRecipe& object) {
        // Looked up when the key is expanded, not when it is registered, so a component added by a
        // later key is not found.
        ObjectRecipe* holder = object.FindWith(component);
        if (holder == nullptr) value.Fail("there is nothing to apply this to; write it after the image or the text");
        holder->SetField(component, field, value);
    };
}

void ExpandIcon(const ContentNode& value, ObjectRecipe& object) {
    object.SetField("Image", "sprite", value);
    // Keeps the sprite's proportions, and lets pointers through to what lies behind, where an
    // image would stop them by default.
    object.SetField("Image", "preserveAspect", value.MakeBool(true));
    object.SetField("Image", "takesHits", value.MakeBool(false));
}

void ExpandSolid(const ContentNode& value, ObjectRecipe& object) {
    // The empty node clears a sprite that an earlier template may have set; without a sprite,
    // Image draws a plain rectangle in its colour.
    object.SetField("Image", "sprite", ContentNode());
    object.SetField("Image", "color", value);
}

void ExpandFill(const ContentNode& value, ObjectRecipe& object) {
    // SlicedFilled keeps the sprite's border unstretched as the bar grows. Method and origin stay
    // as they are, by default horizontal from the left.
    object.SetField("Image", "type", value.MakeText("SlicedFilled"));
    object.SetField("Image", "fillAmount", value);
}

void ExpandHits(const ContentNode& value, ObjectRecipe& object) {
    // Graphic is abstract, so this asks for a component derived from it. An object without one
    // gets a HitArea, which draws nothing; expand "hits" after the image, or the object is taken
    // to have no graphic.
    object.SetField(object.HasComponent("Graphic") ? "Graphic" : "HitArea", "takesHits", value);
}

void ExpandMask(const ContentNode& value, ObjectRecipe& object) {
    // A bool switches the mask on or off and leaves its padding alone; numbers set the padding and
    // leave `enabled` alone, so 4 pads all four sides by 4.
    if (value.IsBool()) return object.SetField("RectMask", "enabled", value);
    object.SetField("RectMask", "padding", Insets(value));
}

const TemplateShorthand kImage("image", Own("Image", "sprite"));
const TemplateShorthand kIcon("icon", &ExpandIcon);
const TemplateShorthand kSolid("solid", &ExpandSolid);
const TemplateShorthand kFill("fill", &ExpandFill);
const TemplateShorthand kColor("color", Existing("Graphic", "color"));
const TemplateShorthand kEffect("effect", Existing("Graphic", "material"));
const TemplateShorthand kHits("hits", &ExpandHits);
const TemplateShorthand kMask("mask", &ExpandMask);
// Own rather than Existing: a group found on a descendant would fade only part of the object.
const TemplateShorthand kAlpha("alpha", Own("CanvasGroup", "alpha"));
const TemplateShorthand kOnTap("onTap", Own("ClickHandler", "onClick"));

// Texts

ObjectRecipe& LabelOf(ObjectRecipe& object) {
    // Prefers a label that is already there, perhaps in a child, so that "text" on a button
    // changes the button's caption. Otherwise the object itself receives the TextLabel fields.
    ObjectRecipe* label = object.FindWith("TextLabel");
    return label != nullptr ? *label : object;
}

void ExpandText(const ContentNode& value, ObjectRecipe& object) {
    ObjectRecipe& label = LabelOf(object);
    label.SetField("TextLabel", "text", value);
    // Runs last, so what the expander writes to the label is not overwritten here.
    if (expandTextKey != nullptr) expandTextKey(value, label);
}

void ExpandLiteral(const ContentNode& value, ObjectRecipe& object) {
    ObjectRecipe& label = LabelOf(object);
    label.SetField("TextLabel", "text", value);
    // Without this call, a key from an earlier "text" would stay on the label beside the literal.
    if (expandTextKey != nullptr) expandTextKey(ContentNode(), label);
}

const TemplateShorthand kText("text", &ExpandText);
const TemplateShorthand kLiteral("literal", &ExpandLiteral);
// This form names a component and a field and, unlike Own, may reach a descendant's label, so a
// template can style the text inside it.
const TemplateShorthand kFont("font", "TextLabel", "font");
const TemplateShorthand kFontSize("fontSize", "TextLabel", "fontSize");
const TemplateShorthand kTextStyle("textStyle", "TextLabel", "style");
const TemplateShorthand kTextColor("textColor", "TextLabel", "color");
const TemplateShorthand kAlign("align", "TextLabel", "align");
const TemplateShorthand kWrap("wrap", "TextLabel", "wrap");
const TemplateShorthand kMaxLines("maxLines", "TextLabel", "maxLines");

// Layout

ContentNode GroupFields(ContentNode fields) {
    // Insets has built its new node before Set runs, so the pointer from Find is no longer needed
    // when the map changes.
    if (const ContentNode* padding = fields.Find("padding")) fields.Set("padding", Insets(*padding));
    return fields;
}

/// The spacing alone, or a map of the group's fields.
TemplateShorthand::Expand Lining(const char* component) {
    return [=](const ContentNode& value, ObjectRecipe& object) {
        // 8 sets the spacing and nothing else; a map with a padding of 4 has it widened to four
        // sides first.
        if (value.IsNumber()) return object.SetField(component, "spacing", value);
        object.SetFields(component, GroupFields(value));
    };
}

void ExpandGrid(const ContentNode& value, ObjectRecipe& object) {
    ContentNode fields = GroupFields(value);
    for (const std::string_view key : {"cell", "spacing"}) {
        // A cell of 64 becomes [64, 64].
        if (const ContentNode* pair = fields.Find(key)) fields.Set(key, Pair(*pair));
    }
    object.SetFields("GridLayout", fields);
}

void ExpandFit(const ContentNode& value, ObjectRecipe& object) {
    const std::string& axes = value.AsText();
    // Checked before any field is set: a misspelt word would match neither axis below and turn
    // both off without notice.
    if (axes != "width" && axes != "height" && axes != "both" && axes != "none") {
        value.Fail("expected \"width\", \"height\", \"both\" or \"none\"");
    }
    for (const std::string_view axis : {"width", "height"}) {
        // Both axes are written each time, so "width" also turns off a height fit set by an
        // earlier template.
        object.SetField("SizeFitter", axis, value.MakeBool(axes == axis || axes == "both"));
    }
}

const TemplateShorthand kRow("row", Lining("RowLayout"));
const TemplateShorthand kColumn("column", Lining("ColumnLayout"));
const TemplateShorthand kGrid("grid", &ExpandGrid);
const TemplateShorthand kFit("fit", &ExpandFit);
const TemplateShorthand kGrow("grow", Own("LayoutElement", "grow"));
const TemplateShorthand kFloating("floating", Own("LayoutElement", "ignoreLayout"));

}  // namespace

// Remembers the function it replaces, so expanders nest and the newest one wins. They must be
// destroyed in reverse order of construction, or a destructor puts back a function whose expander
// is gone.
TextKeyExpander::TextKeyExpander(Function expand) : _previous(std::exchange(expandTextKey, expand)) {}

TextKeyExpander::~TextKeyExpander() {
    expandTextKey = _previous;
}

}  // namespace Brantel
