#pragma once

#include "platform/scene/object_recipe.h"

namespace Brantel {

/// Decides what the template key "text" does. It is called with the key's value and with the object that has the label.
/// Localization declares one at namespace scope, to add the component that looks the text up; without one the label
/// shows the text key itself.
///
///     const TextKeyExpander kExpander([](const ContentNode& key, ObjectRecipe& label) {
///         label.SetField("LocalizedLabel", "key", key);
///     });
///
/// A null value says that the label no longer has a key, because a template further up gave it a "literal".
class TextKeyExpander {
public:
    using Function = void (*)(const ContentNode& key, ObjectRecipe& label);

    explicit TextKeyExpander(Function expand);
    ~TextKeyExpander();
    TextKeyExpander(const TextKeyExpander&) = delete;
    TextKeyExpander& operator=(const TextKeyExpander&) = delete;

private:
    Function _previous;
};

}  // namespace Brantel
