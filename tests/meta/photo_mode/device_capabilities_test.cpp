/*
 * Builds capability records by hand and checks which model names they let through. Feature puts
 * one set of rules on the Android side of a record, the test hangs that record on
 * DeviceCapabilities, and a Can call with a model name gives the verdict. The first test covers
 * the lists alone, the second covers absent records, and the third covers how the gallery's answer
 * draws on two records at once.
 */
#include "backend/gamedata/device_capabilities.h"

#include <gtest/gtest.h>

#include "core/requirements/requirements_collection.h"

namespace Brantel::Vovezur {
namespace {

// Stands for a requirement that is never met, so a refusal can be provoked without touching the
// lists.
struct FailingRequirement final : AbstractRequirementInstance {
    bool Validate() const override { return false; }
};

Shared<DeviceCapabilityFeature> Feature(DeviceCapabilityOs os) {
    auto feature = MakeShared<DeviceCapabilityFeature>();
    feature->Android = MakeShared<DeviceCapabilityOs>(std::move(os));
    return feature;
}

TEST(DeviceCapabilitiesTest, TheListsDecideInTheirOrder) {
    struct Case {
        const char* name;
        DeviceCapabilityOs os;
        const char* model;
        bool allowed;
    };
    // Each row pairs one set of lists with one model. "SM-" as a start lets "Galaxy SM-A105"
    // through because the match must begin at the first character, while the same text as a
    // contained entry refuses it.
    const Case cases[] = {
        {"empty lists allow every device", {}, "Pixel 7", true},
        {"an exact entry refuses", {.Blacklist = {"Pixel 7"}}, "Pixel 7", false},
        {"a whitelisted model wins over the blacklist",
         {.Whitelist = {"Pixel 7"}, .Blacklist = {"Pixel 7"}},
         "Pixel 7",
         true},
        {"a start refuses a model that begins with it", {.BlacklistStartsWith = {"SM-"}}, "SM-A105", false},
        {"a start does not refuse it in the middle", {.BlacklistStartsWith = {"SM-"}}, "Galaxy SM-A105", true},
        {"a contained entry refuses it anywhere", {.BlacklistContains = {"SM-"}}, "Galaxy SM-A105", false},
        {"an end refuses", {.BlacklistEndsWith = {"Lite"}}, "Mate 20 Lite", false},
        {"case counts", {.Blacklist = {"pixel 7"}}, "Pixel 7", true},
    };
    for (const Case& test : cases) {
        DeviceCapabilities capabilities;
        capabilities.Ar = Feature(test.os);
        EXPECT_EQ(capabilities.CanAR(test.model), test.allowed) << test.name;
    }
}

TEST(DeviceCapabilitiesTest, AFeatureWithoutRulesIsAllowed) {
    DeviceCapabilities capabilities;
    EXPECT_TRUE(capabilities.CanShare("any"));
    // The record now exists but its Android rules are still null, which must allow just as the
    // missing Share record did above.
    capabilities.Record = MakeShared<DeviceCapabilityFeature>();
    EXPECT_TRUE(capabilities.CanRecord("any"));
    EXPECT_FALSE(capabilities.Blacklisted(DeviceCapabilityFeatureType::Record, "any"));
    EXPECT_EQ(capabilities.GetCapabilityFeatureFromType(static_cast<DeviceCapabilityFeatureType>(7)), nullptr);
}

// The gallery asks its own record's requirements, and then the AR record's device lists; its own lists are not read.
TEST(DeviceCapabilitiesTest, TheGalleryTakesItsRequirementsAndTheListsOfAR) {
    DeviceCapabilities capabilities;
    // No gallery record exists yet, so these lists alone decide: "Phone X" is only blacklisted and
    // is refused, while "Phone W" is on both lists and passes.
    capabilities.Ar = Feature({.Whitelist = {"Phone W"}, .Blacklist = {"Phone X", "Phone W"}});
    EXPECT_FALSE(capabilities.CanGallery("Phone X"));
    EXPECT_TRUE(capabilities.CanGallery("Phone W"));
    capabilities.Gallery = Feature({.Blacklist = {"Phone Y"}});
    EXPECT_TRUE(capabilities.CanGallery("Phone Y"));

    // Requirements that fail refuse the gallery however the lists read; AR's own requirements play no part.
    auto failing = MakeShared<RequirementsCollection>();
    failing->RequirementsInstances = std::vector<Shared<AbstractRequirementInstance>>{MakeShared<FailingRequirement>()};
    capabilities.Gallery->Android->Requirements = failing;
    EXPECT_FALSE(capabilities.CanGallery("Phone W"));
    // The same failing collection moves from the gallery to AR. Clearing the gallery's first is
    // what lets the last two checks differ for one whitelisted model.
    capabilities.Gallery->Android->Requirements = nullptr;
    capabilities.Ar->Android->Requirements = failing;
    EXPECT_FALSE(capabilities.CanAR("Phone W"));
    EXPECT_TRUE(capabilities.CanGallery("Phone W"));
}

}  // namespace
}  // namespace Brantel::Vovezur
