// How content writes curves and gradients.

#include "platform/animation/ease.h"
#include "platform/assets/content_reader.h"
#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(KeyframeCurve) {
    type.Leaf();
}

DESCRIBE(ColorGradient) {
    type.Leaf();
}

namespace {

// Samples the ease into straight pieces over times 0 to 1, so an ease named in content becomes an
// ordinary curve. Swings and bounces are therefore only as fine as the 32 spans.
KeyframeCurve CurveOfEase(const ContentNode& name) {
    constexpr int kSpans = 32;
    const std::optional<Ease> ease = ParseEnum<Ease>(name.AsText());
    if (!ease) name.Fail("unknown ease");
    std::vector<CurveKey> keys;
    // The bound is inclusive: 33 keys for 32 spans, with key 16 at 0.5 and the last at exactly 1.
    for (int i = 0; i <= kSpans; ++i) {
        const float time = static_cast<float>(i) / kSpans;
        keys.push_back({time, Eased(*ease, time)});
    }
    return KeyframeCurve::Polyline(std::move(keys));
}

/// Keys are [time, value], or all of them [time, value, in tangent, out tangent].
std::vector<CurveKey> ReadKeys(const ContentNode& list, std::size_t numbersInKey) {
    std::vector<CurveKey> keys;
    for (const ContentNode& item : list.Items()) {
        std::vector<float> numbers = item.AsFloats(numbersInKey);
        // Keys without tangents get zeros there, so both lengths fill the same struct: [0.5, 2]
        // becomes {0.5, 2, 0, 0}.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return keys;
}

// The kind of node picks the curve: a number is constant, a text names an ease, a map holds
// "linear" keys and a list holds smooth keys or keys with tangents.
KeyframeCurve ReadCurve(const ContentNode& node) {
    if (node.IsNumber()) return KeyframeCurve::Constant(node.AsFloat());
    if (node.IsText()) return CurveOfEase(node);
    if (node.IsMap()) {
        node.AllowOnly({"linear"});
        return KeyframeCurve::Polyline(ReadKeys(node.At("linear"), 2));
    }
    // The first key decides for the whole list, which is why lengths cannot be mixed. The test for
    // emptiness must come first, as `front` needs an item; an empty list is passed on as a smooth
    // curve without keys.
    const bool hasTangents = !node.Items().empty() && node.Items().front().Items().size() == 4;
    return hasTangents ? KeyframeCurve(ReadKeys(node, 4)) : KeyframeCurve::Smooth(ReadKeys(node, 2));
}

ColorGradient ReadGradient(const ContentNode& node, ContentReader& reader) {
    const std::span<const ContentNode> items = node.OneOrMany();
    std::vector<ColorGradient::Key> keys;
    for (const ContentNode& item : items) {
        // A list of two is taken as [time, color]; other items are colors without a time.
        if (item.IsList() && item.Items().size() == 2) {
            keys.push_back({item.Items()[0].AsFloat(), reader.Read<Color>(item.Items()[1])});
        } else {
            // Each item adds one key, so the number of keys so far is this item's index. Three
            // items fall on 0, 0.5 and 1. Items with their own time count too: in [red, [0.2,
            // green], blue], blue still lands on 1.
            const float evenly = Math::InverseLerp(0.0f, items.size() - 1.0f, static_cast<float>(keys.size()));
            keys.push_back({evenly, reader.Read<Color>(item)});
        }
    }
    return ColorGradient(std::move(keys));
}

const ContentForm kCurveForm(TypeOf<KeyframeCurve>(), [](const ContentNode& node, void* value, ContentReader&) {
    *static_cast<KeyframeCurve*>(value) = ReadCurve(node);
    return true;
});

const ContentForm kGradientForm(TypeOf<ColorGradient>(),
                                [](const ContentNode& node, void* value, ContentReader& reader) {
                                    *static_cast<ColorGradient*>(value) = ReadGradient(node, reader);
                                    return true;
                                });

}  // namespace
}  // namespace Brantel
