/*
 * Checks that a component remembers the sibling components it has looked up, and that the
 * get-or-add helper creates a component only if no fitting one exists. Both tests spawn a probe in
 * the scene fixture and change the components on its object between the calls.
 */
#include "core/components/cache_behavior.h"

#include "platform/base/describe.h"
#include "platform/physics/collider.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ComponentCache = SceneFixture;

class CachingProbe : public CacheBehavior {};

TEST_F(ComponentCache, KeepsWhatItFoundAndLooksAgainForWhatWasMissing) {
    const Ref<CachingProbe> probe = Spawn<CachingProbe>();
    // Asked before a collider exists. The empty answer must not be remembered, or the box added
    // below would never be found.
    EXPECT_FALSE(probe->collider());
    EXPECT_FALSE(probe->rectTransform());

    const Ref<BoxCollider> box = probe->GetObject().AddComponent<BoxCollider>();
    EXPECT_EQ(probe->collider(), box.Get());
    probe->GetObject().AddComponent<SphereCollider>();
    EXPECT_EQ(probe->collider(), box.Get());

    EXPECT_EQ(probe->sceneObject(), &probe->GetObject());
    EXPECT_EQ(probe->transform(), &probe->GetTransform());
    EXPECT_EQ(probe->GetCachedType(), typeid(CachingProbe));
}

TEST_F(ComponentCache, GetOrAddComponentAddsOnlyWhenNoneIsThere) {
    const Ref<CachingProbe> probe = Spawn<CachingProbe>();
    SceneObject* object = &probe->GetObject();
    // The baseline for the two calls with a null type or a null object, which must return nothing
    // and add nothing.
    const size_t before = object->GetComponents<Component>().size();
    EXPECT_FALSE(SceneObjectUtil::GetOrAddComponent(nullptr, object, false));
    EXPECT_FALSE(SceneObjectUtil::GetOrAddComponent(&TypeOf<BoxCollider>(), nullptr, false));
    EXPECT_EQ(object->GetComponents<Component>().size(), before);

    const Ref<BoxCollider> added = SceneObjectUtil::GetOrAddComponent<BoxCollider>(object);
    ASSERT_TRUE(added);
    // Asks for the base type: the box already counts as a Collider, so it is returned and no
    // second component appears.
    EXPECT_EQ(SceneObjectUtil::GetOrAddComponent(&TypeOf<Collider>(), object, true), added.Get());
    EXPECT_EQ(object->GetComponents<BoxCollider>().size(), 1u);
}

}  // namespace
}  // namespace Brantel::Testing
