#include <functional>
#include <set>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/board_details_widget.h"
#include "meta/inventory/screens/board_grid_cell.h"
#include "meta/inventory/screens/crew_action_buttons.h"
#include "meta/inventory/screens/inventory_panels.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/inventory/screens/item_priority_sorter.h"
#include "meta/inventory/screens/item_purchase_popup.h"
#include "meta/inventory/screens/powerup_upgrade_widgets.h"
#include "meta/inventory/screens/select_crew_slice.h"
#include "meta/inventory/screens/skin_buttons.h"
#include "meta/inventory/screens/skinnable_item_grid.h"
#include "meta/photo_mode/photo_mode_entry.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "meta/rewards/screens/model_reward_display.h"
#include "meta/rewards/screens/reward_display.h"
#include "meta/rewards/screens/single_reward_display.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/purchase_event_data.h"
#include "meta/widgets/multiplier_widgets.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset_loader.h"
#include "platform/base/clock.h"
#include "platform/base/hold.h"
#include "platform/base/sort.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "presentation/character/character_graphics.h"
#include "presentation/menu/menu_character.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/color_schemas.h"
#include "ui/widgets/effects/render_image.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {
namespace {

using Ids = std::vector<std::string>;
using Notifications = std::map<std::string, std::vector<UINotificationType>>;

class CrewScreensTest : public Testing::EconomyFixture {
protected:
    static void Own(const std::string& outfit) {
        Rewards()
            .GiveAndCalculateDerivedRewardsFrom(RewardItemData::Create(RewardType::Character, outfit, 1),
                                                RewardOrigin::Mission)
            .Dismiss();
    }

    /// The characters in the order that the sorter gives for that sorting, search and set of notifications.
    static Ids Order(SortingType type, std::string search = {}, Notifications notifications = {}) {
        CharacterPrioritySorter sorter;
        sorter.SetNotificationSource([notifications](std::string_view path) {
            const auto found = notifications.find(std::string(path.substr(path.rfind('.') + 1)));
            return found == notifications.end() ? std::vector<UINotificationType>() : found->second;
        });
        sorter.SetSearchInput(std::move(search));
        const IPrioritySorter::Comparison compare = sorter.GetSorter(type);
        std::vector<Shared<AvailableCharacter>> items = AppManagers::Characters().GetAvailableCharacters();
        SafeSort(items, [&](const Shared<AvailableCharacter>& a, const Shared<AvailableCharacter>& b) {
            return compare(*a, *b);
        });
        Ids ids;
        for (const auto& item : items) {
            ids.push_back(item->ID());
        }
        return ids;
    }

    static void OwnBoard(const std::string& board) {
        Rewards()
            .GiveAndCalculateDerivedRewardsFrom(RewardItemData::Create(RewardType::Hoverboard, board, 1),
                                                RewardOrigin::Mission)
            .Dismiss();
    }

    /// Gives the player the plain kite and opens the boards' screen on it, settled. Null, after a failure, when the
    /// details show another board.
    BoardDetailsWidget* OpenDetailsOfOwnedKite() {
        OwnBoard("kite.default");
        auto& panel =
            Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView,
                              MakeShared<ItemPanelStateInfo>(std::make_shared<BoardUpgradeIdentifier>("kite")));
        auto& details = dynamic_cast<BoardDetailsWidget&>(*panel.Details());
        const bool showsKite = details.Item() && details.Item()->ID() == "kite";
        EXPECT_TRUE(showsKite) << "the details show " << (details.Item() ? details.Item()->ID() : "nothing");
        if (!showsKite) return nullptr;
        RunSeconds(1);
        return &details;
    }

    template <class T>
    T& Open(std::string_view viewId, Shared<StateInfo> stateInfo = nullptr) {
        NavigationManager::Instance().QueueNavigation(viewId, std::move(stateInfo));
        RunSeconds(1.5);
        const Ref<T> found = World::FindFirst<T>();
        EXPECT_TRUE(found) << viewId;
        return *found;
    }
};

