/*
 * Turns a catalog entry into a tree of inert objects in two steps, objects first and component
 * fields second, and answers typed references into that tree.
 */
#include "platform/scene/scene_template.h"

#include "platform/assets/asset_cache.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"
#include "platform/scene/recipe_reader.h"
#include "platform/scene/template_builder.h"

namespace Brantel {
namespace {

Shared<Asset> LoadTemplate(const CatalogEntry& entry) {
    const ObjectRecipe recipe = RecipeReader().Read(entry);
    // An abstract recipe builds no objects and yields a plain asset.
    if (recipe.IsAbstract()) return MakeShared<Asset>();

    TemplateBuilder builder(recipe);
    const Shared<Asset> asset = MakeShared<SceneTemplate>(&builder.Root());
    // Published before the fields are filled, so that a reference back to this entry can find the
    // asset under its key.
    AssetCache::Instance().Publish(entry.Key, asset);
    builder.FillComponents();
    return asset;
}

const AssetLoader kTemplateLoader("template", &LoadTemplate);
// Loaded as an asset, a scene is only looked at. `World::LoadScene` builds one of its own.
const AssetLoader kSceneLoader("scene", &LoadTemplate);

}  // namespace

DESCRIBE(SceneTemplate) {}

Object* SceneTemplate::FindTarget(const TypeInfo& wanted) const {
    if (CastTo(wanted, *_root)) return _root.Get();
    for (const Ref<Component>& component : _root->GetComponentsInChildren<Component>(Inactive::Include)) {
        if (CastTo(wanted, *component)) return component.Get();
    }
    return nullptr;
}

}  // namespace Brantel
