/*
 * Wraps a placement's name in a type of its own, so that it cannot be mixed up with other strings.
 * Two ids are equal when their texts are, whether they come from a constant or were built at run
 * time.
 */
#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// The name of a rewarded placement, as the game data's `AdPlacementID` and the ad library know it. Any id can be
/// wrapped; the screens' own placements are the constants below, each named after its value.
struct AdPlacementOptionsId {
    // Leaves the text empty, which IsValid reports as false.
    AdPlacementOptionsId() = default;
    // Explicit, so a plain string does not turn into an id unnoticed; the text is moved in.
    explicit AdPlacementOptionsId(std::string value) : Value(std::move(value)) {}

    // Tests only that there is a text, not that the game data has a placement of that name.
    bool IsValid() const { return !Value.empty(); }
    // The reference is into this object and must not outlive it.
    const std::string& ToString() const { return Value; }
    // Compares `Value` exactly, so upper and lower case differ.
    bool operator==(const AdPlacementOptionsId&) const = default;

    std::string Value;

    static const AdPlacementOptionsId DailyVideo;
    static const AdPlacementOptionsId RewardedPopupOfflineEarnings;
    static const AdPlacementOptionsId RewardedPopupTimedRiches;
    static const AdPlacementOptionsId RewardedPopupSurpriseGift;
    static const AdPlacementOptionsId NeedHoverBoards;
    static const AdPlacementOptionsId NeedHeadStart;
    static const AdPlacementOptionsId NeedScoreBooster;
    static const AdPlacementOptionsId FreeCoins;
    static const AdPlacementOptionsId SkipMission;
    static const AdPlacementOptionsId SkipCharacter;
    static const AdPlacementOptionsId ReviveWithAd;
    static const AdPlacementOptionsId CoinKing;
    static const AdPlacementOptionsId WorldMapTryCity;
    static const AdPlacementOptionsId RewardDoubler;
    static const AdPlacementOptionsId RewardTripler;
    static const AdPlacementOptionsId RewardQuadrupler;
    static const AdPlacementOptionsId RewardMultiplierFiveAndHigher;
    static const AdPlacementOptionsId ChallengeReward;
    static const AdPlacementOptionsId FreeLootBox;
    static const AdPlacementOptionsId FlashDealsDefault;
    static const AdPlacementOptionsId ChallengeRewardDoubler;
    static const AdPlacementOptionsId MissedCalendarReward;
    static const AdPlacementOptionsId SkipCharacterCooldown;
    static const AdPlacementOptionsId ExtraTimeForAd;
    static const AdPlacementOptionsId RefreshSetDaily;
    static const AdPlacementOptionsId SeasonTokenDoubler;
    static const AdPlacementOptionsId HurdleDoubler;
};

}  // namespace Brantel::Vovezur