// The crew of the tests below: Tavrin, Orlo and Zuzka owned, Zuzka chosen and Orlo a favourite; Mibbet, Pell and
// Nokomi locked. The game data ranks them Tavrin, Mibbet, Orlo, Zuzka, Pell, Nokomi.
TEST_F(CrewScreensTest, EachSortingOrdersOwnedChosenFavouriteAndLockedCouriers) {
    Own("orlo.default");
    Own("zuzka.default");
    AppManagers::Characters().SelectCharacter("zuzka", "default");
    AppManagers::Characters().ToggleFavoriteCharacter(CharacterOutfitIdentifier("orlo"));
    using enum UINotificationType;
    const struct {
        const char* name;
        SortingType type;
        std::string search;
        Notifications notifications;
        Ids order;
    } cases[] = {
        {"owned first, then the chosen, the favourite, and the ranks",
         SortingType::Default,
         "",
         {},
         {"zuzka", "orlo", "tavrin", "mibbet", "pell", "nokomi"}},
        {"favourite, then chosen, then owned",
         SortingType::Owned,
         "",
         {},
         {"orlo", "zuzka", "tavrin", "mibbet", "pell", "nokomi"}},
        {"by name", SortingType::Alphabetical, "", {}, {"mibbet", "nokomi", "orlo", "pell", "tavrin", "zuzka"}},
        {"a gift before all",
         SortingType::Default,
         "",
         {{"nokomi", {Gift}}},
         {"nokomi", "zuzka", "orlo", "tavrin", "mibbet", "pell"}},
        {"owned sorting ignores gifts",
         SortingType::Owned,
         "",
         {{"nokomi", {Gift}}},
         {"orlo", "zuzka", "tavrin", "mibbet", "pell", "nokomi"}},
        {"seasonal ones, the locked one first",
         SortingType::Default,
         "",
         {{"tavrin", {Challenge}}, {"pell", {Event}}},
         {"pell", "tavrin", "zuzka", "orlo", "mibbet", "nokomi"}},
        {"an offer after the seasonal",
         SortingType::Default,
         "",
         {{"mibbet", {LimitedTimeOffer}}, {"pell", {Calendar}}},
         {"pell", "mibbet", "zuzka", "orlo", "tavrin", "nokomi"}},
        {"a sale first hides a later gift",
         SortingType::Default,
         "",
         {{"nokomi", {Sale, Gift}}},
         {"zuzka", "orlo", "tavrin", "mibbet", "pell", "nokomi"}},
        {"a later sale hides a gift",
         SortingType::Default,
         "",
         {{"nokomi", {Gift, Sale}}},
         {"zuzka", "orlo", "tavrin", "mibbet", "pell", "nokomi"}},
        {"the search's matches first, in any case",
         SortingType::Default,
         "O",
         {},
         {"orlo", "nokomi", "zuzka", "tavrin", "mibbet", "pell"}},
        {"the search's matches first, each part by name",
         SortingType::Alphabetical,
         "o",
         {},
         {"nokomi", "orlo", "mibbet", "pell", "tavrin", "zuzka"}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(Order(entry.type, entry.search, entry.notifications), entry.order) << entry.name;
    }
}

// An item that the alphabetical order sees only by its name.
class NamedItem final : public SkinnableItem {
public:
    explicit NamedItem(std::string name) : SkinnableItem(false), _name(std::move(name)) {}
    const SkinnableItemData& ItemData() const override { throw std::logic_error("not asked"); }
    bool IsOwned() const override { return false; }
    bool IsSkinOwned(std::string_view) const override { return false; }
    bool IsFavorite() const override { return false; }
    int Priority() const override { return 0; }
    std::string LocalizedName() const override { return _name; }

private:
    int LookUpCrewMultiplier() const override { return 0; }
    std::string _name;
};

// Names are ordered by the invariant culture, not by their bytes: a capital or an accented letter keeps its place.
TEST_F(CrewScreensTest, TheAlphabeticalOrderComparesNamesByTheInvariantCulture) {
    CharacterPrioritySorter sorter;
    const IPrioritySorter::Comparison compare = sorter.GetSorter(SortingType::Alphabetical);
    for (const auto& [first, second] : {std::pair{"adda", "Bexa"}, {"Élan", "Fenn"}, {"mac", "MacRo"}}) {
        EXPECT_LT(compare(NamedItem(first), NamedItem(second)), 0) << first << " before " << second;
        EXPECT_GT(compare(NamedItem(second), NamedItem(first)), 0) << first << " before " << second;
    }
}

TEST_F(CrewScreensTest, NotificationChangesWithinAFrameAnnounceOneRebuild) {
    CharacterPrioritySorter sorter;
    int announced = 0;
    Object listener;
    sorter.PriorityCacheUpdated.Add(&listener, [&announced] { ++announced; });
    sorter.SetNotificationSource(
        [](std::string_view) { return std::vector<UINotificationType>{UINotificationType::Gift}; });
    sorter.UpdateNotificationsCache(true);
    sorter.UpdateNotificationsCache(true);
    sorter.Update();
    sorter.Update();
    EXPECT_EQ(announced, 1);

    // Once cleared, neither the notifications nor the manager's refresh reach it.
    sorter.Clear();
    AppManagers::InGameNotifications().OnChange();
    AppManagers::Characters().OnAvailableCharactersRefreshed();
    sorter.Update();
    EXPECT_EQ(announced, 1);
}

// The boards' screen opens on the first notification of a board that the player does not own yet, and every board
// notification then counts as seen; one of an owned board is passed over.
TEST_F(CrewScreensTest, TheBoardsScreenOpensOnTheNoticeOfABoardNotYetOwned) {
    OwnBoard("kite.default");
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    notifications.ClearNotifications("me.boards");
    const DateTime later = Clock::UtcNow().AddHours(1);
    notifications.AddOrUpdateNotification("me.boards.kite", UINotificationType::Gift, later);
    notifications.AddOrUpdateNotification("me.boards.zipper.deluxe", UINotificationType::Gift, later);
    auto& panel = Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView);
    ASSERT_TRUE(panel.Details()->Item());
    EXPECT_EQ(panel.Details()->Item()->ID(), "zipper");
    EXPECT_FALSE(notifications.HasNotifications("me.boards"));
}

// A narrowed list (a developer's debug settings show only some items) leaves out what a notice names: the screen opens
// on the selected item when the list holds it, else on the list's first, never on one that no cell stands for.
TEST_F(CrewScreensTest, TheCrewScreensOpenOnAnItemThatTheirListHolds) {
    const std::string selected = AppManagers::Characters().SelectedCharacter().Character;
    ASSERT_NE(selected, "orlo");
    ASSERT_NE(selected, "mibbet");
    struct Case {
        std::set<std::string> listed;
        std::string expected;
    };
    const DateTime later = Clock::UtcNow().AddHours(1);
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    for (const auto& [listed, expected] : {Case{{"orlo", selected}, selected}, Case{{"orlo"}, "orlo"}}) {
        CharacterGrid::SetListFilter([&](const SkinnableItem& item) { return listed.contains(item.ID()); });
        notifications.ClearNotifications("me.characters");
        notifications.AddOrUpdateNotification("me.characters.mibbet.default", UINotificationType::LimitedTimeOffer,
                                              later);
        auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
        ASSERT_TRUE(panel.Details()->Item()) << expected;
        EXPECT_EQ(panel.Details()->Item()->ID(), expected);
        NavigationManager::Instance().RemoveView(ViewConfigIds::UiCharactersPopupView);
        RunSeconds(1);
    }
    CharacterGrid::SetListFilter(nullptr);

    BoardGrid::SetListFilter([](const SkinnableItem& item) { return item.ID() == "comet"; });
    notifications.ClearNotifications("me.boards");
    notifications.AddOrUpdateNotification("me.boards.kite", UINotificationType::LimitedTimeOffer, later);
    auto& boards = Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView);
    BoardGrid::SetListFilter(nullptr);
    ASSERT_TRUE(boards.Details()->Item());
    EXPECT_EQ(boards.Details()->Item()->ID(), "comet");
}

// The manager announces a null board when the selected one is not listed; the panel and the cells pass over it.
TEST_F(CrewScreensTest, ANullSelectedBoardLeavesTheBoardsScreenAsItWas) {
    auto& panel = Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView);
    ASSERT_TRUE(panel.Details()->Item());
    const std::string shown = panel.Details()->Item()->ID();
    AppManagers::Boards().OnSelectedBoardChanged.Invoke(nullptr);
    RunFrames(3);
    EXPECT_EQ(panel.Details()->Item()->ID(), shown);
    EXPECT_GT(panel.Grid()->ItemCount(), 1);
}

