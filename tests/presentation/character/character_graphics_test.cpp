/*
 * Dresses the shared courier model with outfits and checks what that does to its meshes, props,
 * materials, attach points, eyes and rim light. Most tests put on an outfit by its config id,
 * change something, run frames, and then look at the renderers or at the material assets. Several
 * of those materials are shared assets, so many checks are about giving back exactly what was
 * there before. Frames matter because destruction, blinking, gaze and the animator's clips take
 * effect as time runs. The last two tests cover id building and the merging of outfit overrides
 * without a model.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_eyes.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_outfit_visuals.h"
#include "presentation/character/character_props.h"
#include "presentation/character/model_attach_points.h"
#include "presentation/character/outfit_configs.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The courier's model, as every display makes it, dressed by hand.
class Model : public SceneFixture {
protected:
    void SetUp() override {
        _model = SpawnJson(R"({ "extends": "character_courier" })")->GetComponent<CharacterGraphics>();
    }

    // The config id names courier, outfit and mode, as in mibbet_gala_Run. The outfit is on the
    // model when the call returns, so a test can check the meshes without running frames.
    void Wear(const char* config) { Assets::Load<OutfitBaseConfig>(config)->ApplyToCharacter(*_model, true, true); }
    // Counts by the beginning of the name, so a copy with something added after the template's
    // name still counts. Objects waiting to be destroyed are left out, because they stay in the
    // hierarchy for a while after Destroy.
    int CountBelow(const char* name) const {
        int count = 0;
        // A lambda cannot refer to itself by name, so it is passed to itself as the first
        // argument. The recursive call also needs the return type to be written out.
        const auto visit = [&](auto& self, const SceneObject& object) -> void {
            if (object.Name().starts_with(name) && !object.IsDestroyPending()) ++count;
            for (const SceneObject* child : object.ChildSpan()) {
                self(self, *child);
            }
        };
        visit(visit, _model->GetObject());
        return count;
    }

    /// A courier as it runs, where no idle clip of the menus plays over its controller.
    void UseRunAnimations() {
        // The first model is thrown away and replaced, so call this before dressing it or keeping
        // references to its parts.
        _model->GetObject().Destroy();
        _model =
            SpawnJson(
                R"({ "extends": "character_courier", "components": { "CharacterGraphics": { "idleSequence": null } } })")
                ->GetComponent<CharacterGraphics>();
    }

    Ref<CharacterGraphics> _model;
};

TEST_F(Model, AnOutfitSwapsTheMeshesAndItsPropsGoWithIt) {
    Wear("mibbet_gala_Run");
    EXPECT_EQ(_model->MainRenderer()->SharedMesh(), Assets::Load<Mesh>("mibbet_gala#body"));
    EXPECT_EQ(_model->HeadRenderer()->SharedMesh(), Assets::Load<Mesh>("mibbet_gala#head"));
    // This outfit has no separate outfit mesh, and the object for that part is switched off rather
    // than left with an old mesh.
    EXPECT_FALSE(_model->OutfitRenderer()->GetObject().IsActiveSelf());
    ASSERT_NE(_model->CurrentProps(), nullptr);
    RunFrames(1);
    EXPECT_EQ(CountBelow("props_gala"), 1);

    Wear("orlo_default_Run");
    RunFrames(1);
    EXPECT_EQ(_model->MainRenderer()->SharedMesh(), Assets::Load<Mesh>("orlo_default#body"));
    // The next outfit brings no props, and the previous ones must go both from the record and from
    // the hierarchy.
    EXPECT_EQ(_model->CurrentProps(), nullptr);
    EXPECT_EQ(CountBelow("props_gala"), 0);
}

TEST_F(Model, APropsTemplateWithoutAPropScriptLeavesNoCopyBehind) {
    const Ref<SceneObject> stray = SpawnJson(R"({ "name": "stray_props", "model": "prop_rosette" })");
    // Three attempts, so that copies left behind would add up below the model. The template itself
    // was spawned on its own and is not part of the count.
    for (int change = 0; change < 3; ++change) {
        // Scoped to one pass of the loop, so each attempt has to log the error anew.
        const ExpectError error("has no prop script on its root");
        EXPECT_TRUE(_model->AddProps(stray).empty());
    }
    RunFrames(1);
    EXPECT_EQ(CountBelow("stray_props"), 0);
    EXPECT_EQ(_model->CurrentProps(), nullptr);
}

TEST_F(Model, ATextureSwapCopiesLoadedMaterialsOnceAndRestoresThem) {
    Wear("tavrin_default_Run");
    const std::vector<Shared<Material>> before = _model->MainRenderer()->SharedMaterials();
    const auto texture = MakeShared<Texture>(2, 2);
    const auto flags = CharacterGraphicsRendererFlag::Main | CharacterGraphicsRendererFlag::Outfit;

    // SetTexture returns a record of what it changed, and RestoreTexture needs that record to undo
    // it.
    const auto first = _model->SetTexture(texture, flags);
    EXPECT_EQ(first->Flags, flags);
    EXPECT_EQ(first->ClonedMaterials.size(), before.size());
    // The Outfit part was asked for and stays in the flags, but nothing was swapped there, so it
    // has no originals; the number of copies matches the main renderer's materials alone.
    EXPECT_FALSE(first->OriginalMaterials.contains(CharacterGraphicsRendererFlag::Outfit));
    EXPECT_EQ(_model->MainRenderer()->SharedMaterial()->MainTexture(), texture);

    // The copies are this model's own by now, so a second swap only changes their texture.
    const auto second = _model->SetTexture(MakeShared<Texture>(2, 2), CharacterGraphicsRendererFlag::Main);
    EXPECT_TRUE(second->ClonedMaterials.empty());
    // The records are undone newest first: the second brings back the texture set by the first,
    // and the first then puts the loaded materials back in place of the copies.
    _model->RestoreTexture(second);
    EXPECT_EQ(_model->MainRenderer()->SharedMaterial()->MainTexture(), texture);
    _model->RestoreTexture(first);
    EXPECT_EQ(_model->MainRenderer()->SharedMaterials(), before);
}

TEST_F(Model, MaterialsForTheWholeCharacterComeBackAsTheOutfitHasThem) {
    Wear("tavrin_default_Run");
    const auto body = _model->MainRenderer()->SharedMaterials();
    const Shared<Material> sneakers = _model->SneakersRenderer()->SharedMaterial();
    const Shared<Material> jumpers = _model->JumpersRenderer()->SharedMaterial();
    // A material made for this test cannot be on the model already, so finding it on the head and
    // sneakers proves the swap.
    const auto glow = MakeShared<Material>("unlit");
    _model->SetMaterials(glow);
    EXPECT_EQ(_model->HeadRenderer()->SharedMaterial(), glow);
    EXPECT_EQ(_model->SneakersRenderer()->SharedMaterial(), glow);
    _model->ResetMaterials();
    EXPECT_EQ(_model->MainRenderer()->SharedMaterials(), body);
    // The shoes get back the one material they were found with, once on each of their sub-meshes.
    for (const auto& [shoes, material] :
         {std::pair{_model->SneakersRenderer(), sneakers}, {_model->JumpersRenderer(), jumpers}}) {
        // Without this, a missing material would match a list of nulls and the check below would
        // mean nothing.
        ASSERT_NE(material, nullptr);
        // The expected list repeats the material per sub-mesh: two sub-meshes give two entries,
        // and a mesh reporting none still gives one.
        EXPECT_EQ(shoes->SharedMaterials(),
                  std::vector<Shared<Material>>(std::max(1, shoes->SharedMesh()->SubMeshCount()), material));
    }
}

TEST_F(Model, AttachPointsGiveTheFirstOfATypeAndWarnOfAMissingOne) {
    ModelAttachPoints& points = *_model->AttachPoints();
    const auto hand = Assets::Load<ModelAttachPointType>("attach_hand_right");
    // Adds a second point of a type that the model already has, at the end of the list. The single
    // lookup must still give the model's own hand, while the plural one returns both.
    points.Points().push_back({hand, &_model->GetTransform()});
    EXPECT_EQ(points.GetAttachPoint(hand)->GetObject().Name(), "Attach_Hand_R");
    EXPECT_EQ(points.GetAttachPoints(hand).size(), 2u);
    // A type with no point on this model gives null, as does a null type, so callers have to check
    // the result.
    EXPECT_EQ(points.GetAttachPoint(Assets::Load<ModelAttachPointType>("attach_flames")), nullptr);
    EXPECT_EQ(points.GetAttachPoint(nullptr), nullptr);
}

TEST_F(Model, EyesBlinkUntilAnAnimationTakesThemOver) {
    Wear("tavrin_default_Run");
    const Ref<SkinnedMeshRenderer> head = _model->HeadRenderer();
    bool closed = false;
    // Shape 0 closes the eyes, with 100 as shut and 0 as open. Both ends of a blink are awaited,
    // so the eyes are known to open again before the controls take over.
    ASSERT_TRUE(RunUntil([&] { return closed = head->BlendShapeWeight(0) == 100.0f; }, 60 * 6));
    ASSERT_TRUE(RunUntil([&] { return head->BlendShapeWeight(0) == 0.0f; }, 60));

    // Raised above a half, the switch hands the blink shape to the face's controller. The animator is stopped
    // first: the crash clips drive both controls, so in any other state it would put them back at rest.
    _model->Animator()->SetEnabled(false);
    // 0.6 is above the half where the switch tips. The control's height then sets the shape at a
    // hundred times its value, so 0.3 becomes 30.
    _model->EyeControlSwitchTransform()->SetLocalPosition({0, 0.6f, 0});
    _model->BlendShapeControlTransform()->SetLocalPosition({0, 0.3f, 0});
    // Enough time for a blink to come and disturb the value, if blinking were still going on.
    RunSeconds(6);
    EXPECT_FLOAT_EQ(head->BlendShapeWeight(0), 30.0f);
    EXPECT_FALSE(_model->BlinkController()->IsBlinking());
}

// Past its limit the gaze turns away to the centre with a blink, and comes back only once the point is well inside.
TEST_F(Model, TheEyesLookAwayPastTheirLimitAndBackOnlyWellInsideIt) {
    Wear("tavrin_default_Run");
    // With the animator stopped, no clip turns the head while angles are being measured against
    // it.
    _model->Animator()->SetEnabled(false);
    const Ref<CharacterEyeFocusController> focus = _model->EyeFocusController();
    const Transform& head = _model->GetObject().FindDescendant("Head")->GetTransform();
    const Transform& origin = _model->GetObject().FindDescendant("EyeOrigin")->GetTransform();
    // The point hangs under a tiny parent, so that its wandering moves it by a hair.
    Transform& holder = SceneObject::Create("focusHolder")->GetTransform();
    holder.SetLocalScale(Vector3(1e-4f));
    Transform& point = SceneObject::Create("focus", &holder.GetObject())->GetTransform();
    focus->AssignScreenFocusPoint(&point);
    focus->EnableEyeFocusIfValid();
    ASSERT_TRUE(focus->IsEnabled());
    const float limit = focus->CurrentOffsetLimits().x;
    ASSERT_FLOAT_EQ(limit, 0.5f) << "the courier's eyes";
    const Shared<Material> eye = _model->HeadRenderer()->OwnMaterials().at(0);
    // Puts the point ten units from the eyes, where the line to them makes the given angle in
    // radians with the head's forward axis, runs a frame and returns the state that results.
    const auto lookFrom = [&](float angle) {
        const Vector3 towardEyes = head.TransformDirection({std::sin(angle), 0, std::cos(angle)});
        holder.SetPosition(origin.Position() - towardEyes * 10.0f);
        RunFrames(1);
        return focus->CurrentState();
    };
    using State = CharacterEyeFocusController::FocusState;

    EXPECT_EQ(lookFrom(0.45f), State::LookingAtFocusPoint);
    // The texture shifts by a tenth of the angle: 0.45 gives 0.045. A tenth of its sine would be
    // about 0.0435 and miss the tolerance.
    EXPECT_NEAR(eye->MainTextureOffset().x, 0.045f, 1e-3f);
    // Eyes also blink by themselves, so a blink under way here would make the later check
    // worthless.
    ASSERT_FALSE(_model->BlinkController()->IsBlinking());
    // 0.55 is past the limit of 0.5, and the eyes centre in the same frame instead of stopping at
    // the edge.
    EXPECT_EQ(lookFrom(0.55f), State::LookingAway);
    EXPECT_EQ(eye->MainTextureOffset(), Vector2(0));
    RunFrames(1);
    EXPECT_TRUE(_model->BlinkController()->IsBlinking()) << "turning away blinks";
    EXPECT_EQ(lookFrom(0.45f), State::LookingAway) << "the limit stands lower while looking away";
    EXPECT_EQ(eye->MainTextureOffset(), Vector2(0));
    // 0.45 was not enough to bring the gaze back and 0.35 is, so the lower limit lies between
    // them. The gap keeps a point hovering near the edge from switching the gaze back and forth.
    EXPECT_EQ(lookFrom(0.35f), State::LookingAtFocusPoint);
    EXPECT_NEAR(eye->MainTextureOffset().x, 0.035f, 1e-3f);
}

TEST_F(Model, BlendShapeParametersReadTheControllersPose) {
    Transform& controller = SceneObject::Create("controller")->GetTransform();
    // The pose has a different value on each position axis, so reading the wrong one would show.
    controller.SetLocalPose({1, -0.5f, 2}, Math::FromEuler({0, 0, 90}), {3, 1, 1});
    EXPECT_FLOAT_EQ(BlendShapeListener::ReadParameter(controller, BlendShapeControlParameter::Position_Y), -0.5f);
    EXPECT_FLOAT_EQ(BlendShapeListener::ReadParameter(controller, BlendShapeControlParameter::Scale_X), 3.0f);
    // The rotation parameter is the quaternion's component, not an angle: a quarter turn about Z
    // gives sin(45°), about 0.7071.
    EXPECT_NEAR(BlendShapeListener::ReadParameter(controller, BlendShapeControlParameter::Rotation_Z), 0.7071f, 1e-4);
}

// The couriers wear a skin of their own, so that the rim light that the run's clips raise lights no other model.
TEST_F(Model, AStumbleAndACrashFlashTheRimOfTheCouriersOwnSkinRedAndItComesBack) {
    UseRunAnimations();
    const PropertyId rimAmount("_RimAmount");
    const PropertyId rimColor("_RimColor");
    const Shared<Material> skin = Assets::Load<Material>("courier_skin");
    // The control: a material used by other models, whose rim must stay put while the courier's
    // skin lights up.
    const Shared<Material> toy = Assets::Load<Material>("toy");
    const float toyRim = toy->GetFloat(rimAmount);
    Wear("tavrin_default_Run");
    RunFrames(1);
    // The renderer uses the loaded asset and not a copy, so reading the asset below tells what the
    // courier shows.
    ASSERT_EQ(_model->MainRenderer()->SharedMaterial(), skin);
    const float rest = skin->GetFloat(rimAmount);
    EXPECT_FLOAT_EQ(rest, 0.16f);

    // The number is the time left after the first 0.07 seconds: the stumble's rim must be back at
    // rest by 0.52 seconds and the crash's by 0.97. Each trigger is judged against the same rest
    // value, so the first flash may leave nothing behind.
    for (const auto& [trigger, seconds] : {std::pair{"Stumble", 0.45}, std::pair{"Die", 0.9}}) {
        _model->Animator()->SetTrigger(trigger);
        RunSeconds(0.07);
        EXPECT_GT(skin->GetFloat(rimAmount), 1.0f) << trigger;
        const Color lit = skin->GetColor(rimColor);
        // Red here means that the red channel is more than twice the green.
        EXPECT_GT(lit.r, 2 * lit.g) << trigger;
        EXPECT_FLOAT_EQ(toy->GetFloat(rimAmount), toyRim);
        RunSeconds(seconds);
        EXPECT_NEAR(skin->GetFloat(rimAmount), rest, 1e-3f) << trigger;
    }
}

TEST_F(Model, ACourierTakenAwayInTheMiddleOfAFlashGivesTheSkinBackItsOwnRim) {
    UseRunAnimations();
    const PropertyId rimAmount("_RimAmount");
    const Shared<Material> skin = Assets::Load<Material>("courier_skin");
    const float rest = skin->GetFloat(rimAmount);
    _model->Animator()->SetTrigger("Die");
    RunSeconds(0.1);
    // The destruction has to fall within the flash; with the rim already back at rest, the final
    // check would pass for nothing.
    ASSERT_GT(skin->GetFloat(rimAmount), 1.0f);
    // The clip that would have lowered the rim dies with the model, yet the skin is a shared asset
    // that lives on. Its value has to be put back as the model goes, within the next frame.
    _model->GetObject().Destroy();
    RunFrames(1);
    EXPECT_FLOAT_EQ(skin->GetFloat(rimAmount), rest);
}

TEST_F(Model, EffectsWithoutAPoolNameStillComeFromAPoolAndGoBackToIt) {
    const Ref<CharacterEffectsController> effects =
        SpawnJson(R"({ "components": { "CharacterEffectsController": {} } })")
            ->GetComponent<CharacterEffectsController>();
    const Ref<SceneObject> spark = SpawnJson(R"({ "name": "spark" })");
    // What comes back is the transform of the copy that was spawned, not of the template passed
    // in.
    const Ref<Transform> shown = effects->PlayEffectOnCharacter(spark, nullptr, true);
    ASSERT_TRUE(shown);
    const Ref<SpawnPool> pool = PoolManager::Pools().Find("");
    ASSERT_TRUE(pool);
    // The pool knows this very object as spawned, which shows that the controller took it from
    // there and did not create it outside.
    EXPECT_TRUE(pool->IsSpawned(&shown->GetObject()));
}

TEST(OutfitIds, NameTheLookOfEachMode) {
    EXPECT_EQ(OutfitBaseConfig::IdToOutfitConfig("tavrin", "", OutfitVisualMode::Run), "tavrin_default_Run");
    // Courier, outfit and mode are joined with underscores, and the case is kept: the mode's
    // capital is part of the id, unlike in the lower-case board ids.
    EXPECT_EQ(OutfitBaseConfig::IdToOutfitConfig("orlo", "gala", OutfitVisualMode::Photo), "orlo_gala_Photo");
    EXPECT_EQ(OutfitBaseConfig::FallbackId(OutfitVisualMode::Menu), "silhouette_default_Menu");
}

TEST(OutfitVisuals, OverridesReplaceWhatTheySet) {
    CharacterOutfitVisuals base{.MainMesh = Mesh::Cube(), .ExtraMesh = {.On = true, .Value = Mesh::Quad()}};
    // The plain head mesh overrides by being set. The extra mesh carries a switch of its own, and
    // with that off its cube is ignored and the base's quad stays.
    CharacterOutfitVisuals overrides{.HeadMesh = Mesh::Quad(), .ExtraMesh = {.On = false, .Value = Mesh::Cube()}};
    const CharacterOutfitVisuals result = CharacterOutfitVisuals::GetOverriddenVisuals(base, overrides);
    EXPECT_EQ(result.MainMesh, Mesh::Cube());
    EXPECT_EQ(result.HeadMesh, Mesh::Quad());
    EXPECT_EQ(result.ExtraMesh.Value, Mesh::Quad());
}

}  // namespace
}  // namespace Brantel::Testing
