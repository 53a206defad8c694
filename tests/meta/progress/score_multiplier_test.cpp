/*
 * Checks how the total score multiplier is built from the mission set, permanent upgrades and
 * event bonuses, and how a gain is announced. The tests work on one shared manager: they feed it
 * through the profile or with event entries, recompute, then read the parts and their sum. The
 * order matters: the switch that disables bonuses, for one, shows in the sum only after a
 * recomputation, while selecting a character triggers one by itself. The remaining tests follow a
 * waiting gain until it is taken and the callback that ends an announced increase.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/top_bar.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

namespace {

// The sums below count on the state that the first test pins down: a mission set multiplier of 1
// and no bonus.
class ScoreMultiplierTest : public Testing::EconomyFixture {
protected:
    static ScoreMultiplierManager& Multiplier() { return AppManagers::ScoreMultiplier(); }
    static std::string SelectedCharacter() { return AppManagers::Characters().SelectedCharacter().Character; }

    static void AddEvent(const std::string& eventId, TemporaryMultiplierType type, std::string id, int value) {
        Multiplier().AddEventScoreMultiplier(eventId, {type, std::move(id), value});
    }
};

TEST_F(ScoreMultiplierTest, ANewPlayerHasTheFirstMissionSetAlone) {
    EXPECT_EQ(Multiplier().MissionSetMultiplier(), 1);
    EXPECT_EQ(Multiplier().BaseMultiplierSum(), 1);
    EXPECT_FALSE(Multiplier().HasAnyBonusMultiplier());
}

TEST_F(ScoreMultiplierTest, PermanentUpgradesCountTheirWholePartsAlone) {
    // Each modifier loses its fraction before the adding: 2.9 gives 2 and 1.5 gives 1, so 3.
    // Cutting the sum of 4.4 instead would give 4.
    Profile().Upgrades->SetPermanentModifier(
        {"mult_a", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 2.9f});
    Profile().Upgrades->SetPermanentModifier(
        {"mult_b", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1.5f});
    // A run adder of another subtype must stay out; counted in, it would make the base 11 rather
    // than 4.
    Profile().Upgrades->SetPermanentModifier({"coins", ModifierType::RunAdder, ModifierSubType::Coin, 7});
    Multiplier().CalculateAddedMultipliers();

    EXPECT_EQ(Multiplier().PermanentBaseMultiplier(), 1 + 3);
    EXPECT_EQ(Multiplier().BaseMultiplierSum(), 4);
    EXPECT_TRUE(Multiplier().HasAnyBonusMultiplier());
}

// Item ids match whatever their case, but event ids must match exactly.
TEST_F(ScoreMultiplierTest, EventMultipliersAddUpByItemWhateverTheCase) {
    const std::string character = SelectedCharacter();
    std::string upper = character;
    // The cast to unsigned char is needed because std::toupper is undefined for a negative char
    // value.
    for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    AddEvent("spring", TemporaryMultiplierType::Character, character, 2);
    AddEvent("summer", TemporaryMultiplierType::Character, upper, 3);
    // Same item and event as the entry above, but of type Default: if it counted for the
    // character, the total would be 55 instead of 5.
    AddEvent("summer", TemporaryMultiplierType::Default, character, 50);
    AddEvent("summer", TemporaryMultiplierType::Hoverboard, "glider", 4);

    EXPECT_EQ(Multiplier().GetCharacterTotalMultiplierValue(character), 5);
    EXPECT_EQ(Multiplier().GetCharacterEventMultiplierValue(character, "summer"), 3);
    EXPECT_EQ(Multiplier().GetCharacterEventMultiplierValue(character, "SUMMER"), 0);
    EXPECT_EQ(Multiplier().GetBoardTotalMultiplierValue("GLIDER"), 4);
    EXPECT_EQ(Multiplier().GetItemMultipliers(character, TemporaryMultiplierType::Default), nullptr);
    EXPECT_EQ(Multiplier().GetItemMultipliers(upper, TemporaryMultiplierType::Character)->size(), 2u);

    Multiplier().CalculateAddedMultipliers();
    EXPECT_EQ(Multiplier().SelectedCharacterPart(), 5);
    // 1 from the mission set plus 2 + 3 for the selected character. The glider's 4 stays out of
    // this sum.
    EXPECT_EQ(Multiplier().BaseMultiplierSum(), 6);

    Multiplier().SetDisabledMultiplier(true);
    EXPECT_EQ(Multiplier().BaseMultiplierSum(), 6) << "waits for the next recomputation";
    Multiplier().CalculateAddedMultipliers();
    EXPECT_EQ(Multiplier().SelectedCharacterPart(), 0);
    EXPECT_EQ(Multiplier().BaseMultiplierSum(), 1);

    // Lifted before the clearing, so that the final 1 comes from the emptied entries and not from
    // the disabled state.
    Multiplier().SetDisabledMultiplier(false);
    Multiplier().ClearContentMultipliers();
    Multiplier().CalculateAddedMultipliers();
    EXPECT_EQ(Multiplier().GetCharacterMultipliers(character).size(), 0u);
    EXPECT_EQ(Multiplier().BaseMultiplierSum(), 1);
}

// One gain waits at a time. A gain of the same type adds up, 1 + 1 = 2, while one of another type
// replaces both amount and type. Reading it resets the amount to 0 and the type to None.
TEST_F(ScoreMultiplierTest, TheWaitingGainAddsUpWithinOneTypeAndIsTakenOnce) {
    Multiplier().AddOrSetGainedMultiplier(1, ScoreMultiplierType::PermanentMissionSetMultiplier);
    Multiplier().AddOrSetGainedMultiplier(1, ScoreMultiplierType::PermanentMissionSetMultiplier);
    int amount = 0;
    auto type = ScoreMultiplierType::None;
    Multiplier().GetAndResetTemporaryBonus(amount, type);
    EXPECT_EQ(amount, 2);
    EXPECT_EQ(type, ScoreMultiplierType::PermanentMissionSetMultiplier);

    Multiplier().AddOrSetGainedMultiplier(1, ScoreMultiplierType::PermanentMissionSetMultiplier);
    Multiplier().AddOrSetGainedMultiplier(1, ScoreMultiplierType::BonusCrewMultiplier);
    Multiplier().GetAndResetTemporaryBonus(amount, type);
    EXPECT_EQ(amount, 1);
    EXPECT_EQ(type, ScoreMultiplierType::BonusCrewMultiplier);
    Multiplier().GetAndResetTemporaryBonus(amount, type);
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(type, ScoreMultiplierType::None);
}

TEST_F(ScoreMultiplierTest, AnIncreaseWithNobodyListeningCompletesAtOnce) {
    // The shared top bar animates gains too; the test's own listeners stand in for it.
    if (const Ref<ITopBar> bar = UIManager::Instance()->TopBar()) {
        // Listeners are removed by their owner, an Object, hence the cast from the interface. A
        // bar still listening could hold the callback back, and done would not be set at once.
        AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(dynamic_cast<const Object*>(bar.Get()));
    }
    Object owner;
    bool done = false;
    Multiplier().NotifyScoreMultiplierIncreased(ScoreMultiplierType::InRunMultiplier, 1,
                                                {&owner, [&] { done = true; }});
    EXPECT_TRUE(done);

    Listener<> pending;
    // A listener takes over the duty to finish: this one keeps a copy of the callback, and done
    // stays false until the test calls it.
    Multiplier().OnScoreMultiplierIncreased.Add(&owner, [&](ScoreMultiplierType, int increment, Listener<> callback) {
        EXPECT_EQ(increment, 2);
        pending = callback;
    });
    done = false;
    Multiplier().NotifyScoreMultiplierIncreased(ScoreMultiplierType::InRunMultiplier, 2,
                                                {&owner, [&] { done = true; }});
    EXPECT_FALSE(done) << "waits for the animation";
    pending();
    EXPECT_TRUE(done);
}

TEST_F(ScoreMultiplierTest, SelectingAnotherCharacterRecomputesItsPart) {
    const std::string first = SelectedCharacter();
    std::string other;
    // Ends on the last character whose id differs from the selected one, so the test needs at
    // least two available characters.
    for (const auto& character : AppManagers::Characters().GetAvailableCharacters()) {
        if (character->ID() != first) other = character->ID();
    }
    ASSERT_FALSE(other.empty());
    AddEvent("spring", TemporaryMultiplierType::Character, other, 3);
    int updates = 0;
    Object owner;
    Multiplier().OnScoreMultiplierUpdated.Add(&owner, [&] { ++updates; });

    // No explicit recomputation follows: the selection itself has to refresh the part and raise
    // the update.
    AppManagers::Characters().SelectCharacter(CharacterOutfitIdentifier(other));
    EXPECT_EQ(Multiplier().SelectedCharacterPart(), 3);
    EXPECT_GE(updates, 1);
    AppManagers::Characters().SelectCharacter(CharacterOutfitIdentifier(first));
    EXPECT_EQ(Multiplier().SelectedCharacterPart(), 0);
}

}  // namespace

}  // namespace Brantel::Vovezur
