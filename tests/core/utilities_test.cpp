/*
 * Tests the general helpers for text, numbers, lists, named assets, enums, toggles and typed ids.
 * Each test stands alone and concentrates on the edges: windows outside the text, numbers without
 * a positive counterpart, null entries in a collection. Only the singleton test at the end needs a
 * scene, since a component's destruction shows there only after a frame has run.
 */
#include "core/collections/double_linked_list.h"
#include "core/components/component_utilities.h"
#include "core/data_assets/data_asset_with_name.h"
#include "core/data_assets/engine_collection.h"
#include "core/events/event_id.h"
#include "core/text/string_builder_extensions.h"
#include "core/text/string_utility.h"
#include "core/time/simple_time_data.h"
#include "core/types/enum_extensions.h"
#include "core/variables/numeric_toggle.h"
#include "core/variables/string_enum_id.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

TEST(TextCutting, NeverLeavesTheTextOrSplitsACharacter) {
    using namespace StringUtility;
    // The window covers -2 to 2 and is clipped to the text, so only two characters remain of the
    // four. The next case would overflow if start and length were simply added as int.
    EXPECT_EQ(SafeSubString("abcdef", -2, 4), "ab");
    EXPECT_EQ(SafeSubString("abcdef", 4, INT_MAX), "ef");
    EXPECT_EQ(SafeSubString("abcdef", 6, 1), "");
    // Positions count UTF-16 units: the engine takes 1 and 2, and b stands at 3. An end inside the
    // pair moves behind it, and a start inside the pair moves behind it as well.
    EXPECT_EQ(SafeSubString("a🚂b", 0, 2), "a🚂");
    EXPECT_EQ(SafeSubString("a🚂b", 2, 2), "b");
    EXPECT_EQ(SafeSubString("a🚂bc", 2, 2), "b");  // Starting inside the pair shortens the window.
    EXPECT_EQ(SafeSubString("a🚂bc", 2, 1), "");
    // A negative end counts back from the end of the text. Unlike SafeSubString, Slice throws when
    // it is given an end outside the text.
    EXPECT_EQ(Slice("abcdef", 1, -1), "bcde");
    EXPECT_THROW(Slice("abc", 2, 9), ArgumentOutOfRangeException);
    // A carriage return with a line feed is one break, while each lone carriage return is a break
    // of its own, hence the empty line.
    EXPECT_THAT(SplitStringOnNewlines("a\r\nb\r\rc"), testing::ElementsAre("a", "b", "", "c"));
    EXPECT_EQ(StringExtensions::ToPascalCase("école"), "École");
}

TEST(NumberText, PadsAfterTheSignAndCarriesWhenRounding) {
    const auto text = [](auto... arguments) {
        std::string buffer;
        // The lambda's plain return type drops a reference, so the text leaves as a copy and not
        // as a reference to the local buffer.
        return StringBuilderExtensions::Concat(buffer, arguments...);
    };
    // The width counts digits and not the sign.
    EXPECT_EQ(text(-5, 3), "-005");
    EXPECT_EQ(text(255u, 0, '0', 16), "FF");
    // Negating this value overflows int64_t, so the digits cannot be made by simply flipping the
    // sign first.
    EXPECT_EQ(text(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(text(1.05f, 2), "1.05");
    // Rounding carries into the whole part. Below, the sign survives a whole part of zero, and a
    // half is rounded away from zero.
    EXPECT_EQ(text(1.999f, 2), "2.00");
    EXPECT_EQ(text(-0.5f, 1), "-0.5");
    EXPECT_EQ(text(-2.5f, 0), "-3");
}

TEST(LinkedLists, RefuseLinkedElementsAndAppendToTheFront) {
    struct Node : ILink<Node> {};
    Node a, b, c;
    DoubleLinkedList<Node> list, other;
    other.AddLast(&a);
    other.AddLast(&b);
    list.AddLast(&c);
    // The links live inside the element, so it can be in one list at a time. Being in another list
    // or already in this one is refused alike.
    EXPECT_THROW(list.AddLast(&a), InvalidOperationException);
    EXPECT_THROW(list.AddLast(&c), InvalidOperationException);
    // Despite its name, this puts the other list's elements in front: the order becomes a, b, c.
    list.Append(other);

    DoubleLinkedListEnumerator<Node>& walk = list.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), &a);
    ASSERT_TRUE(walk.MoveNext());
    // The list has one enumerator and hands out the same object each time, set back to the start.
    // Asking for it inside a running walk therefore restarts that walk, as the next step shows by
    // returning to a.
    EXPECT_EQ(&list.GetEnumerator(), &walk);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), &a);
    EXPECT_TRUE(walk.MoveNext() && walk.MoveNext());
    EXPECT_EQ(walk.Current(), &c);
    EXPECT_FALSE(walk.MoveNext());

    for (Node* expected : {&a, &b, &c}) {
        EXPECT_EQ(list.RemoveFirst(), expected);
    }
    EXPECT_THROW(list.RemoveLast(), InvalidOperationException);
}

