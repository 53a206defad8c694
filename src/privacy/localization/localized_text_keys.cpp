#include "core/localization/localized_texts.h"
#include "platform/canvas/canvas_shorthands.h"

// What the template keys "text" and "literal" put on a label: the component that looks its key up, or the marker of a
// label that shows its text as it stands.

namespace Brantel::Vovezur {
namespace {

/// A label with a key is localized by it; one without (a `literal`, such as a name) is marked as `UIUnlocalized`,
/// unless it shows a number in the player's format.
void ExpandTextKey(const ContentNode& key, ObjectRecipe& label) {
    const bool isLocalized = label.HasComponent("BaseLocalized");
    if (key.IsNull() && !isLocalized) {
        if (!label.HasComponent("NumberLocalized")) label.SetFields("UIUnlocalized", key.MakeMap());
        return;
    }
    label.SetField(isLocalized ? "BaseLocalized" : "RichTextLocalized", "key", key.IsNull() ? key.MakeText("") : key);
}

const TextKeyExpander kTextKeys(&ExpandTextKey);

}  // namespace
}  // namespace Brantel::Vovezur
