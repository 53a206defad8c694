/*
 * Checks the life of the two kinds of singleton: a plain one, made on first use and again after a
 * reset, and a component, whose place goes to the first living one spawned.
 */
#include "libs/core/singletons/singleton_component.h"
#include "libs/core/singletons/singleton_manager.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

struct Service : Singleton<Service> {
    // Calls Instance() while the object is still being initialised, so it must be reachable by
    // then without starting over.
    void Initialize() override { ++Instance().initializations; }

    int initializations = 0;
};

struct Bridge : SingletonComponent<Bridge> {};

using SingletonTest = SceneFixture;

TEST_F(SingletonTest, APlainOneIsInitialisedOnceUntilReset) {
    const Ref<Service> first = &Service::Instance();
    EXPECT_EQ(Service::Instance().initializations, 1);
    {
        const ExpectError duplicate("Duplicated singleton registration");
        SingletonManager::Instance().Register(*first);
        SingletonManager::Instance().Register(*first);
        SingletonManager::Instance().Unregister(*first);
    }
    first->Reset();
    EXPECT_FALSE(first);
    // A count of 1 and not 2 shows that this is a new object.
    EXPECT_EQ(Service::Instance().initializations, 1);
}

TEST_F(SingletonTest, TheFirstLivingComponentIsTheInstance) {
    const Ref<Bridge> first = Spawn<Bridge>();
    const Ref<Bridge> second = Spawn<Bridge>();
    RunFrames();
    // The frames let the surplus component be removed, which empties its Ref.
    EXPECT_TRUE(first && !second && Bridge::Instance() == first);
    first->GetObject().Destroy();
    RunFrames();
    const Ref<Bridge> third = Spawn<Bridge>();
    EXPECT_TRUE(third && Bridge::Instance() == third);
}

}  // namespace
}  // namespace Brantel::Testing
