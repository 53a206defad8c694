#pragma once

#include <cstdint>
#include <string>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {
class DetailedRewardOrigin;
enum class RewardOrigin;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Analytics {

/// What a currency was spent on, beside the shop's products. Sent as its name.
enum class AnalyticsProgressActionType { Default, MissionSkip, Run, SeasonHuntSkip, CooldownSkip, QuestRefresh };

/// "currency_received": one gain of a currency with the balance after it and where it came from. Reused: each
/// `Configure` starts it anew.
class CurrencyReceivedEvent final : public AnalyticsDataEvent {
public:
    static constexpr char Separator = ',';
    /// The SDK's limit on a text value; a source text stays below it.
    static constexpr std::size_t MaxSourceLength = 100;

    CurrencyReceivedEvent() : AnalyticsDataEvent("currency_received") {}

    CurrencyReceivedEvent& Configure(CurrencyType currency, int32_t amount, int32_t ownedTotal,
                                     const std::string& source);
    CurrencyReceivedEvent& Configure(CurrencyType currency, int32_t amount, int32_t ownedTotal, RewardOrigin source);
    /// The origin's name and its context, each after a comma, stopping at the first entry that would reach the SDK's
    /// limit.
    CurrencyReceivedEvent& Configure(CurrencyType currency, int32_t amount, int32_t ownedTotal,
                                     const DetailedRewardOrigin& source);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

private:
    std::string _builder;
};

/// "currency_spent": one payment in a game currency, with the balance after it in the wallet and in the run.
class CurrencySpentEvent final : public AnalyticsDataEvent {
public:
    CurrencySpentEvent() : AnalyticsDataEvent("currency_spent") {}

    CurrencySpentEvent& Configure(CurrencyType currencyType, int32_t cost, int32_t currentBalance,
                                  int32_t currentBalanceInRun, const std::string& productType,
                                  const std::string& productId, int32_t quantity);
    /// The product must have a cost.
    CurrencySpentEvent& Configure(const ProductData& productData, int32_t currentBalance, int32_t currentBalanceInRun);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// "box_opened": which box, and how it was won; a box picked up in a run says "Run".
class BoxOpenedEvent final : public AnalyticsDataEvent {
public:
    BoxOpenedEvent() : AnalyticsDataEvent("box_opened") {}

    BoxOpenedEvent& Configure(const std::string& id, RewardOrigin origin);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// "permanently_unlocked": a character, outfit, board, board ability or upgrade that the player now owns, with the
/// counts of what they own.
class PermanentlyUnlockedEvent final : public AnalyticsDataEvent {
public:
    PermanentlyUnlockedEvent() : AnalyticsDataEvent("permanently_unlocked") {}

    void Configure(const std::string& analyticsProductType, const std::string& itemId, const std::string& rewardOrigin,
                   int32_t numberOwnedCharacters, int32_t numberOwnedOutfits, int32_t numberOwnedBoards,
                   int32_t numberOwnedBoardUpgrades);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

}  // namespace Brantel::Vovezur::Analytics
