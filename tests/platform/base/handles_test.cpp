/*
 * Covers handles that notice the end of what they point to: object references, shared and weak
 * pointers, and scoped releases tied to an owner.
 */
#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/base/hold.h"
#include "platform/base/shared.h"

namespace Brantel::Testing {
namespace {

struct Named {
    virtual ~Named() = default;
    int id = 7;
};

// With two bases, the Named part need not share the address of the Object part, yet references
// made through either must compare equal.
struct Thing : Object, Named {};

TEST(Ref, ReadsAsNullOnceDestroyedEvenWhenItsSlotIsReused) {
    Thing thing;
    const Ref<Thing> ref = &thing;
    const Ref<Named> byInterface = static_cast<Named*>(&thing);
    EXPECT_EQ(byInterface->id, 7);
    EXPECT_TRUE(byInterface == ref);

    thing.MarkDestroyed();
    // Registered after the first object ended, so it may take over its slot; old references must
    // not come alive again.
    Thing successor;
    EXPECT_TRUE(Ref(&successor));
    EXPECT_FALSE(ref || byInterface || Ref(&thing));
    EXPECT_THROW(static_cast<void>(ref->id), NullReferenceException);
}

TEST(Shared, FollowingNullOrAnExpiredLinkThrows) {
    auto record = MakeShared<Named>();
    const Weak<Named> link = record;
    EXPECT_EQ(link->id, 7);
    record.Reset();
    EXPECT_THROW(static_cast<void>(record->id), NullReferenceException);
    EXPECT_THROW(static_cast<void>(link->id), NullReferenceException);
}

TEST(Hold, ReleasesOnceAndNotAfterItsOwner) {
    int releases = 0;
    Object owner;
    {
        Hold first(&owner, [&] { ++releases; });
        Hold moved = std::move(first);
        // Assigning releases the old hold first, adding 1. The new one outlives its owner, so its
        // 10 is not added.
        moved = Hold(&owner, [&] { releases += 10; });
        owner.MarkDestroyed();
    }
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace Brantel::Testing