TEST(AssetCollections, FindTheFirstOfANameInAnyCaseOrTheDefault) {
    struct Moves : EngineCollection<Asset> {
        Moves() {
            for (const char* name : {"Jump", "JUMP", "Roll"}) {
                _loadedAssets.emplace_back(MakeShared<Asset>())->SetName(name);
            }
            // Must come before the null entry is added, as it takes the last element.
            DefaultAsset = _loadedAssets.back();
            _loadedAssets.emplace_back();
        }
    } moves;
    EXPECT_EQ(moves.GetAsset("jump")->Name(), "Jump");
    Shared<Asset> found;
    // A failed lookup still fills the result, with the default. The search also has to pass over
    // the null entry on its way.
    EXPECT_FALSE(moves.TryGetAsset("fly", found));
    EXPECT_EQ(found, moves.DefaultAsset);
    // An entry that matches counts as found even if it is null, so true does not promise an asset.
    EXPECT_TRUE(moves.TryGetAsset("", found));
    EXPECT_FALSE(found);
}

TEST(NamedAssets, CountCaseAsEqualityButNotAsTheComparer) {
    const auto coin = MakeShared<KeyDataAsset>(), lowerCoin = MakeShared<KeyDataAsset>();
    coin->SetName("Coin");
    lowerCoin->SetName("coin");
    EXPECT_FALSE(*coin == *lowerCoin);
    EXPECT_FALSE(coin->Equals(lowerCoin.Get()));
    EXPECT_FALSE(coin->Equals(MakeShared<Asset>().Get()));

    using Comparer = DataAssetWithNameComparer<KeyDataAsset>;
    EXPECT_TRUE(Comparer::Equal(coin, lowerCoin));
    // Names that the comparer calls equal must hash alike, or a hashed container would miss one by
    // the other.
    EXPECT_EQ(Comparer::Hash(coin), Comparer::Hash(lowerCoin));
}

TEST(FlagEnums, CombineAndParseOnlyDeclaredValues) {
    using namespace EnumExtensions;
    using enum SimpleTimeFormat;
    EXPECT_EQ(RemoveEnumFlag(AddEnumFlag(DaysHours, Minutes), Days), HoursMinutes);
    // The declared combination is listed as well as the single flags it is made of.
    EXPECT_THAT(ListEnumFlags(DaysHours), testing::ElementsAre(Days, Hours, DaysHours));
    // 6 is the value of HoursMinutes. One sign and spaces around the number are accepted, two
    // signs are not. 5 has no declared value, so the fallback comes back.
    EXPECT_EQ(Parse("6", None), HoursMinutes);
    EXPECT_EQ(Parse(" +6 ", None), HoursMinutes);
    EXPECT_EQ(Parse("+-6", None), None);
    EXPECT_EQ(Parse("5", Seconds), Seconds);

    EXPECT_TRUE(EnumUtility::GetFlagsAttribute<SimpleTimeFormat>());
    EXPECT_FALSE(EnumUtility::GetFlagsAttribute<EventId>());
    try {
        EnumUtility::Parse("Pickups_Coin", EventId::Pickups_Key);
        ADD_FAILURE() << "an enum without the flags mark was parsed";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Instance of type EventId must have attribute of type FlagsAttribute.");
    }
}

TEST(NumericToggles, RememberHowTheyBegan) {
    NumericIntToggle toggle(4, true, "tuned");
    toggle.SetValue(5);
    toggle.IsEnabled = false;
    toggle.Reset();
    EXPECT_EQ(toggle.Value(), 4);
    EXPECT_TRUE(toggle.IsEnabled);

    NumericIntToggle unset;
    unset.SetValue(5);
    // The message is shown only while the value equals its initial -1: 5 hides it, and going back
    // to -1 shows it again.
    EXPECT_FALSE(unset.ShowInspectorMessage);
    unset.SetValue(-1);
    EXPECT_TRUE(unset.ShowInspectorMessage);
    unset.SetValue(2);
    unset.InspectorMessage = "moved";
    unset.SoftReset();
    EXPECT_EQ(unset.Value(), -1);
    EXPECT_EQ(unset.InspectorMessage, "(Default)");
}

template <class A, class B>
concept ComparesWith = requires(const A& a, const B& b) { a == b; };

struct ShelfId : StringEnumId {
    using StringEnumId::StringEnumId;
};
struct CrateId : StringEnumId {
    using StringEnumId::StringEnumId;
};

TEST(StringEnumIds, MatchAcrossKindsWithoutRegardToCaseButNeverAPlainText) {
    const ShelfId shelf("Top");
    const CrateId crate("tOP");
    EXPECT_EQ(static_cast<const StringEnumId&>(shelf), crate);
    EXPECT_EQ(shelf.GetHashCode(), crate.GetHashCode());
    static_assert(!ComparesWith<StringEnumId, std::string>);
    static_assert(!ComparesWith<ShelfId, const char*>);
    static_assert(ComparesWith<ShelfId, CrateId>);
}

class SceneSingletons : public SceneFixture {};

TEST_F(SceneSingletons, TheFirstStaysUntilItIsDestroyed) {
    const auto first = Spawn<SingletonInScenes>();
    const auto second = Spawn<SingletonInScenes>();
    RunFrames();
    // The reference turns false once its component has been destroyed, which takes effect during
    // the frame.
    EXPECT_FALSE(second);
    first->GetObject().Destroy();
    RunFrames();
    const auto third = Spawn<SingletonInScenes>();
    RunFrames();
    EXPECT_TRUE(third);
}

}  // namespace
}  // namespace Brantel::Testing
