/*
 * Fills the panel that describes a reward and runs its offer to multiply the amount for a watched
 * ad. SetData writes the texts for the reward's type, then either hides the offer or subscribes to
 * the ad control and starts it. A watched ad grants the extra amount, tells listeners what it
 * derived and swaps the details for the multiplied texts; a failed one brings the details back.
 * Token totals come from the display content when there is one and from the current wallet
 * otherwise. Cleanup ends the offer and drops the subscriptions.
 */
#include "meta/rewards/screens/reward_details_widget.h"

#include <algorithm>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

namespace {

// Filled with the tokens shown and the target, such as 25/30.
constexpr auto kTokenProgressFormat = "{0}/{1}";
constexpr auto kRewardDoublerContext = "RewardDoubler";

// An ID that matches none of the three, an empty one included, counts as the permanent mission set
// multiplier.
ScoreMultiplierType MultiplierTypeOf(std::string_view id) {
    if (id == "crew_score_multiplier") return ScoreMultiplierType::BonusCrewMultiplier;
    if (id == "equipped_score_multiplier") return ScoreMultiplierType::EquippedMultiplier;
    if (id == "run_score_multiplier") return ScoreMultiplierType::InRunMultiplier;
    return ScoreMultiplierType::PermanentMissionSetMultiplier;
}

// Stands in for the content's totals when SetData got no content. Without a current profile the
// amount is 0.
int WalletAmount(CurrencyType type) {
    const auto& profile = AppManagers::Profiles().Current();
    return profile ? profile->Wallet->GetCurrency(type) : 0;
}

}  // namespace

// Only the details root, the reward text and the subtitle are required. The rest may be absent
// from a layout, so each use of them needs a null test or the null-tolerant SetActive.
DESCRIBE(RewardDetailsWidget) {
    FIELD(_detailsInfoRoot);
    FIELD(_multiplierInfoRoot, OptionalReference());
    FIELD(_sharedGroupRoot, OptionalReference());
    FIELD(_header, OptionalReference());
    FIELD(_rewardText);
    FIELD(_subtitle);
    FIELD(_tokenProgressDisplay, OptionalReference());
    FIELD(_eventCoinsGroup, OptionalReference());
    FIELD(_eventCoinsCityText, OptionalReference());
    FIELD(_eventCoinsAmountText, OptionalReference());
    FIELD(_multipliedHeader, OptionalReference());
    FIELD(_multipliedDescription, OptionalReference());
    FIELD(_multipliedSubtitle, OptionalReference());
    FIELD(_adControl, OptionalReference());
}

void RewardDetailsWidget::SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the object that carries the text, so an empty line takes its whole object off the
// panel.
void RewardDetailsWidget::SetActive(const Ref<BaseLocalized>& text, bool active) {
    if (text) text->GetObject().SetActive(active);
}

void RewardDetailsWidget::SetData(const Shared<RewardItemData>& reward, std::optional<int> multiplier,
                                  Shared<RewardDisplayContent> content) {
    _rewardDisplayContent = std::move(content);
    _reward = reward;
    // A null reward is stored, but the texts and the ad offer stay as the last call left them.
    if (!reward) return;
    // An explicit multiplier wins over the reward's own. RewardDisplay passes none, so there the
    // reward's Multiplier decides; a value of 1 falls below the minimum and shows the details
    // without an offer.
    _currentMultiplier = multiplier.value_or(reward->Multiplier);
    ShowRewardDetails(*reward);
    if (_currentMultiplier < kMinimumMultiplier || reward->Type == RewardType::Trophy) {
        ShowAdOffer(false);
        return;
    }
    // Placements are looked up from zero: a multiplier of 2 asks for index 0 and a multiplier of 3
    // for index 1. The test above keeps the index from going negative.
    const Shared<AdPlacementData> placement =
        AppManagers::AdPlacements().GetAdPlacementForMultiplier(_currentMultiplier - kMinimumMultiplier);
    // A placement at its cap has no ad left to give: its offer would fail at every tap.
    if (!_adControl || !placement ||
        AppManagers::AdPlacements().IsAdPlacementCapped(placement.As<BaseAdPlacementData>())) {
        ShowAdOffer(false);
        return;
    }
    // The control holds the reward and the origin that its display gave it.
    StopFollowingAdControl();
    // Old handlers are removed before these are added, because SetData can run again on the same
    // control. Otherwise one watched ad would call HandleAdWatched twice and grant the extra
    // amount twice.
    _adControl->OnAdWatchedSuccess.Add(this, [this](const Shared<RewardItemData>& watched) {
        if (watched) HandleAdWatched(*watched);
    });
    _adControl->OnAdWatchedFailed.Add(this, &RewardDetailsWidget::HandleAdFailed);
    _adControl->OnAdRequestFailed.Add(this, &RewardDetailsWidget::HandleAdFailed);
    ShowAdOffer(true);
    // Comes after the handlers are in place, so that a failure reported during the call still
    // reaches HandleAdFailed.
    _adControl->Initialize(placement);
}