// Once laid out, the details' multipliers and tooltips move to the panel's front, where they stay in place, drawn over
// the grid; they hide with the details and come back with them.
TEST_F(CrewScreensTest, TheDetailsFrontElementsMoveInPlaceToTheFrontAndFollowTheDetails) {
    auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
    SceneObject& details = panel.Details()->GetObject();
    const Ref<SceneObject> front = panel.GetObject().FindDescendant("front");
    ASSERT_TRUE(front);
    for (const char* name : {"multipliersWidget", "tooltipRoot"}) {
        const Ref<SceneObject> element = front->FindDescendant(name);
        ASSERT_TRUE(element) << name << " is under the front";
        EXPECT_EQ(element->GetTransform().Parent().Get(), &front->GetTransform()) << name;
        EXPECT_FALSE(details.FindDescendant(name)) << name;
    }
    const Ref<SceneObject> multipliers = front->FindDescendant("multipliersWidget");
    const Vector3 at = multipliers->GetTransform().Position();
    RunFrames(3);
    EXPECT_EQ(multipliers->GetTransform().Position(), at);

    details.SetActive(false);
    EXPECT_FALSE(multipliers->IsActiveSelf());
    EXPECT_FALSE(front->FindDescendant("tooltipRoot")->IsActiveSelf());
    details.SetActive(true);
    EXPECT_TRUE(front->FindDescendant("tooltipRoot")->IsActiveSelf());
}

// A change of board or upgrade counts the boards tab's badge again at once, before the next broadcast reaches it.
TEST_F(CrewScreensTest, TheBoardsTabsBadgeCountsAgainWhenTheBoardOrAnUpgradeChanges) {
    OwnBoard("kite.default");
    auto& panel = Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView);
    const Ref<BreadcrumbNotificationNode> badge = panel.NotificationNode().As<BreadcrumbNotificationNode>();
    ASSERT_TRUE(badge);
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    const std::string path = badge->NodePath() + ".kite";
    const auto shown = [&] {
        const Shared<InGameNotificationInstance>& displayed = badge->DisplayedNotificationInstance();
        return displayed ? displayed->Type : UINotificationType::None;
    };

    const std::vector<std::function<void()>> changes{
        [] { AppManagers::Boards().SelectBoard("default"); },
        [] { AppManagers::Boards().OnBoardUpgradeStateChanged.Invoke(BoardUpgradeIdentifier("kite")); },
    };
    for (size_t index = 0; index < changes.size(); ++index) {
        notifications.AddOrUpdateNotification(path, UINotificationType::Gift, Clock::UtcNow().AddDays(1));
        ASSERT_EQ(shown(), UINotificationType::None) << index << ": the broadcast waits for the next frame";
        changes[index]();
        EXPECT_EQ(shown(), UINotificationType::Gift) << index;
        notifications.RemoveNotification(path, UINotificationType::Gift);
        RunFrames(2);
        ASSERT_EQ(shown(), UINotificationType::None) << index;
    }
}

// A rest of a required courier is skipped only once the skip is paid: the state's own press goes through the paying
// button, which takes the coins, or finds too few and skips nothing.
TEST_F(CrewScreensTest, TheCooldownIsSkippedOnlyThroughThePayingButton) {
    auto info = MakeShared<SelectCrewStateInfo>();
    info->Characters = {"tavrin", "orlo"};
    Open<SelectCrewSlice>(ViewConfigIds::UiSelectCrewPopupView, info);
    const Ref<CharacterCrewActionButtonWidget> button = World::FindFirst<CharacterCrewActionButtonWidget>();
    const Ref<CooldownWidget> cooldown = World::FindFirst<CooldownWidget>(Inactive::Include);
    ASSERT_TRUE(button && cooldown);
    std::vector<bool> paid;
    Object owner;
    cooldown->ShowCooldownButton(Currency(CurrencyType::Coins, 300), std::nullopt, Clock::UtcNow().AddHours(1), nullptr,
                                 {&owner, [&paid](bool alternative) { paid.push_back(alternative); }});
    button->SetButtonType(ActionButtonType::Cooldown);

    Wallet().SetCurrency(CurrencyType::Coins, 200);
    button->PressCurrentState();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Coins(), 200);

    Wallet().SetCurrency(CurrencyType::Coins, 500);
    button->PressCurrentState();
    EXPECT_EQ(paid, std::vector<bool>{false});
    EXPECT_EQ(Coins(), 200);

    // A skip that the manager turns down for want of coins offers the coins.
    cooldown->OnSkipCooldownResult(
        PurchaseEventData::BuildInsufficientFunds(nullptr, Currency(CurrencyType::Coins, 300)));
    RunSeconds(1);
    EXPECT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView("ui_not_enough_coins_or_keys_view"));
}

// The crew selection's header wears its challenge's header colours: the line below the ribbon on its bubble.
TEST_F(CrewScreensTest, TheCrewSelectionsHeaderTakesItsChallengesColours) {
    Shared<ChallengeWidgetColorSchema> schema;
    std::string challengeId;
    for (const Shared<ChallengeInstanceData>& challenge : AppManagers::Challenges().GetActiveChallenges()) {
        const Shared<ChallengeUIData> ui = AppManagers::Challenges().GetChallengeUIData(challenge->ChallengeID);
        if (!ui || ui->HeaderColorSchema.empty()) continue;
        schema = UIManager::Instance()->Schemas().Get<ChallengeWidgetColorSchema>(ui->HeaderColorSchema);
        challengeId = challenge->ChallengeID;
        // The header's own line is white until a schema paints it.
        if (schema && schema->SecondaryText != Color::White()) break;
    }
    ASSERT_TRUE(schema && schema->SecondaryText != Color::White()) << "a running challenge with header colours";
    auto info = MakeShared<SelectCrewStateInfo>();
    info->Characters = {"tavrin", "orlo"};
    info->ChallengeId = challengeId;
    info->UIData = AppManagers::Challenges().GetChallengeUIData(challengeId);
    const auto& slice = Open<SelectCrewSlice>(ViewConfigIds::UiSelectCrewPopupView, info);
    const Ref<SceneObject> header = slice.GetObject().FindDescendant("crewHeader");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GetComponent<Image>()->GetColor(), schema->BubbleBackgroundColor);
    EXPECT_EQ(header->Find("label")->GetComponent<TextLabel>()->GetColor(), schema->SecondaryText);
}

