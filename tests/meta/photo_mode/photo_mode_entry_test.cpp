/*
 * Checks when the photo mode button appears on the main menu and when its tooltip goes up beside
 * it. The fixture builds a details screen from JSON; the tests set the score multiplier, the
 * feature toggle and the player's history, have the button refresh, and look at the world a few
 * frames later. The toggle has to be set before the button is spawned, because it is read as the
 * button wakes, while the multiplier and the history still count when they change after that.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "backend/gamedata/general_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/photo_mode/photo_mode_entry.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/base/clock.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/menu/main_menu_slice.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kTooltipText = "Just arrived: pose your courier for a photo!";

/// The entry button as the courier's details carry it, on the main menu, with the bubble's place beside it.
class PhotoModeEntryTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SpawnButton();
    }

    /// A new details screen with the button, which reads the feature toggle as it wakes.
    void SpawnButton() {
        // The former screen goes first, since SetUp has already made one and some tests spawn
        // again. Tooltips() searches the whole world, so a bubble left by an old button would be
        // counted with the new one's.
        if (details) details->Destroy();
        const Ref<MainMenuSlice> menu = World::FindFirst<MainMenuSlice>();
        ASSERT_TRUE(menu);
        // The root for the bubble is a sibling of the button, not a child, so switching the button
        // off does not by itself switch off what sits under that root.
        details = SpawnJson(R"({ "name": "details", "children": {
            "tooltipRoot": { "floating": true },
            "photoModeButton": { "extends": "kit/round_button", "size": 110,
              "components": { "PhotoModeEntryButton": { "button": ".:SimpleButton", "availableContainer": "posable",
                                                        "tooltipAnchor": ".", "tooltipContainer": "tooltipRoot" } },
              "children": { "posable": {} } } } })",
                            &menu->GetObject());
        button = details->GetComponentInChildren<PhotoModeEntryButton>(Inactive::Include);
        ASSERT_TRUE(button);
    }

    // Brings the permanent multiplier to a whole number: for 3 the modifier is 2.0, and 1 + 2
    // makes 3. The result is checked at once, so a wrong start shows here and not as a puzzling
    // tooltip result.
    static void SetMultiplier(int multiplier) {
        // The base multiplier is 1 and each permanent upgrade adds its whole part.
        Profile().Upgrades->SetPermanentModifier({"photo_test_multiplier", ModifierType::RunAdder,
                                                  ModifierSubType::ScoreMultiplier,
                                                  static_cast<float>(multiplier - 1)});
        AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
        ASSERT_EQ(AppManagers::ScoreMultiplier().PermanentBaseMultiplier(), multiplier);
    }

    static void SetFeature(bool on) {
        FeatureToggleEntry entry;
        entry.Enabled = on;
        GameData().General->FeatureToggles.Set("ar", entry);
    }

    // The info is handed over as a callback that reads the selected character when it is called.
    // The frames that follow give the bubble time to come up or go away before a test looks.
    void ShowSelection() {
        button->UpdateVisuals([] {
            return PlayerVisualInfo::FromCharacterAndBoard(AppManagers::Characters().SelectedCharacter(),
                                                           BoardUpgradeIdentifier(""), {});
        });
        RunFrames(3);
    }

    /// The texts of the tooltips that are up, but for the menu's own hints, such as the one beside the settings.
    static std::vector<std::string> Tooltips() {
        std::vector<std::string> texts;
        for (const Ref<TooltipView>& view : World::FindAll<TooltipView>()) {
            if (!view->GetObject().IsActiveInHierarchy() || view->ContextName() == "slice_MainMenu") continue;
            const Ref<TextLabel> label = view->GetComponentInChildren<TextLabel>();
            texts.push_back(label ? label->Text() : "");
        }
        return texts;
    }

    Ref<SceneObject> details;
    Ref<PhotoModeEntryButton> button;
};

// One player: the state to set up, then what must be seen. The history is a plain function
// pointer, so its lambdas cannot capture and reach the profile through AppManagers. The name ends
// up in the test's name, so it has to be unique and free of spaces.
struct TooltipCase {
    const char* name;
    int multiplier;
    bool featureOn;
    void (*history)();
    bool buttonShown;
    bool tooltip;
};

class PhotoModeEntryTooltipTest : public PhotoModeEntryTest, public testing::WithParamInterface<TooltipCase> {};

TEST_P(PhotoModeEntryTooltipTest, IsOfferedOnlyToAPlayerFarEnoughAlongWhoHasNotBeenToPhotoMode) {
    const TooltipCase& test = GetParam();
    SetMultiplier(test.multiplier);
    SetFeature(test.featureOn);
    SpawnButton();
    // The history is written after the button has woken and still has to count, so the button may
    // not settle the tooltip question as it wakes.
    test.history();
    ShowSelection();
    EXPECT_EQ(button->GetObject().IsActiveSelf(), test.buttonShown);
    EXPECT_EQ(button->IsTooltipShown(), test.tooltip);
    EXPECT_EQ(Tooltips(), test.tooltip ? std::vector<std::string>{kTooltipText} : std::vector<std::string>{});
}

// Multiplier3 is the row with a tooltip, and each other row differs from it in one thing. The rows
// for 2 and 3 pin the threshold; the seen key and the completed tutorial each suffice to hold the
// bubble back, while the button stays.
INSTANTIATE_TEST_SUITE_P(
    Players, PhotoModeEntryTooltipTest,
    testing::Values(
        TooltipCase{"Multiplier2", 2, true, [] {}, true, false}, TooltipCase{"Multiplier3", 3, true, [] {}, true, true},
        TooltipCase{"FirstTimeKeySeen", 3, true,
                    [] { AppManagers::Profiles().Current()->UISeen->AddFTUEPopup(PhotoModeSystem::PhotomodeFTUEKey); },
                    true, false},
        TooltipCase{"TutorialCompleted", 3, true,
                    [] {
                        AppManagers::Profiles().Current()->Tutorial->MarkCompletedTutorial(TutorialID::PhotoMode,
                                                                                           Clock::UtcNow());
                    },
                    true, false},
        TooltipCase{"FeatureOff", 3, false, [] {}, false, false}),
    [](const testing::TestParamInfo<TooltipCase>& info) { return std::string(info.param.name); });

TEST_F(PhotoModeEntryTest, TheButtonKeepsTheFeatureToggleItWokeWith) {
    SetFeature(false);
    ShowSelection();
    EXPECT_TRUE(button->GetObject().IsActiveSelf()) << "the toggle was on when the button woke";

    SpawnButton();
    SetFeature(true);
    ShowSelection();
    EXPECT_FALSE(button->GetObject().IsActiveSelf()) << "the toggle was off when this one woke";
}

TEST_F(PhotoModeEntryTest, TheTooltipShowsOnceAndGoesWithTheClickTheHiddenButtonAndTheClose) {
    SetMultiplier(3);
    ShowSelection();
    ASSERT_EQ(Tooltips(), std::vector<std::string>{kTooltipText});
    ShowSelection();
    EXPECT_EQ(Tooltips().size(), 1u) << "a tooltip already up is not shown again";

    button->CloseTooltip();
    RunFrames(3);
    EXPECT_TRUE(Tooltips().empty());
    ShowSelection();
    EXPECT_EQ(Tooltips().size(), 1u) << "after a close it can show again";

    // Null info makes the button hide itself. The multiplier still allows a tooltip, so the bubble
    // goes because of the hiding alone.
    button->UpdateVisuals([] { return Shared<PlayerVisualInfo>(); });
    RunFrames(3);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    EXPECT_TRUE(Tooltips().empty()) << "a hidden button takes its tooltip away";

    ShowSelection();
    ASSERT_EQ(Tooltips().size(), 1u);
    button->OnClickHandler();
    RunFrames(3);
    EXPECT_TRUE(Tooltips().empty());
    EXPECT_FALSE(button->IsTooltipShown());
}

}  // namespace
}  // namespace Brantel::Vovezur
