/*
 * Checks what the menu's render helpers queue for drawing by reading RenderWorld's looseMeshes
 * list, without looking at a picture. The fixture builds a template and a separate origin, and
 * tests hang renderers with known sub-mesh and material counts under that template. A helper call
 * then adds entries to the list, whose material, layer, camera and matrix are compared with the
 * renderer they came from. The list is reached through RenderWorld::Get(), so it is emptied before
 * a draw whose entries are counted from zero.
 */
#include <gtest/gtest.h>

#include "platform/render/backend/render_world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/menu/render_helpers.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// A mesh of `count` sub-meshes, one triangle each.
Shared<Mesh> MeshOf(int count) {
    std::vector<MeshVertex> vertices(3);
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (int i = 0; i < count; ++i) {
        // The start index is taken before the three indices are appended, so sub-mesh 2 starts at
        // 6. Pushing after the insert would make each range point past its own triangle.
        subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), 3});
        indices.insert(indices.end(), {0, 1, 2});
    }
    auto mesh = MakeShared<Mesh>();
    mesh->SetGeometry(vertices, indices, subMeshes);
    return mesh;
}

// Each slot gets a material of its own, so comparing pointers later tells which slot or renderer
// an entry came from.
std::vector<Shared<Material>> Materials(int count) {
    std::vector<Shared<Material>> materials;
    for (int i = 0; i < count; ++i)
        materials.push_back(MakeShared<Material>());
    return materials;
}

/// A template whose root stands away from the world's origin, so that its own place must not count.
class RenderHelpersTest : public SceneFixture {
protected:
    RenderHelpersTest() {
        _prefab = World::CreateTemplate("prefab");
        // If the root's own place leaked into a matrix, results would be off by 100, far beyond
        // the tolerance used below.
        _prefab->GetTransform().SetLocalPosition({100, 0, 0});
        _origin = SceneObject::Create("origin");
        _origin->GetTransform().SetLocalPosition({0, 5, 0});
        // Entries queued before this test would otherwise be counted in its sizes.
        RenderWorld::Get().looseMeshes.clear();
    }

    // Adds one more part under the same template on each call, so parts pile up within a test. The
    // sub-mesh and material counts are independent, which allows a mismatch.
    Ref<MeshRenderer> AddRenderer(std::string name, Vector3 local, int subMeshes, int materials, bool skinned = false) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), _prefab);
        object->GetTransform().SetLocalPosition(local);
        // The explicit Ref conversion gives both arms of the conditional a common type.
        const Ref<MeshRenderer> renderer = skinned ? Ref<MeshRenderer>(object->AddComponent<SkinnedMeshRenderer>())
                                                   : object->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(MeshOf(subMeshes));
        renderer->SetSharedMaterials(Materials(materials));
        return renderer;
    }

    // Returns the live list, not a copy, so a later draw or clear shows through it.
    static const std::vector<RenderWorld::LooseMesh>& Drawn() { return RenderWorld::Get().looseMeshes; }

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _origin;
};