// The header leads with the challenge's own icon only where its looks name one for this screen.
TEST_F(CrewScreensTest, TheCrewSelectionsHeaderShowsTheIconThatTheChallengeNames) {
    std::string withIcon;
    std::string withoutIcon;
    for (const Shared<ChallengeInstanceData>& challenge : AppManagers::Challenges().GetActiveChallenges()) {
        const Shared<ChallengeUIData> ui = AppManagers::Challenges().GetChallengeUIData(challenge->ChallengeID);
        if (!ui) continue;
        (ui->SelectionScreenSprite.empty() ? withoutIcon : withIcon) = challenge->ChallengeID;
    }
    ASSERT_FALSE(withIcon.empty() || withoutIcon.empty()) << "a running challenge with an icon and one without";
    for (const std::string& challengeId : {withIcon, withoutIcon}) {
        auto info = MakeShared<SelectCrewStateInfo>();
        info->Characters = {"tavrin", "orlo"};
        info->ChallengeId = challengeId;
        info->UIData = AppManagers::Challenges().GetChallengeUIData(challengeId);
        const auto& slice = Open<SelectCrewSlice>(ViewConfigIds::UiSelectCrewPopupView, info);
        const Ref<SceneObject> icon = slice.GetObject().FindDescendant("eventIcon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->IsActiveSelf(), challengeId == withIcon) << challengeId;
        if (challengeId == withIcon) EXPECT_TRUE(icon->GetComponent<Image>()->GetSprite()) << challengeId;
        NavigationManager::Instance().GoBack();
        RunSeconds(1);
    }
}

// The crew button's play and try show the challenge's own icon in place of the arrow where its looks name one.
TEST_F(CrewScreensTest, TheCrewsPlayButtonShowsTheChallengesIcon) {
    const auto playIcon = [this](std::string icon) {
        auto ui = MakeShared<ChallengeUIData>();
        ui->Icon = std::move(icon);
        auto info = MakeShared<SelectCrewStateInfo>();
        info->Characters = {"tavrin"};
        info->UIData = ui;
        const auto& slice = Open<SelectCrewSlice>(ViewConfigIds::UiSelectCrewPopupView, info);
        RunSeconds(1);
        const Ref<SceneObject> details = slice.GetObject().FindDescendant("characterDetails");
        EXPECT_EQ(details->Find("actionButton")->GetComponent<SkinnableItemActionButton>()->CurrentState(), "Play");
        const Shared<Sprite> sprite =
            details->Find("actionButton/container/play/face/icon")->GetComponent<Image>()->GetSprite();
        NavigationManager::Instance().GoBack();
        RunSeconds(1);
        return sprite;
    };
    EXPECT_EQ(playIcon("icon_challenge_city"), Assets::Load<Sprite>("icon_challenge_city"));
    EXPECT_EQ(playIcon(""), Assets::Load<Sprite>("icon_play"));
}

// What the characters' action button offers for each kind of outfit, and how the boards' differs.
TEST_F(CrewScreensTest, TheActionButtonSaysHowEachSkinIsHad) {
    Own("orlo.default");
    AppManagers::Characters().SelectCharacter("tavrin", "default");
    auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
    const Ref<SkinnableItemDetailsWidget> details = panel.Details();
    const auto state = [&details](std::string_view id, std::string skin, bool allowSelect = true) {
        details->DisplayItem(AppManagers::Characters().GetCharacter(id), std::move(skin), true, allowSelect, true);
        return details->ActionButton()->CurrentState();
    };
    EXPECT_EQ(state("tavrin", "default"), "Selected");
    EXPECT_EQ(state("orlo", "default"), "Select");
    EXPECT_EQ(state("orlo", "default", false), "Owned");
    EXPECT_EQ(state("orlo", "gala"), "Purchase");
    const auto banners = [&details] {
        return std::pair{details->GetObject().FindDescendant("facebookBanner")->IsActiveSelf(),
                         details->GetObject().FindDescendant("firstIAPBanner")->IsActiveSelf()};
    };
    EXPECT_EQ(state("zuzka", "default"), "FirstIAP");
    EXPECT_EQ(banners(), std::pair(false, true));
    EXPECT_EQ(state("mibbet", "default"), "FacebookLogin");
    EXPECT_EQ(banners(), std::pair(true, false));
    EXPECT_EQ(state("orlo", "default"), "Select");
    EXPECT_EQ(banners(), std::pair(false, false));
    const auto bundleShown = [&details] {
        return details->GetObject().FindDescendant("bundleOfferButton")->IsActiveSelf();
    };
    // The running bundle sells Mibbet herself, so her locked gala outfit is in no bundle and says so.
    EXPECT_EQ(state("mibbet", "gala"), "Locked");
    EXPECT_FALSE(bundleShown());
    {
        // Told to hold the gala outfit instead, the bundle's button takes the place of that locked outfit's action.
        const Shared<RewardItemData> sold =
            GameDataManager::Instance().Products()->GetProduct("promo_explorer_bundle")->Items.front();
        const ScopeExit restore([sold, id = sold->ID] { sold->ID = id; });
        sold->ID = "mibbet.gala";
        EXPECT_EQ(state("mibbet", "gala"), "Hidden");
        EXPECT_TRUE(bundleShown());
    }
    EXPECT_EQ(state("pell", "default"), "Tokens");
    EXPECT_EQ(details->GetObject().Find("actionButton/tokens")->GetComponent<PriceDisplay>()->ShownText(), "0/15");
    EXPECT_EQ(state("pell", "gala"), "Locked");
}

// The count-down follows the first source of the skin in the order season, challenge, live event, calendar, whatever
// order the sources were added in; when that one is over or gone there is none, though a later one runs. An owned skin
// shows none. The photo button poses the skin with the chosen board.
TEST_F(CrewScreensTest, TheCountdownFollowsTheFirstSourceOfASkinThatIsNotOwned) {
    Own("orlo.default");
    OwnBoard("kite.default");
    AppManagers::Boards().SelectBoard("kite");
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    const std::vector<Shared<ChallengeInstanceData>> challenges = AppManagers::Challenges().GetActiveChallenges();
    ASSERT_TRUE(season && season->Data);
    ASSERT_FALSE(challenges.empty());
    const DateTime seasonEnd = SchedulerManager::GetTimeSlotStatus(season->Data->TimeSlot()).EndTime;
    const Shared<ChallengeInstanceData>& challenge = challenges.front();
    CharactersManager& characters = AppManagers::Characters();
    characters.AddSource(CharacterOutfitIdentifier("orlo", "gala"), ItemSource::Challenge, challenge->ChallengeID);
    characters.AddSource(CharacterOutfitIdentifier("orlo", "gala"), ItemSource::SeasonHunt);
    characters.AddSource(CharacterOutfitIdentifier("orlo", "default"), ItemSource::SeasonHunt);
    characters.AddSource(CharacterOutfitIdentifier("pell", "gala"), ItemSource::Challenge, challenge->ChallengeID);
    const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetActiveCalendar();
    ASSERT_TRUE(calendar);
    characters.AddSource(CharacterOutfitIdentifier("nokomi", "gala"), ItemSource::Calendar, calendar->CalendarID);
    characters.AddSource(CharacterOutfitIdentifier("nokomi", "gala"), ItemSource::Challenge, "a_challenge_long_gone");
    characters.BuildAvailableCharacters();

    auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
    const Ref<SkinnableItemDetailsWidget> details = panel.Details();
    const Ref<UITimeUpdater> timer = details->GetObject().Find("offerTimer")->GetComponent<UITimeUpdater>();
    const struct {
        std::string item, skin;
        std::optional<DateTime> end;
    } cases[] = {{"orlo", "gala", seasonEnd},
                 {"pell", "gala", challenge->EndDate},
                 {"orlo", "default", std::nullopt},
                 {"nokomi", "gala", std::nullopt}};
    for (const auto& entry : cases) {
        details->DisplayItem(characters.GetCharacter(entry.item), entry.skin, true, true, true);
        RunSeconds(1);
        EXPECT_EQ(timer->GetObject().IsActiveSelf(), entry.end.has_value()) << entry.item << "." << entry.skin;
        if (entry.end) EXPECT_EQ(timer->EndTime(), *entry.end) << entry.item << "." << entry.skin;
        const Ref<PhotoModeEntryButton> photo = World::FindFirst<PhotoModeEntryButton>();
        ASSERT_TRUE(photo);
        const Shared<PlayerVisualInfo> visuals = photo->GetPlayerVisualInfo();
        EXPECT_EQ(visuals->Board().ItemId(), "kite") << entry.item;
    }
}

// A shortcut that names a courier and an outfit opens the couriers' tab on them: in that outfit when the courier is
// owned, in its first one when it is not.
TEST_F(CrewScreensTest, AShortcutOpensTheCouriersOnTheNamedOutfit) {
    Own("orlo.default");
    const struct {
        std::string data;
        std::string item;
        std::string skin;
    } cases[] = {{"orlo.gala", "orlo", "gala"}, {"mibbet.gala", "mibbet", "default"}};
    for (const auto& entry : cases) {
        NavigationManager::Instance().ClearAll();
        RunFrames(2);
        GameShortcut::Open(ShortcutLocation::Characters, entry.data);
        RunSeconds(1.5);
        const Ref<CharactersPanel> panel = World::FindFirst<CharactersPanel>();
        ASSERT_TRUE(panel) << entry.data;
        EXPECT_EQ(panel->Grid()->HighlightedItem().ItemId(), entry.item) << entry.data;
        ASSERT_TRUE(panel->Details()->Item()) << entry.data;
        EXPECT_EQ(panel->Details()->Item()->ID(), entry.item) << entry.data;
        EXPECT_EQ(panel->Details()->SelectedSkin(), entry.skin) << entry.data;
    }
}

// An upgrade that the player lacks is previewed alone, and a second tap on it changes nothing; a second tap on an
// owned one switches it off and on.
TEST_F(CrewScreensTest, TheBoardsUpgradeButtonsPreviewAndSwitchUpgrades) {
    BoardDetailsWidget* const shown = OpenDetailsOfOwnedKite();
    ASSERT_TRUE(shown);
    BoardDetailsWidget& details = *shown;
    const auto upgradeButton = [&details] { return details.SkinButtons().at(1); };
    using Upgrades = std::vector<std::string>;

    upgradeButton()->OnButtonSelected();
    RunFrames(5);
    EXPECT_EQ(details.SelectedSkin(), "deluxe");
    EXPECT_EQ(details.ShownUpgrades(), Upgrades{"deluxe"});
    upgradeButton()->OnButtonSelected();
    RunFrames(5);
    EXPECT_EQ(AppManagers::Boards().GetBoardActiveUpgrades("kite"), Upgrades{});

    OwnBoard("kite.deluxe");
    RunSeconds(1);
    EXPECT_EQ(AppManagers::Boards().GetBoardActiveUpgrades("kite"), Upgrades{"deluxe"});
    // Chosen again by the grant's refresh, so that the next tap is a second one.
    ASSERT_EQ(details.SelectedSkin(), "deluxe");
    upgradeButton()->OnButtonSelected();
    RunFrames(5);
    EXPECT_EQ(AppManagers::Boards().GetBoardActiveUpgrades("kite"), Upgrades{});
    EXPECT_EQ(details.ShownUpgrades(), Upgrades{"default"});
    upgradeButton()->OnButtonSelected();
    RunFrames(5);
    EXPECT_EQ(AppManagers::Boards().GetBoardActiveUpgrades("kite"), Upgrades{"deluxe"});
    EXPECT_EQ(details.ShownUpgrades(), (Upgrades{"default", "deluxe"}));
}

// Showing the same board again re-checks every skin button's badge, the plain board's first: the badge that the
// build gave it goes once the board is owned, and an upgrade's follows whether that upgrade is owned.
TEST_F(CrewScreensTest, ARefreshOfTheBoardDetailsSetsUpEverySkinButtonsBadgeAgain) {
    BoardDetailsWidget* const shown = OpenDetailsOfOwnedKite();
    ASSERT_TRUE(shown);
    BoardDetailsWidget& details = *shown;
    const auto badge = [&details](int index) -> SceneObject& {
        return details.SkinButtons().at(index)->NotificationNode()->GetObject();
    };
    ASSERT_GE(details.SkinButtons().size(), 2u);
    // The build sets the plain board's badge up as for a board not owned.
    details.DisplayItem(details.Item(), details.SelectedSkin(), true, true, true);
    RunFrames(2);
    ASSERT_TRUE(badge(0).IsActiveSelf());
    details.DisplayItem(details.Item(), details.SelectedSkin(), false, true, true);
    RunFrames(2);
    EXPECT_FALSE(badge(0).IsActiveSelf()) << "the board is owned";
    EXPECT_TRUE(badge(1).IsActiveSelf()) << "its first upgrade is not";
    EXPECT_EQ(details.SkinButtons().at(1)->NotificationNode()->NodePath(),
              "me.boards.kite." + details.SkinButtons().at(1)->SkinId());

    details.SkinButtons().at(1)->InitializeNotification("me.boards.kite.elsewhere");
    EXPECT_EQ(details.SkinButtons().at(1)->NotificationNode()->NodePath(), "me.boards.kite.elsewhere");
}

// An upgrade button wears its variation's own colours and icon where it has them and its power's where not; with
// neither it keeps the template's icon in the default colour, as it does for a colour text that is no colour.
TEST_F(CrewScreensTest, AnUpgradeButtonsIconPrefersTheVariationsLookToItsPowers) {
    auto& panel = Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView);
    auto& details = dynamic_cast<BoardDetailsWidget&>(*panel.Details());
    RunSeconds(1);
    ASSERT_GE(details.SkinButtons().size(), 2u);
    auto& button = dynamic_cast<BoardUpgradeButtonWidget&>(*details.SkinButtons().at(1));
    const Image& background = *button.GetObject().FindDescendant("iconBackground")->GetComponent<Image>();
    const Image& foreground = *button.GetObject().FindDescendant("iconForeground")->GetComponent<Image>();
    const Ref<HoverboardSystem> hoverboards = GetSystem<HoverboardSystem>();
    ASSERT_TRUE(hoverboards);
    const auto visuals = [&hoverboards](HoverboardPowerType type) {
        const HoverboardPowerUIVisuals* found = hoverboards->GetDefaultVisualsForPower(type);
        EXPECT_TRUE(found);
        return found ? *found : HoverboardPowerUIVisuals{};
    };
    const HoverboardPowerUIVisuals jump = visuals(HoverboardPowerType::SuperJump);
    const HoverboardPowerUIVisuals speed = visuals(HoverboardPowerType::Speed);
    const HoverboardPowerUIVisuals none = visuals(HoverboardPowerType::None);
    // No power has this value, so none has visuals.
    const auto unknown = static_cast<HoverboardPowerType>(99);
    const Shared<Sprite> star = Assets::Load<Sprite>("icon_star");
    const Shared<Sprite> zap = Assets::Load<Sprite>("icon_board_power_zapsideways");
    const auto variation = [](HoverboardPowerType power, std::string icon, std::string back, std::string fore) {
        auto data = MakeShared<BoardVariationData>();
        data->PowerType = power;
        data->OverrideIcon = std::move(icon);
        data->IconBackgroundColor = std::move(back);
        data->IconForegroundColor = std::move(fore);
        return data;
    };
    struct Case {
        const char* name;
        Shared<BoardVariationData> variation;
        Color background;
        Color foreground;
        Shared<Sprite> sprite;
    };
    const std::vector<Case> cases = {
        {"only an icon of its own", variation(HoverboardPowerType::SuperJump, "icon_board_power_zapsideways", "", ""),
         jump.BackgroundIconColor, jump.ForegroundIconColor, zap},
        {"nothing of its own", variation(HoverboardPowerType::Speed, "", "", ""), speed.BackgroundIconColor,
         speed.ForegroundIconColor, speed.Icon},
        {"colours of its own", variation(HoverboardPowerType::Speed, "", "#102030", "no colour"),
         *Color::ParseHtml("#102030"), Color::White(), speed.Icon},
        {"an icon and a power with no visuals", variation(unknown, "icon_board_power_zapsideways", "", ""),
         Color::White(), Color::White(), zap},
        {"neither", variation(unknown, "", "", ""), Color::White(), Color::White(), star},
        {"no variation", nullptr, none.BackgroundIconColor, none.ForegroundIconColor, none.Icon},
    };
    ASSERT_TRUE(star && zap && speed.Icon);
    for (const Case& entry : cases) {
        button.SetSelectionState(true);
        button.SetData("probe", entry.variation.Get(), {});
        RunFrames(3);
        EXPECT_EQ(background.GetColor(), entry.background) << entry.name;
        EXPECT_EQ(foreground.GetColor(), entry.foreground) << entry.name;
        EXPECT_EQ(foreground.ShownSprite(), entry.sprite) << entry.name;
        EXPECT_FALSE(button.IsSelected()) << entry.name << ": new data switches the frame off";
    }
}

