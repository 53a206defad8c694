/*
 * Checks how a skin's text id becomes an identifier and how the places a skin can come from are
 * tracked against it. Parsing is pinned first, since the source maps, the record comparer and the
 * crew bonuses all look skins up by its results. The source tests then drive a map through adding,
 * asking, clearing and cleaning, and a single state through its priority and its all-or-nothing
 * check. The last two tests cover character data built from a bare list of outfits and crew
 * bonuses read from JSON.
 */
#include "json/json_api.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/inventory/sources/item_source_map.h"

namespace Brantel::Vovezur {

namespace {

using enum ItemSource;

TEST(ItemIdentifiers, SplitAtTheFirstDotAndTreatAnEmptySkinAsTheDefault) {
    // Only the first dot splits, so "orlo.a.b" gives "orlo" and "a.b". A missing dot yields
    // "default", while a trailing dot yields an empty outfit.
    for (const auto& [text, outfit] :
         {std::pair{"orlo", "default"}, {"orlo.gala", "gala"}, {"orlo.a.b", "a.b"}, {"orlo.", ""}}) {
        EXPECT_EQ(CharacterOutfitIdentifier::FromID(text).Character, "orlo");
        EXPECT_EQ(CharacterOutfitIdentifier::FromID(text).Outfit, outfit);
    }
    EXPECT_EQ(CharacterOutfitIdentifier("orlo"), CharacterOutfitIdentifier::FromID("orlo"));
    // Equal identifiers need not write the same text, so comparing ToString results is not a
    // substitute for ==.
    EXPECT_NE(CharacterOutfitIdentifier("orlo").ToString(), CharacterOutfitIdentifier::FromID("orlo").ToString());
    EXPECT_NE(BoardUpgradeIdentifier::FromID("kite.deluxe"), BoardUpgradeIdentifier::FromID("kite.Deluxe"));
    // This identifier type does not fill in a default: "kite" parses to an empty skin id, which
    // does not count as the default skin.
    EXPECT_FALSE(ItemSkinIdentifier::FromId("kite").IsDefaultSkin());
}

TEST(ItemSources, ASkinKeepsItsFirstRelatedTextAndLosesOneSourceAtATime) {
    const auto orlo = CharacterOutfitIdentifier::FromID("orlo");
    CharacterItemSourceMap sources;
    sources.Add(orlo, Purchase | Bundle, "");
    // Purchase and Bundle alone leave the skin without a source, even when asked for Any.
    EXPECT_FALSE(sources.HasSource(orlo, Any));

    sources.Add(orlo, Calendar, "spring");
    // A repeated source for the same skin neither adds a second record nor replaces the text, so
    // "spring" stays.
    sources.Add(orlo, Calendar, "summer");
    sources.Add(orlo, Owned, "");
    ASSERT_EQ(sources.Get(Calendar).size(), 1u);
    EXPECT_EQ(sources.Get(Calendar).front().RelatedData, "spring");

    sources.Clear(Calendar);
    EXPECT_FALSE(sources.HasSource(orlo, Calendar));
    // One shared flag is enough for HasSource: Calendar is gone, but Owned still satisfies the
    // mask.
    EXPECT_TRUE(sources.HasSource(orlo, Calendar | Owned));
    sources.Clean();
    EXPECT_FALSE(sources.HasSource(orlo, Any));
    EXPECT_TRUE(sources.Get(Owned).empty());

    // A mask gives a skin every flag but records it only under the mask; clearing one source still takes its flag.
    const auto zeva = CharacterOutfitIdentifier::FromID("zeva");
    sources.Add(zeva, Any, "");
    sources.Clear(Owned);
    EXPECT_FALSE(sources.HasSource(zeva, Owned));
    EXPECT_TRUE(sources.HasSource(zeva, Calendar));
}

TEST(ItemSources, ThePlayerIsToldOfTheMostImportantOne) {
    // Owned and Challenge each outrank Purchase, and SeasonHunt outranks Tokens. Default with
    // Bundle has nothing to show and gives None.
    for (const auto& [sources, shown] : {std::pair{Purchase | Owned, Owned},
                                         {Purchase | Challenge, Challenge},
                                         {Tokens | SeasonHunt, SeasonHunt},
                                         {Default | Bundle, None}}) {
        SourceState state;
        state.AddSource(sources);
        EXPECT_EQ(state.GetPrioritizedSource(), shown);
    }
}

TEST(ItemSources, RecordsMatchIgnoringCaseAndTheRelatedTextButNeverAMissingOne) {
    using Record = IdentifierRelatedData<BoardUpgradeIdentifier>;
    const Record kite(BoardUpgradeIdentifier::FromID("kite.deluxe"), "spring");
    const Record shouted(BoardUpgradeIdentifier::FromID("KITE.Deluxe"), "summer");
    const Record other(BoardUpgradeIdentifier::FromID("kite.plain"), "spring");
    using Comparer = ItemSkinIdentifierComparer<BoardUpgradeIdentifier>;
    EXPECT_TRUE(Comparer::Equals(&kite, &shouted));
    EXPECT_FALSE(Comparer::Equals(&kite, &other));
    EXPECT_FALSE(Comparer::Equals(&kite, nullptr));
    // Two null records do not match either, so a null never equals anything here.
    EXPECT_FALSE(Comparer::Equals(nullptr, nullptr));
    // The hash is of the exact texts, made once.
    EXPECT_EQ(Comparer::GetHashCode(kite), Record(kite.Identifier, "").GetHashCode());
    EXPECT_NE(kite.GetHashCode(), shouted.GetHashCode());
}

TEST(ItemSources, ASkinNamedByTextIsItsParsedIdentifier) {
    BoardItemSourceMap boards;
    boards.Add("kite", Calendar, "spring");
    EXPECT_TRUE(boards.HasSource("kite.default", Calendar));
    EXPECT_TRUE(boards.HasSource(BoardUpgradeIdentifier::FromID("kite"), Any));
    // The map tells a bare constructed identifier from a parsed one: the entry lies under what
    // FromID makes of "kite", and the constructor's result does not find it.
    EXPECT_FALSE(boards.HasSource(BoardUpgradeIdentifier("kite"), Any));
    boards.Remove("kite.default", Calendar);
    EXPECT_FALSE(boards.HasSource("kite", Calendar));
    EXPECT_TRUE(boards.Get(Calendar).empty());
}

TEST(ItemSources, AStateReturnsTheFlagsAskedForOnlyWhenItHasThemAll) {
    SourceState state;
    state.AddSource(Purchase | Owned);
    // Starts as a flag that is not asked for, so that the None after the failed check must have
    // been written by the call.
    ItemSource output = Challenge;
    EXPECT_TRUE(state.CheckSourceAndReturn(Purchase | Owned, output));
    EXPECT_EQ(output, Purchase | Owned);
    // Purchase is held but Calendar is not, and a partial match returns nothing rather than the
    // part that is there.
    EXPECT_FALSE(state.CheckSourceAndReturn(Purchase | Calendar, output));
    EXPECT_EQ(output, None);
}

TEST(ItemIdentifiers, APlainBoardHasNoUpgradesAndParsingTheSameTextGivesTheSameSkin) {
    EXPECT_TRUE(BoardUpgradeIdentifier::FromID("kite").Upgrades().empty());
    EXPECT_EQ(BoardUpgradeIdentifier::FromID("kite.deluxe").Upgrades(), std::vector<std::string>{"deluxe"});
    // The second pass parses the same texts again, so a result that changed on repetition would
    // show.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ItemSkinIdentifier::FromId("kite.a.b").SkinId(), "a.b");
        EXPECT_EQ(ItemSkinIdentifier::FromId("kite").SkinId(), "");
        EXPECT_EQ(CharacterOutfitIdentifier::FromID(".gala").Character, "");
    }
}

TEST(CharacterData, AMadeUpCharacterStartsWithOneMoreDefaultOutfitThanItLacked) {
    const auto outfitsOf = [](const CharacterData& character) {
        std::vector<std::string> ids;
        for (const Shared<OutfitData>& outfit : character.Outfits) {
            ids.push_back(outfit->ID);
        }
        return ids;
    };
    std::vector<std::string> given{"a", "default", "b"};
    const Shared<CharacterData> orlo = CharacterData::CreateCharacterDataFromID("orlo", given, 3);
    EXPECT_EQ(outfitsOf(*orlo), (std::vector<std::string>{"default", "a", "b"}));
    // The caller's list is reordered as well: it goes in as a, default, b and comes out as
    // default, a, b.
    EXPECT_EQ(given, outfitsOf(*orlo));
    EXPECT_EQ(orlo->Outfits[1]->UnlockProduct, "orlo_a");
    // The default outfit's product is the bare character id, while the others join character and
    // outfit with an underscore. ReferenceId joins them with a dot.
    EXPECT_EQ(orlo->Outfits[0]->UnlockProduct, "orlo");
    EXPECT_EQ(orlo->Outfits[2]->ReferenceId, "orlo.b");
    // Defaults already in the list are neither merged nor added to: two go in and two come out.
    const Shared<CharacterData> twice = CharacterData::CreateCharacterDataFromID("quill", {"default", "default"}, 1);
    EXPECT_EQ(outfitsOf(*twice), (std::vector<std::string>{"default", "default"}));
}

TEST(CrewBonus, ABareIdIsTheDefaultSkin) {
    const auto crew = JsonApi::Deserialize<Shared<CrewBonusData>>(R"({
        "characterCrew": [{"crewId": "orlo.gala", "bonus": 4}, {"crewId": "orlo.default", "bonus": 2}],
        "boardCrew": [{"crewId": "kite", "bonus": 1}]})");
    // The gala entry comes first in the list but is passed over: "orlo" means "orlo.default",
    // whose bonus is 2.
    EXPECT_EQ(crew->BonusEntryForCharacter("orlo")->Bonus, 2);
    EXPECT_EQ(crew->BonusEntryForBoard("kite.default")->Bonus, 1);
    EXPECT_FALSE(crew->BonusEntryForBoard("kite.deluxe"));
    // The total runs over characters and boards together: 4 + 2 + 1.
    EXPECT_EQ(crew->CrewBonusTotal(), 7);
}

}  // namespace

}  // namespace Brantel::Vovezur
