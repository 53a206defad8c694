/*
 * Defines the choice of a view by reward type and placement, and the interface through which
 * rewards are presented. A list of display contents goes in together with a callback; the view
 * reports its last reward through `HandleLastRewardShown`, which raises the event, and then runs
 * the callback.
 */
#pragma once

#include <string>
#include <vector>

#include "core/systems/scene_systems.h"
#include "meta/rewards/reward_display_content.h"
#include "platform/base/event.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

enum class RewardPlacement {
    Default,
    OpenLootbox,
    EndRun,
    CharactersScreen,
    BoardsScreen,
    AchievementsScreen,
    DailyEventPopup,
    Store,
    NotEnoughCoinsOrKeys,
    NotEnoughEventCoins,
    SeasonHuntRewards,
    CharacterEventRewards,
    TopRunResult,
    NotEnoughOtherCurrency,
    CharacterTokenPurchase,
    ChallengeRewards,
    CrossPromotion
};

/// What "ui_general_reward_view" shows.
struct GeneralRewardSliceStateInfo : StateInfo {
    RewardDisplayList Rewards;
    /// Runs after the last reward.
    Listener<> Callback;
};

/// Names the view for the rewards of one type.
class RewardViewPair {
public:
    virtual ~RewardViewPair() = default;
    const std::string& View() const { return _viewConfig; }
    // The placement is ignored here: a default view serves its type everywhere. `RewardViewRule`
    // narrows this.
    virtual bool ShouldUseView(RewardType type, RewardPlacement /*placement*/) const { return type == _rewardType; }

private:
    DESCRIBED(RewardViewPair);

    RewardType _rewardType = RewardType::Default;
    std::string _viewConfig;
};

/// The same, for one place in the game.
class RewardViewRule final : public RewardViewPair {
public:
    bool ShouldUseView(RewardType type, RewardPlacement placement) const override {
        // Both must match. A rule for `Character` in `Store` refuses a `Character` at `EndRun`.
        // `Default` is no wildcard: it matches just a request made with `Default`.
        return placement == _placement && RewardViewPair::ShouldUseView(type, placement);
    }

private:
    DESCRIBED(RewardViewRule);

    RewardPlacement _placement = RewardPlacement::Default;
};

class SharedRewardViewSystemData : public Component {
public:
    /// The rules, and then the defaults.
    std::vector<Shared<RewardViewPair>> ToCombinedList() const;

    std::vector<Shared<RewardViewPair>> DefaultViews;
    std::vector<Shared<RewardViewRule>> CustomViewRules;
};

/// Opens every reward view. Reached with `GetSystem<RewardViewSystem>()`.
class RewardViewSystem : public DataThemeSystem<SharedRewardViewSystemData, RewardViewSystem> {
public:
    virtual bool IsDisplaying() const = 0;
    virtual void ShowGeneralRewardView(RewardDisplayList contents, Listener<> callback = nullptr) = 0;
    // Wraps the single content in a list, so implementations need to override just the list
    // version.
    void ShowGeneralRewardView(Shared<RewardDisplayContent> content, Listener<> callback = nullptr) {
        ShowGeneralRewardView(RewardDisplayList{std::move(content)}, std::move(callback));
    }
    /// For the view, which calls it before its callback.
    void HandleLastRewardShown() const { OnLastRewardShown(); }

    Event<> OnLastRewardShown;
};

// The `using` line is needed because overriding one overload of `ShowGeneralRewardView` hides the
// other, which takes a single content.
class SharedRewardViewSystem final : public RewardViewSystem {
public:
    using RewardViewSystem::ShowGeneralRewardView;

    bool IsDisplaying() const override;
    // Default arguments follow the static type: a call with a list through this class must pass
    // the callback, while one through `RewardViewSystem` may omit it.
    void ShowGeneralRewardView(RewardDisplayList contents, Listener<> callback) override;
};

}  // namespace Brantel::Vovezur