// The grid finds its highlighted item for scrolling whatever the letter case, but selects a cell only for the exact
// id; a search that no name matches fades every cell and keeps the order; a second tap on a cell is a double tap.
TEST_F(CrewScreensTest, TheCrewGridHighlightsSearchesAndCountsTaps) {
    auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
    SkinnableItemGrid& grid = *panel.Grid();
    const auto cells = [] {
        std::map<std::string, Ref<CharacterGridCell>> found;
        for (const Ref<CharacterGridCell>& cell : World::FindAll<CharacterGridCell>()) {
            if (cell->Item()) found[cell->Item()->ID()] = cell;
        }
        return found;
    };
    const auto order = [&grid] {
        Ids ids;
        for (int index = 0; index < grid.ItemCount(); ++index)
            ids.push_back(grid.GetItem(index)->ID());
        return ids;
    };
    ASSERT_GE(grid.ItemCount(), 3);
    const Ids listed = order();
    const int orlo = static_cast<int>(std::ranges::find(listed, "orlo") - listed.begin());
    ASSERT_LT(orlo, grid.ItemCount());

    grid.SetHighlightedItem(ItemSkinIdentifier("ORLO"), false);
    EXPECT_EQ(grid.GetHighlightedItemIndex(), orlo);
    grid.RebuildGrid();
    RunFrames(3);
    ASSERT_TRUE(cells().contains("orlo"));
    for (const auto& [id, cell] : cells())
        EXPECT_FALSE(cell->IsHighlighted()) << id;
    grid.SetHighlightedItem(ItemSkinIdentifier("nobody"), false);
    EXPECT_EQ(grid.GetHighlightedItemIndex(), -1);
    EXPECT_FALSE(grid.GetHighlightedItem());

    grid.SetHighlightedItem(ItemSkinIdentifier("orlo"), false);
    grid.RebuildGrid();
    RunFrames(3);
    EXPECT_TRUE(cells().at("orlo")->IsHighlighted());
    // The highlighted cell's animator pops its frame in; no other cell's does.
    for (const auto& [id, cell] : cells())
        EXPECT_EQ(cell->GetComponent<Animator>()->GetBool("Selected"), id == "orlo") << id;

    const Ids before = order();
    grid.ApplySearchInput("qqqq");
    RunFrames(3);
    EXPECT_EQ(order(), before);
    for (const auto& [id, cell] : cells()) {
        EXPECT_FLOAT_EQ(cell->GetObject().Find("item")->GetComponent<CanvasGroup>()->Alpha(), 0.5f) << id;
    }
    grid.ApplySearchInput("");
    RunFrames(3);
    for (const auto& [id, cell] : cells()) {
        EXPECT_FLOAT_EQ(cell->GetObject().Find("item")->GetComponent<CanvasGroup>()->Alpha(), 1.0f) << id;
    }

    int clicks = 0;
    int doubleClicks = 0;
    Object listener;
    grid.OnCellClicked.Add(&listener, [&clicks](SkinnableItemGridCell&) { ++clicks; });
    grid.OnCellDoubleClicked.Add(&listener, [&doubleClicks](SkinnableItemGridCell&) { ++doubleClicks; });
    const auto [first, second] = [&] {
        auto all = cells();
        all.erase("orlo");
        return std::pair{all.begin()->second, std::next(all.begin())->second};
    }();
    first->OnCellPressed();
    first->OnCellPressed();
    second->OnCellPressed();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_TRUE(second->IsHighlighted());

    // A courier's cell shows the outfit it last wore, but names the courier by its id alone, which is its default.
    AppManagers::Characters().SelectCharacter("orlo", "gala");
    RunFrames(3);
    ASSERT_TRUE(cells().contains("orlo"));
    EXPECT_EQ(cells().at("orlo")->DisplayedSkinId(), "gala");
    EXPECT_EQ(cells().at("orlo")->DisplayedItemIdentifier().SkinId(), "default");
}