void RewardDetailsWidget::ShowAdOffer(bool show) {
    if (!_adControl) return;
    _adControl->GetObject().SetActive(show);
    _adControl->SetVisualsActive(show);
}

void RewardDetailsWidget::StopFollowingAdControl() {
    if (!_adControl) return;
    _adControl->OnAdWatchedSuccess.RemoveAll(this);
    _adControl->OnAdWatchedFailed.RemoveAll(this);
    _adControl->OnAdRequestFailed.RemoveAll(this);
}

// Resets the groups that an earlier reward or a multiplied view may have switched, then lets each
// case set the header, the subtitle and the token progress. A new case has to set all three, or
// the last reward's state stays on the panel.
void RewardDetailsWidget::ShowRewardDetails(const RewardItemData& reward) {
    SetActive(_detailsInfoRoot, true);
    SetActive(_multiplierInfoRoot, false);
    SetActive(_eventCoinsGroup, false);
    SetActive(_sharedGroupRoot, true);
    SetActive(_rewardText, true);
    switch (reward.Type) {
        case RewardType::Currency:
            SetActive(_header, false);
            ShowCurrencyDetails(reward.GetCurrencyType(), reward.Value);
            break;
        case RewardType::Trophy: {
            SetActive(_header, true);
            // The lambdas in this switch copy the ID or the value, since the reward is only a
            // reference here and the text may be built after this call returns.
            _rewardText->SetText([id = reward.ID] { return LocalizationHelper::GetTrophyName(id); });
            SetActive(_subtitle, true);
            if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
            ShowAdOffer(false);
            break;
        }
        case RewardType::Hoverboard: {
            SetActive(_header, false);
            if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
            SetActive(_subtitle, false);
            _rewardText->SetText([id = reward.ID] {
                // Two lines: the unlock message, then the board's name. The upgrade part of the ID
                // is not used.
                return fmt::format("{0}\n{1}", Translate(kBoardUnlockedKey),
                                   LocalizationHelper::GetBoardName(BoardUpgradeIdentifier::FromID(id).Board));
            });
            break;
        }
        case RewardType::SeasonHuntToken: {
            SetActive(_header, false);
            if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
            SetActive(_subtitle, true);
            const int value = reward.Value;
            _rewardText->SetText([value] {
                return Format(Translate(kSeasonHuntTokensRewardText), LocalizationExtensions::ToFormattedNumber(value));
            });
            _subtitle->SetText([value] { return Format(Translate(kSeasonHuntTokensRewardSubtitle), value); });
            break;
        }
        case RewardType::ScoreMultiplier: {
            SetActive(_header, false);
            if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
            SetActive(_subtitle, true);
            const ScoreMultiplierType type = MultiplierTypeOf(reward.ID);
            const int value = reward.Value;
            // This case does more than show text: it passes the value to the score multiplier
            // manager. Calling SetData again with the same reward repeats that call.
            AppManagers::ScoreMultiplier().AddOrSetGainedMultiplier(value, type);
            _rewardText->SetText([type] { return LocalizationHelper::GetScoreMultiplierSubtitleText(type); });
            _subtitle->SetText(
                [type, value] { return LocalizationHelper::GetScoreMultiplierDescriptionText(type, value); });
            break;
        }
        default:
            // No text of its own: the display's picture says what it is, and no earlier reward's text stays behind.
            SetActive(_header, false);
            SetActive(_rewardText, false);
            SetActive(_subtitle, false);
            if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
            break;
    }
}

