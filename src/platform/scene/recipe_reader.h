#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/catalog.h"
#include "platform/scene/object_recipe.h"

namespace Brantel {

/// Turns a template or scene file, and those that it extends, into a recipe. A bad key is logged and left out; a file
/// that is no JSON, or a cycle of files, throws `ContentException`.
class RecipeReader {
public:
    ObjectRecipe Read(const CatalogEntry& entry);

private:
    void Apply(const ContentNode& node, ObjectRecipe& object);
    void ApplyKey(std::string_view key, const ContentNode& value, ObjectRecipe& object);
    void ApplyExposed(const ContentNode& targets, const ContentNode& value, ObjectRecipe& object);
    void ApplyStandardKey(std::string_view key, const ContentNode& value, ObjectRecipe& object);
    void ApplyChild(const ContentNode& node, ObjectRecipe& parent);
    static void ApplyComponent(const ContentNode& node, ObjectRecipe& object);
    void Include(const ContentNode& key, ObjectRecipe& object);

    /// The keys of the files being read, outermost first.
    std::vector<std::string> _chain;
};

}  // namespace Brantel
