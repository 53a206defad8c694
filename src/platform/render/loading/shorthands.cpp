// The keys that rendering adds to the objects of templates.

#include "platform/assets/content_reader.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/object_recipe.h"

namespace Brantel {

namespace {

/// "key", or { "asset": "key", "material": ... }.
void ExpandModel(const ContentNode& value, ObjectRecipe& object) {
    // Stray keys are reported when the template is expanded, whereas the model itself is looked up
    // when an object is built.
    if (value.IsMap()) value.AllowOnly({"asset", "material"});
    // The node is captured by value because the builder is stored in the recipe and can run after
    // this function's argument is gone.
    object.SetBuilder(value, [value](SceneObject& parent) {
        const ContentNode& key = value.IsMap() ? value.At("asset") : value;
        const Shared<Model> model = Assets::Find<Model>(key.AsText());
        if (!model) key.Fail(fmt::format("there is no model '{}'", key.AsText()));

        const ContentNode* material = value.IsMap() ? value.Find("material") : nullptr;
        // Null stands for a model given without a material of its own in the template.
        model->BuildUnder(parent, material ? ContentReader().Read<Shared<Material>>(*material) : nullptr);
    });
}

void ExpandMesh(const ContentNode& value, ObjectRecipe& object) {
    object.SetField("MeshRenderer", "mesh", value);
}

void ExpandMaterials(const ContentNode& value, ObjectRecipe& object) {
    // The field takes a list, so a single material is wrapped into a list of one.
    object.SetField("MeshRenderer", "materials", value.IsList() ? value : value.MakeList({value}));
}

void ExpandParticles(const ContentNode& value, ObjectRecipe& object) {
    object.SetFields("ParticleSystem", value);
}

// Constructing these constants at start-up ties the keys to their functions.
const TemplateShorthand kModel("model", &ExpandModel);
const TemplateShorthand kMesh("mesh", &ExpandMesh);
const TemplateShorthand kMaterials("materials", &ExpandMaterials);
const TemplateShorthand kParticles("particles", &ExpandParticles);

}  // namespace

}  // namespace Brantel