void RewardDetailsWidget::ShowCurrencyDetails(CurrencyType type, int value) {
    // Tokens count towards an outfit, so they get a progress bar and a text about the unlock.
    // Other currencies only state the amount, and the bar is hidden for them.
    if (Currency::IsTokenType(type)) {
        const int collected =
            _rewardDisplayContent ? _rewardDisplayContent->GetCurrencyAfter(type) : WalletAmount(type);
        ShowTokenInformation(_rewardText, _subtitle, type, value, collected);
        return;
    }
    if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
    _rewardText->SetText([type, value] { return LocalizationHelper::GetCurrencyRewardText(type, value); });
    switch (type) {
        case CurrencyType::Hoverboards:
        case CurrencyType::HeadStarts:
        case CurrencyType::ScoreBoosters:
            SetActive(_subtitle, true);
            _subtitle->SetText([type] { return LocalizationHelper::GetCurrencyRewardSubtitle(type); });
            break;
        case CurrencyType::Coins:
        case CurrencyType::Keys:
            SetActive(_subtitle, false);
            break;
        case CurrencyType::EventCoins:
            // Event coins have a group of their own with the city and the amount, which takes the
            // place of the shared group.
            SetActive(_eventCoinsGroup, true);
            SetActive(_sharedGroupRoot, false);
            SetActive(_subtitle, false);
            if (_eventCoinsCityText) {
                _eventCoinsCityText->SetText([] {
                    // The city is looked up each time the text is built, so it follows the
                    // featured city. Without a city the text is empty.
                    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
                    return city ? LocalizationHelper::GetCityName(*city) : std::string();
                });
            }
            if (_eventCoinsAmountText) {
                _eventCoinsAmountText->SetText(
                    [value] { return LocalizationHelper::GetCurrencyRewardText(CurrencyType::EventCoins, value); });
            }
            break;
        default:
            break;
    }
}

// Serves both the plain details and the multiplied view, which pass in their own pair of texts.
// Either text may be null and is then skipped.
void RewardDetailsWidget::ShowTokenInformation(Ref<BaseLocalized> description, Ref<BaseLocalized> subtitle,
                                               CurrencyType type, int value, int tokensCollected) {
    const CharactersManager& characters = AppManagers::Characters();
    // The level from before the reward keeps the target on the outfit the player was collecting
    // for, even if this reward unlocks it. The level after it would already point at the next
    // outfit.
    const int level = _rewardDisplayContent ? _rewardDisplayContent->GetNextTokenUnlockBefore(type) : 0;
    const CharacterOutfitIdentifier outfit = characters.GetOutfitIdentifierForLevel(type, level);
    const int target = characters.GetTargetTokensFor(type, level);
    // Capped so the bar never reads past its end: with a target of 30, a count of 35 shows as
    // 30/30. The cap also keeps the missing amount below from going negative.
    int shown = std::min(tokensCollected, target);
    const int after = _rewardDisplayContent ? _rewardDisplayContent->GetCurrencyAfter(type) : WalletAmount(type);
    if (subtitle) {
        subtitle->GetObject().SetActive(true);
        if (after < target) {
            // With a target of 30 and 25 collected, 5 are missing and the bar shows 25/30.
            subtitle->SetText([type, missing = target - shown, outfit] {
                return LocalizationHelper::GetTokenCollectToUnlockText(type, missing, outfit.Character, outfit.Outfit);
            });
        } else {
            subtitle->SetText([outfit] {
                return LocalizationHelper::GetCharacterOutfitUnlockedText(outfit.Character, outfit.Outfit);
            });
            // The count passed in can differ from the total that chose this branch, so the bar is
            // set to full to agree with the unlocked text.
            shown = target;
        }
    }
    if (_tokenProgressDisplay) {
        _tokenProgressDisplay->SetTokenPrice(Currency(type, target), shown, kTokenProgressFormat);
        _tokenProgressDisplay->GetObject().SetActive(true);
    }
    if (description) {
        description->SetText([type, value] { return LocalizationHelper::GetCurrencyRewardText(type, value); });
    }
}