// The boards' grid fills its cells in one frame, and their boards come one a frame after it, each cell showing its
// loading state until its own comes: all drawn at once, they held up the grid's opening.
TEST_F(CrewScreensTest, TheBoardGridShowsItsCellsBoardsOneAFrame) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiBoardsPopupView);
    std::set<const BoardGridCell*> showing;
    int cells = 0;
    for (int frame = 0; frame < 600 && (cells == 0 || std::ssize(showing) < cells); ++frame) {
        RunFrames(1);
        int newlyShown = 0;
        cells = 0;
        for (const Ref<BoardGridCell>& cell : World::FindAll<BoardGridCell>()) {
            if (!cell->GetObject().IsActiveInHierarchy() || !cell->Item()) continue;
            ++cells;
            if (!cell->DisplayedBoard()) {
                EXPECT_TRUE(cell->IsLoading()) << cell->Item()->ID() << " in frame " << frame;
                continue;
            }
            EXPECT_FALSE(cell->IsLoading()) << cell->Item()->ID();
            EXPECT_TRUE(cell->Picture()->IsEnabled()) << cell->Item()->ID();
            if (showing.insert(cell.Get()).second) ++newlyShown;
        }
        EXPECT_LE(newlyShown, 1) << "frame " << frame;
    }
    EXPECT_GE(cells, 3);
    EXPECT_EQ(std::ssize(showing), cells);
}

