/*
 * Keeps a list of open scenes, oldest first, beside two lasting ones, persistent and template,
 * that are not in that list. Unloading goes in stages: a request only sets a flag, a later pass
 * calls Destroy on the flagged scene's roots, and another erases the scene once it has no roots. A
 * flagged scene is at once passed over by name lookup and as the active scene, while Roots and
 * FindObject still reach its objects.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "platform/assets/catalog.h"
#include "platform/base/hold.h"
#include "platform/base/text.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/recipe_reader.h"
#include "platform/scene/template_builder.h"

namespace Brantel {
namespace {

struct OpenScenes {
    /// Oldest first.
    std::vector<std::unique_ptr<WorldScene>> list;
    Ref<WorldScene> chosen;
};

// Neither this nor the two lasting scenes is ever destroyed, so objects stay reachable if nobody resets the world.
OpenScenes& Open() {
    static auto* const scenes = new OpenScenes;
    return *scenes;
}

}  // namespace

// Only the first root with a matching name is searched, even if another shares it. For "a/b/c" the
// slash is at 1, so "a" picks the root and "b/c" goes to that root's own Find.
Ref<SceneObject> WorldScene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto root = std::ranges::find(_roots, path.substr(0, slash), &SceneObject::Name);
    if (root == _roots.end()) return nullptr;
    return slash == std::string_view::npos ? *root : (*root)->Find(path.substr(slash + 1));
}

Ref<WorldScene> World::LoadScene(std::string_view key) {
    const CatalogEntry* entry = Catalog::Find(key);
    if (!entry || entry->Kind != "scene") throw ContentException(fmt::format("there is no scene \"{}\"", key));

    TemplateBuilder builder(RecipeReader().Read(*entry));
    builder.FillComponents();
    SceneObject& file = builder.Root();
    // Queued before the check below, so that the temporary root goes away on the throwing path
    // too.
    Lifecycle::Instance().DestroyLater(file);
    // The one component allowed is the Transform that every object has.
    if (file.ComponentSpan().size() > 1) {
        throw ContentException(entry->Source + ": a scene has no components of its own; put them on its children");
    }

    const Ref<WorldScene> scene = CreateScene(entry->Key);
    for (const Ref<SceneObject>& root : file.Children()) {
        root->Relink(*scene, nullptr);
    }
    // ActiveScene returns the new scene while Refresh runs the hooks. The earlier choice comes
    // back afterwards, unless a hook chose another scene itself.
    const Ref<WorldScene> chosenBefore = std::exchange(Open().chosen, scene);
    Lifecycle::Instance().Refresh(scene->Roots());
    if (Open().chosen == scene) Open().chosen = chosenBefore;
    return scene;
}

Ref<WorldScene> World::CreateScene(std::string name) {
    return Open().list.emplace_back(new WorldScene(std::move(name), /*inert=*/false)).get();
}

void World::UnloadScene(Ref<WorldScene> scene) {
    if (scene) scene->_unloading = scene != &PersistentScene() && !scene->_inert;
}

Ref<WorldScene> World::FindScene(std::string_view name) {
    for (const auto& scene : Open().list) {
        if (!scene->_unloading && Strings::EqualsIgnoreCase(scene->Name(), name)) return scene.get();
    }
    return nullptr;
}

WorldScene& World::ActiveScene() {
    if (Open().chosen && !Open().chosen->_unloading) return *Open().chosen;
    // With A, B and C open, and A both chosen and unloading, the result is B.
    const auto oldest = std::ranges::find(Open().list, false, &WorldScene::_unloading);
    return oldest == Open().list.end() ? PersistentScene() : **oldest;
}

void World::SetActiveScene(Ref<WorldScene> scene) {
    Open().chosen = scene;
}

WorldScene& World::PersistentScene() {
    static auto* const scene = new WorldScene("persistent", /*inert=*/false);
    return *scene;
}

WorldScene& World::TemplateScene() {
    static auto* const scene = new WorldScene("templates", /*inert=*/true);
    return *scene;
}

Ref<SceneObject> World::CreateTemplate(std::string name) {
    return &SceneObject::CreateIn(TemplateScene(), nullptr, std::move(name));
}

std::vector<Ref<SceneObject>> World::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& scene : Open().list) {
        roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    }
    roots.insert(roots.end(), PersistentScene()._roots.begin(), PersistentScene()._roots.end());
    return roots;
}

Ref<SceneObject> World::FindObject(std::string_view name) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (root->Name() == name) return root;
        if (const Ref<SceneObject> found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void World::DoomObjectsOfUnloadedScenes() {
    for (const auto& scene : Open().list) {
        if (scene->_unloading) std::ranges::for_each(scene->_roots, &SceneObject::Destroy);
    }
}

void World::CloseUnloadedScenes() {
    std::erase_if(Open().list, [](const auto& scene) { return scene->_unloading && scene->_roots.empty(); });
}

// One call does not finish the job while scenes are open: it only flags them. The persistent roots
// are destroyed by a call that finds the list empty, so it has to be repeated after
// CloseUnloadedScenes has erased the others.
void World::UnloadAllScenes() {
    // The persistent objects go last: the others count on them until their end.
    if (Open().list.empty()) std::ranges::for_each(PersistentScene()._roots, &SceneObject::Destroy);
    for (const auto& scene : Open().list) {
        scene->_unloading = true;
    }
}

}  // namespace Brantel