// Pays only the part beyond the amount the reward already stands for: a value of 100 at a
// multiplier of 3 gives an extra 200. The lower bound of 1 covers a call with no multiplier of 2
// or more set, which then grants the value once.
void RewardDetailsWidget::HandleAdWatched(const RewardItemData& reward) {
    const Shared<RewardItemData> extra =
        RewardItemData::Create(reward.Type, reward.ID, reward.Value * std::max(_currentMultiplier - 1, 1));
    // The value is already multiplied, so the extra reward itself carries a multiplier of 1.
    extra->Multiplier = 1;
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    if (_adControl) {
        // The control's origin is preferred because it was set along with the offer. The context
        // is added only when there is no control to ask.
        origin = _adControl->GetRewardOrigin();
    } else {
        origin.AddContext(kRewardDoublerContext);
    }
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(extra, origin);
    response.Dismiss();
    RewardDisplayList derived = response.Entries();
    // The first entry is left out of what counts as derived: a response with one entry reports an
    // empty list, and one with three reports two. Erasing from an empty list would be undefined,
    // hence the test.
    if (!derived.empty()) derived.erase(derived.begin());
    OnDerivedRewardsGained.Invoke(derived);
    // Sent in addition to the event above, which goes out even with an empty list. It carries the
    // reward given to SetData, not the extra one.
    if (derived.empty() && _reward) OnMultipliedRewardWithoutDerived.Invoke(*_reward, _rewardDisplayContent);
    // Runs after the listeners, so token totals read from the shared content include anything they
    // added to it.
    ShowMultipliedInformation(reward);
    EventProvider::Game_StateRewardMultiplied.DispatchEvent();
    EventProvider::Audio_Pling.DispatchEvent();
}

void RewardDetailsWidget::ShowMultipliedInformation(const RewardItemData& reward) {
    SetActive(_detailsInfoRoot, false);
    SetActive(_multiplierInfoRoot, true);
    SetActive(_multipliedHeader, reward.Multiplier == 2);
    if (reward.Type == RewardType::Trophy) {
        if (_multipliedDescription) {
            _multipliedDescription->SetText([id = reward.ID] { return LocalizationHelper::GetTrophyName(id); });
        }
        SetActive(_multipliedHeader, true);
        SetActive(_multipliedSubtitle, true);
        if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
        ShowAdOffer(false);
        return;
    }
    // For a reward that is neither a trophy nor a currency, only the roots and the header change.
    if (!reward.IsCurrency()) return;
    const CurrencyType type = reward.GetCurrencyType();
    // This is the full amount, not the extra one: a value of 100 at a multiplier of 3 reads as
    // 300, though the ad itself granted 200.
    const int value = reward.Value * _currentMultiplier;
    if (Currency::IsTokenType(type)) {
        const int before = _rewardDisplayContent ? _rewardDisplayContent->GetCurrencyBefore(type) : WalletAmount(type);
        ShowTokenInformation(_multipliedDescription, _multipliedSubtitle, type, value,
                             before + reward.Value * (reward.Multiplier - 1));
        return;
    }
    if (_tokenProgressDisplay) _tokenProgressDisplay->GetObject().SetActive(false);
    if (_multipliedDescription) {
        _multipliedDescription->SetText(
            [type, value] { return LocalizationHelper::GetCurrencyRewardText(type, value); });
    }
    // These currencies show the amount alone. Others, such as hoverboards and head starts, also
    // get a line of explanation.
    const bool plain = type == CurrencyType::Coins || type == CurrencyType::Keys ||
                       type == CurrencyType::ScoreBoosters || type == CurrencyType::EventCoins;
    SetActive(_multipliedSubtitle, !plain);
    if (!plain && _multipliedSubtitle) {
        _multipliedSubtitle->SetText([type] { return LocalizationHelper::GetCurrencyRewardSubtitle(type); });
    }
}

// The offer and its handlers are left alone, so a later success on the same control still arrives.
void RewardDetailsWidget::HandleAdFailed() {
    SetActive(_detailsInfoRoot, true);
    SetActive(_multiplierInfoRoot, false);
    SetActive(_subtitle, false);
}

void RewardDetailsWidget::Cleanup() {
    EventProvider::Audio_StopAll.DispatchEvent();
    // Dismissed while the handlers are still attached, so an event raised by the call reaches this
    // widget. After the next line nothing from the control does.
    if (_adControl) _adControl->Dismiss();
    StopFollowingAdControl();
}

}  // namespace Brantel::Vovezur