// Each letter typed into the search fills the board grid's cells again, and a cell filled again while it waits for its
// frame gives its place in the queue up: once the typing stops, the boards come one a frame, as on opening, and do not
// wait behind the boards of cells that were filled again.
TEST_F(CrewScreensTest, TheBoardGridsBoardsComeOneAFrameAfterQuickTyping) {
    auto& panel = Open<BoardsPanel>(ViewConfigIds::UiBoardsPopupView);
    SkinnableItemGrid& grid = *panel.Grid();
    const auto loading = [] {
        int cells = 0;
        for (const Ref<BoardGridCell>& cell : World::FindAll<BoardGridCell>()) {
            if (cell->GetObject().IsActiveInHierarchy() && cell->Item() && cell->IsLoading()) ++cells;
        }
        return cells;
    };
    int cells = 0;
    for (const Ref<BoardGridCell>& cell : World::FindAll<BoardGridCell>()) {
        if (cell->GetObject().IsActiveInHierarchy() && cell->Item()) ++cells;
    }
    ASSERT_GE(cells, 3);
    ASSERT_EQ(loading(), 0);

    std::string typed;
    for (const char letter : std::string_view("zipper")) {
        typed += letter;
        grid.ApplySearchInput(typed);
        RunFrames(3);
    }
    int frames = 0;
    while (loading() > 0 && frames < 600) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(loading(), 0);
    EXPECT_LE(frames, cells + 3) << cells << " cells";
}

// Only the equipped board's cell says that it is in use, and only the highlighted one wears the frame; choosing another
// board moves the mark, whether or not the cells have shown their boards yet.
TEST_F(CrewScreensTest, TheBoardGridMarksTheEquippedAndTheHighlightedBoard) {
    const std::string first = AppManagers::Boards().SelectedBoard();
    ASSERT_NE(first, "biscuit");
    OwnBoard("biscuit.default");
    AppManagers::Boards().SelectBoard(first);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiBoardsPopupView);
    ASSERT_TRUE(RunUntil([] { return bool(World::FindFirst<BoardsPanel>()); }));
    const auto check = [](std::string_view equipped, bool boardsShown) {
        const std::string highlighted = World::FindFirst<BoardsPanel>()->Grid()->HighlightedItem().ItemId();
        int cells = 0;
        int loading = 0;
        for (const Ref<BoardGridCell>& cell : World::FindAll<BoardGridCell>()) {
            if (!cell->GetObject().IsActiveInHierarchy() || !cell->Item()) continue;
            const std::string& id = cell->Item()->ID();
            ++cells;
            if (cell->IsLoading()) ++loading;
            EXPECT_EQ(cell->IsSelectedItem(), id == equipped) << id;
            EXPECT_EQ(cell->IsHighlighted(), id == highlighted) << id;
            EXPECT_EQ(cell->GetObject().FindDescendant("selectedCellFrame")->GetComponent<Image>()->IsEnabled(),
                      id == highlighted)
                << id;
        }
        EXPECT_GE(cells, 3);
        if (boardsShown) EXPECT_EQ(loading, 0);
        return loading;
    };
    RunFrames(3);
    EXPECT_GT(check(first, false), 0) << "some cells still wait to show their boards";
    AppManagers::Boards().SelectBoard("biscuit");
    RunFrames(1);
    check("biscuit", false);
    RunSeconds(1);
    check("biscuit", true);
    AppManagers::Boards().SelectBoard(first);
    RunFrames(1);
    check(first, false);
}