TEST_F(RenderHelpersTest, DrawsEachSubMeshThatHasAMaterialOnTheRenderersLayer) {
    struct Case {
        int subMeshes;
        int materials;
        int drawn;
    };
    // The number drawn is the smaller of the two counts: 3 sub-meshes with 2 materials give 2, and
    // 2 sub-meshes with 3 materials also give 2.
    for (const Case& c : {Case{1, 1, 1}, Case{3, 2, 2}, Case{2, 3, 2}, Case{2, 0, 0}}) {
        RenderWorld::Get().looseMeshes.clear();
        const Ref<MeshRenderer> renderer = AddRenderer("part", Math::kZero, c.subMeshes, c.materials);
        renderer->GetObject().SetLayer(7);
        RenderHelpers::RenderMesh(nullptr, *renderer, Matrix4(1));
        // Stops the test on a wrong size, since the loop below indexes the list up to the expected
        // count.
        ASSERT_EQ(static_cast<int>(Drawn().size()), c.drawn) << c.subMeshes << " sub-meshes, " << c.materials;
        for (int i = 0; i < c.drawn; ++i) {
            EXPECT_EQ(Drawn()[i].subMesh, i);
            EXPECT_EQ(Drawn()[i].material, renderer->SharedMaterials()[i]);
            EXPECT_EQ(Drawn()[i].layer, 7);
        }
    }
    // This renderer has a material, so the missing mesh alone accounts for nothing being drawn.
    const Ref<MeshRenderer> empty = AddRenderer("empty", Math::kZero, 1, 1);
    empty->SetSharedMesh(nullptr);
    RenderWorld::Get().looseMeshes.clear();
    RenderHelpers::RenderMesh(nullptr, *empty, Matrix4(1));
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(RenderHelpersTest, GetsTheMeshOfMeshRenderersOnly) {
    const Ref<MeshRenderer> plain = AddRenderer("plain", Math::kZero, 1, 1);
    const Ref<MeshRenderer> skinned = AddRenderer("skinned", Math::kZero, 1, 1, true);
    EXPECT_EQ(RenderHelpers::GetMesh(*plain), plain->SharedMesh());
    EXPECT_EQ(RenderHelpers::GetMesh(*skinned), skinned->SharedMesh());
    // A particle system is a renderer without a mesh to hand out, so the answer is null instead of
    // a failure.
    const Ref<ParticleSystem> particles = Spawn<ParticleSystem>("sparks");
    EXPECT_EQ(RenderHelpers::GetMesh(*particles), nullptr);
}

TEST_F(RenderHelpersTest, DrawsPlainRenderersThenSkinnedOnesInactiveToo) {
    // The skinned part is created first on purpose: its place at the end of the list shows that
    // the order comes from the kind of renderer, not from creation.
    const Ref<MeshRenderer> skinned = AddRenderer("skinned", Math::kZero, 1, 1, true);
    const Ref<MeshRenderer> plain = AddRenderer("plain", Math::kZero, 1, 1);
    const Ref<MeshRenderer> hidden = AddRenderer("hidden", Math::kZero, 1, 1);
    hidden->GetObject().SetActive(false);
    const Ref<Camera> camera = Spawn<Camera>("camera");

    RenderHelpers::RenderPrefab(camera, *_prefab, _origin->GetTransform(), Math::kZero, Math::kNoRotation, Math::kOne);
    ASSERT_EQ(Drawn().size(), 3u);
    EXPECT_EQ(Drawn()[0].material, plain->SharedMaterial());
    EXPECT_EQ(Drawn()[1].material, hidden->SharedMaterial());
    EXPECT_EQ(Drawn()[2].material, skinned->SharedMaterial());
    for (const auto& drawn : Drawn())
        EXPECT_EQ(drawn.camera.Get(), camera.Get());

    RenderWorld::Get().looseMeshes.clear();
    // The short overload takes no camera, and its entries carry a null one.
    RenderHelpers::RenderPrefab(*_prefab, _origin->GetTransform());
    ASSERT_EQ(Drawn().size(), 3u);
    EXPECT_EQ(Drawn()[0].camera.Get(), nullptr);
}

TEST_F(RenderHelpersTest, PlacesEachPartRelativeToTheTemplatesRootAtTheShiftedScaledTurnedOrigin) {
    const Ref<MeshRenderer> part = AddRenderer("part", {1, 0, 0}, 1, 1);
    const Transform& origin = _origin->GetTransform();
    // Sends the part's own zero point through the matrix, which yields the position where the part
    // lands in the world.
    const auto where = [&](Vector3 offset, Quaternion rotation, Vector3 scale) {
        return Math::TransformPoint(RenderHelpers::PrefabMeshMatrix(*part, *_prefab, origin, offset, rotation, scale),
                                    Math::kZero);
    };
    const auto near = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-4f; };
    // The part is one to the right of the template's root, wherever that root stands.
    EXPECT_TRUE(near(where(Math::kZero, Math::kNoRotation, Math::kOne), {1, 5, 0}));
    EXPECT_TRUE(near(where({0, 0, 2}, Math::kNoRotation, Math::kOne), {1, 5, 2}));
    // Scale stretches the part's distance from the root, 1 to 3, and leaves the origin's height of
    // 5 alone.
    EXPECT_TRUE(near(where(Math::kZero, Math::kNoRotation, {3, 3, 3}), {3, 5, 0}));
    // A quarter turn about y spins the part about the shifted origin: +x goes to -z.
    EXPECT_TRUE(near(where({0, 0, 2}, Math::AngleAxis(90, Math::kUp), Math::kOne), {0, 5, 1}));
    // The origin's own turn and scale apply before the offset.
    _origin->GetTransform().SetLocalScale({2, 2, 2});
    // The offset of 1 and the part's distance of 1 are both doubled: 2 + 2 = 4. The lambda holds
    // the origin by reference, so it sees the new scale.
    EXPECT_TRUE(near(where({1, 0, 0}, Math::kNoRotation, Math::kOne), {4, 5, 0}));

    // With rotation and scale left out, the queued matrix must place the part exactly where the
    // call above did.
    RenderHelpers::RenderMeshInPrefab(nullptr, *part, *_prefab, origin, {1, 0, 0});
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_TRUE(near(Math::TransformPoint(Drawn()[0].toWorld, Math::kZero), {4, 5, 0}));
}

}  // namespace
}  // namespace Brantel::Testing
