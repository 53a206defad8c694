#include "json/json_api.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/inventory/sources/item_source_map.h"

namespace Brantel::Vovezur {

namespace {

using enum ItemSource;

TEST(ItemIdentifiers, SplitAtTheFirstDotAndTreatAnEmptySkinAsTheDefault) {
    for (const auto& [text, outfit] :
         {std::pair{"orlo", "default"}, {"orlo.gala", "gala"}, {"orlo.a.b", "a.b"}, {"orlo.", ""}}) {
        EXPECT_EQ(CharacterOutfitIdentifier::FromID(text).Character, "orlo");
        EXPECT_EQ(CharacterOutfitIdentifier::FromID(text).Outfit, outfit);
    }
    EXPECT_EQ(CharacterOutfitIdentifier("orlo"), CharacterOutfitIdentifier::FromID("orlo"));
    EXPECT_NE(CharacterOutfitIdentifier("orlo").ToString(), CharacterOutfitIdentifier::FromID("orlo").ToString());
    EXPECT_NE(BoardUpgradeIdentifier::FromID("kite.deluxe"), BoardUpgradeIdentifier::FromID("kite.Deluxe"));
    EXPECT_FALSE(ItemSkinIdentifier::FromId("kite").IsDefaultSkin());
}

TEST(ItemSources, ASkinKeepsItsFirstRelatedTextAndLosesOneSourceAtATime) {
    const auto orlo = CharacterOutfitIdentifier::FromID("orlo");
    CharacterItemSourceMap sources;
    sources.Add(orlo, Purchase | Bundle, "");
    EXPECT_FALSE(sources.HasSource(orlo, Any));

    sources.Add(orlo, Calendar, "spring");
    sources.Add(orlo, Calendar, "summer");
    sources.Add(orlo, Owned, "");
    ASSERT_EQ(sources.Get(Calendar).size(), 1u);
    EXPECT_EQ(sources.Get(Calendar).front().RelatedData, "spring");

    sources.Clear(Calendar);
    EXPECT_FALSE(sources.HasSource(orlo, Calendar));
    EXPECT_TRUE(sources.HasSource(orlo, Calendar | Owned));
    sources.Clean();
    EXPECT_FALSE(sources.HasSource(orlo, Any));
    EXPECT_TRUE(sources.Get(Owned).empty());
}

TEST(ItemSources, ThePlayerIsToldOfTheMostImportantOne) {
    for (const auto& [sources, shown] : {std::pair{Purchase | Owned, Owned},
                                         {Purchase | Challenge, Challenge},
                                         {Tokens | SeasonHunt, SeasonHunt},
                                         {Default | Bundle, None}}) {
        SourceState state;
        state.AddSource(sources);
        EXPECT_EQ(state.GetPrioritizedSource(), shown);
    }
}

TEST(CrewBonus, ABareIdIsTheDefaultSkin) {
    const auto crew = JsonApi::Deserialize<Shared<CrewBonusData>>(R"({
        "characterCrew": [{"crewId": "orlo.gala", "bonus": 4}, {"crewId": "orlo.default", "bonus": 2}],
        "boardCrew": [{"crewId": "kite", "bonus": 1}]})");
    EXPECT_EQ(crew->BonusEntryForCharacter("orlo")->Bonus, 2);
    EXPECT_EQ(crew->BonusEntryForBoard("kite.default")->Bonus, 1);
    EXPECT_FALSE(crew->BonusEntryForBoard("kite.deluxe"));
    EXPECT_EQ(crew->CrewBonusTotal(), 7);
}

}  // namespace

}  // namespace Brantel::Vovezur