// A grid cell shows the multipliers that live events add to its own item, of its own kind, and nothing for others.
TEST_F(CrewScreensTest, AGridCellShowsTheMultiplierAddedToItsItem) {
    AppManagers::ScoreMultiplier().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Character, "orlo", 3});
    AppManagers::ScoreMultiplier().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Hoverboard, "pell", 2});
    auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
    panel.Grid()->RebuildGrid();
    RunFrames(3);
    int checked = 0;
    for (const Ref<CharacterGridCell>& cell : World::FindAll<CharacterGridCell>()) {
        if (!cell->Item()) continue;
        const Ref<SceneObject> badge = cell->GetObject().FindDescendant("multiplier");
        ASSERT_TRUE(badge);
        const bool orlo = cell->Item()->ID() == "orlo";
        EXPECT_EQ(badge->IsActiveSelf(), orlo) << cell->Item()->ID();
        if (orlo) EXPECT_EQ(badge->Find("label")->GetComponent<TextLabel>()->Text(), "x3");
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

// The popup that shows one item closes itself once the reward views of its own item and skin are done.
TEST_F(CrewScreensTest, TheItemPopupClosesOnceItsOwnItemIsBought) {
    Wallet().SetCurrency(CurrencyType::Coins, 50000);
    auto info = MakeShared<SkinnableItemPurchasePopupStateInfo>();
    info->Item = AppManagers::Characters().GetCharacter("orlo");
    Open<SkinnableItemPurchasePopup>(ViewConfigIds::UiNonConsumableInspectPopupView, info);
    const Ref<SkinnableItemActionButton> button = World::FindFirst<CharacterActionButtonWidget>();
    ASSERT_TRUE(button);
    ASSERT_EQ(button->CurrentState(), "Purchase");
    button->PressCurrentState();
    RunSeconds(1);
    ASSERT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiGeneralRewardView));
    EXPECT_TRUE(NavigationManager::Instance().IsInHistory(ViewConfigIds::UiNonConsumableInspectPopupView));
    // The courier's reward, seen and tapped past; the last one closes the reward view, and then the popup.
    for (int taps = 0;
         taps < 5 && NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiGeneralRewardView); ++taps) {
        RunSeconds(1.5);
        if (const Ref<GeneralRewardSlice> rewards = World::FindFirst<GeneralRewardSlice>()) {
            const Ref<RewardDisplay> display = rewards->CurrentDisplay();
            if (const auto model = display.As<ModelRewardDisplay>()) model->Tap();
            if (const auto single = display.As<SingleRewardDisplay>()) single->Tap();
        }
        RunSeconds(1);
    }
    EXPECT_FALSE(NavigationManager::Instance().IsInHistory(ViewConfigIds::UiNonConsumableInspectPopupView));
    EXPECT_TRUE(AppManagers::Characters().GetCharacter("orlo")->IsOwned());
}

// The pips of a power-up's row: those owned, the next with its duration, and a finished power-up's last one.
TEST_F(CrewScreensTest, TheUpgradePipsShowTheOwnedLevelsAndTheNextDuration) {
    Open<CharactersSlice>(ViewConfigIds::UiBoostsView);
    const Ref<PowerupUpgradeProductWidget> magnet = World::FindFirst<PowerupUpgradeProductWidget>();
    ASSERT_TRUE(magnet);
    ASSERT_EQ(magnet->UpgradeId(), "magnet");
    const auto looks = [&magnet] {
        std::string shown;
        for (const Ref<PowerupUpgradeLevelWidget>& pip :
             magnet->GetObject().GetComponentsInChildren<PowerupUpgradeLevelWidget>(Inactive::Include)) {
            const SceneObject& object = pip->GetObject();
            const auto text = [&object](std::string_view part) {
                const Ref<SceneObject> found = object.Find(part);
                const Ref<TextLabel> label = found ? found->GetComponentInChildren<TextLabel>() : nullptr;
                return label && label->GetObject().IsActiveInHierarchy() ? label->Text() : std::string();
            };
            if (!object.IsActiveSelf()) {
                shown += "- ";
            } else if (object.Find("ownedLevelVisuals")->IsActiveSelf()) {
                shown += "owned ";
            } else if (object.Find("nextLevelVisuals")->IsActiveSelf()) {
                shown += "next:" + text("nextLevelVisuals") + " ";
            } else {
                shown += "max:" + text("maxLevelVisuals") + " ";
            }
        }
        return shown;
    };
    const Ref<SceneObject> banner = magnet->GetObject().Find("upgradeCompletedBanner");
    const Ref<SceneObject> buy = magnet->GetObject().Find("upgradeBuyButton");
    magnet->SetUpgradeData(2, 6);
    EXPECT_EQ(looks(), "owned owned next:16s - - - ");
    EXPECT_FALSE(banner->IsActiveSelf());
    EXPECT_TRUE(buy->IsActiveSelf());
    magnet->SetUpgradeData(6, 6);
    EXPECT_EQ(looks(), "max: max: max: max: max: max:23s ");
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_FALSE(buy->IsActiveSelf());
}

TEST_F(CrewScreensTest, AnItemsMultiplierListHasARowOfItsKindForEach) {
    Open<CharactersSlice>(ViewConfigIds::UiCharactersPopupView);
    const Ref<StackedMultiplierListWidget> list = World::FindFirst<StackedMultiplierListWidget>(Inactive::Include);
    ASSERT_TRUE(list);
    list->GetObject().SetActive(true);
    // No live event of that id is on, so it has no name.
    const Testing::ExpectError unnamed("No event found with key wordWeekend");
    list->SetData({MakeShared<AddedScoreMultiplier>(2), MakeShared<EventScoreMultiplier>("wordWeekend", 3)});
    const auto rows = list->GetObject().GetComponentsInChildren<ScoreMultiplierInfoWidget>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].As<EventScoreMultiplierWidget>());
    EXPECT_TRUE(rows[1].As<EventScoreMultiplierWidget>());
    list->SetData({});
    EXPECT_TRUE(list->GetObject().GetComponentsInChildren<ScoreMultiplierInfoWidget>().empty());
    EXPECT_FALSE(list->GetObject().IsActiveSelf());
}

// Enabled again with no character set, the details show their model at once; the next item replaces it.
TEST_F(CrewScreensTest, TheCharacterDetailsShowTheirModelWhenEnabledWithNoCharacter) {
    auto& panel = Open<CharactersPanel>(ViewConfigIds::UiCharactersPopupView);
    const Ref<SkinnableItemDetailsWidget> details = panel.Details();
    ASSERT_TRUE(details->Item());
    RunSeconds(1.5);
    ASSERT_TRUE(details->IsLoaded());
    const auto shownModels = [] {
        std::set<const SceneObject*> shown;
        for (const Ref<MenuCharacter>& model : World::FindAll<MenuCharacter>(Inactive::Include)) {
            if (model->CharacterGraphics() && model->CharacterGraphics()->GetObject().IsActiveSelf())
                shown.insert(&model->CharacterGraphics()->GetObject());
        }
        return shown;
    };
    const std::set<const SceneObject*> before = shownModels();

    details->GetObject().SetActive(false);
    EXPECT_LT(shownModels().size(), before.size()) << "disabling hides the model";
    EXPECT_FALSE(details->Item());
    details->GetObject().SetActive(true);
    EXPECT_EQ(shownModels(), before);
    EXPECT_FALSE(details->IsLoaded());
}

}  // namespace
}  // namespace Brantel::Vovezur
