/*
 * Fills the events for currency gained, currency spent, boxes opened and permanent unlocks, and
 * lists their mandatory parameters. Each `Configure` clears the event before adding, so one object
 * can serve many posts. The overloads that take richer input reduce it to plain values and end in
 * the basic overload, which is the one place where the parameters are written. The keys and kinds
 * in each `ConfigureValidator` have to follow what `Configure` adds.
 */
#include "analytics/economy/economy_analytics_events.h"

#include "meta/rewards/reward_origin.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(AnalyticsProductType, None, Consumable, LootBox, Character, Outfit, Board, BoardAbility, City, Upgrade,
              Bundle);

namespace Analytics {

// Repeats the enumerators declared in the header; one added there has to be added here as well to
// be described.
DESCRIBE_ENUM(AnalyticsProgressActionType, Default, MissionSkip, Run, SeasonHuntSkip, CooldownSkip, QuestRefresh);

// `amount` is the gain and `ownedTotal` the balance that already includes it: a gain of 50 on top
// of 200 is passed as 50 and 250. Both are plain integers, so swapping them compiles.
CurrencyReceivedEvent& CurrencyReceivedEvent::Configure(CurrencyType currency, int32_t amount, int32_t ownedTotal,
                                                        const std::string& source) {
    Clear();
    AddParameter(CurrencyTypeKey, GetCurrencyTypeDescription(currency));
    AddParameter(CurrencyReceived, amount);
    AddParameter(CurrencyBalanceAfter, ownedTotal);
    AddParameter(Source, source);
    return *this;
}

CurrencyReceivedEvent& CurrencyReceivedEvent::Configure(CurrencyType currency, int32_t amount, int32_t ownedTotal,
                                                        RewardOrigin source) {
    return Configure(currency, amount, ownedTotal, EnumName(source));
}

CurrencyReceivedEvent& CurrencyReceivedEvent::Configure(CurrencyType currency, int32_t amount, int32_t ownedTotal,
                                                        const DetailedRewardOrigin& source) {
    // Starting with `assign` drops the text of the previous call, as the buffer is kept between
    // calls. The origin's name goes in without a length test; only the context entries are
    // measured.
    _builder.assign(EnumName(source.GetOrigin()));
    for (const std::string& context : source.GetAdditionalContext()) {
        // Tested before the length, so an empty entry neither adds a comma nor ends the loop.
        if (context.empty()) continue;
        // Once one entry would not fit, later ones are not tried: the text keeps the order of its context.
        if (_builder.size() + context.size() + 1 >= MaxSourceLength) break;
        _builder += Separator;
        _builder += context;
    }
    // `_builder` is passed by reference and read after `Clear` has emptied the event's parameters;
    // it is a member of this class alone and keeps its text through that.
    return Configure(currency, amount, ownedTotal, _builder);
}

void CurrencyReceivedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull(CurrencyTypeKey, PropertyKind::Text)
        .AddMandatoryNonNull(CurrencyReceived, PropertyKind::Int)
        .AddMandatoryNonNull(CurrencyBalanceAfter, PropertyKind::Int)
        .AddMandatoryNonNull(Source, PropertyKind::Text);
}

CurrencySpentEvent& CurrencySpentEvent::Configure(CurrencyType currencyType, int32_t cost, int32_t currentBalance,
                                                  int32_t currentBalanceInRun, const std::string& productType,
                                                  const std::string& productId, int32_t quantity) {
    // Clearing comes first, since parameters added before it would be lost.
    Clear();
    AddParameter(CurrencyTypeKey, GetCurrencyTypeDescription(currencyType));
    AddParameter("currency_spent", cost);
    AddParameter(CurrencyBalanceAfter, currentBalance);
    AddParameter(CurrencyBalanceAfterInRun, currentBalanceInRun);
    AddParameter("product_type", productType);
    AddParameter("product_id", productId);
    AddParameter("item_quantity", quantity);
    return *this;
}

CurrencySpentEvent& CurrencySpentEvent::Configure(const ProductData& productData, int32_t currentBalance,
                                                  int32_t currentBalanceInRun) {
    // The cost is followed without a test, so a product that may be free has to be checked by the
    // caller.
    const Currency& cost = *productData.Cost;
    return Configure(cost.CurrencyType, cost.Value, currentBalance, currentBalanceInRun,
                     GetAnalyticsProductTypeDescription(productData), productData.Id, productData.GetMainQuantity());
}

void CurrencySpentEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull(CurrencyTypeKey, PropertyKind::Text)
        .AddMandatoryNonNull("currency_spent", PropertyKind::Int)
        .AddMandatoryNonNull(CurrencyBalanceAfter, PropertyKind::Int)
        .AddMandatoryNonNull(CurrencyBalanceAfterInRun, PropertyKind::Int)
        .AddMandatoryNonNull("product_type", PropertyKind::Text)
        .AddMandatoryNonNull("product_id", PropertyKind::Text)
        .AddMandatoryNonNull("item_quantity", PropertyKind::Int);
}

BoxOpenedEvent& BoxOpenedEvent::Configure(const std::string& id, RewardOrigin origin) {
    Clear();
    AddParameter("box_type", id);
    // Every origin but `Pickup` is sent under its enumerator's name, so renaming one changes the
    // reported source. The replacement applies to this event only: `CurrencyReceivedEvent` sends
    // the name of `Pickup` unchanged.
    AddParameter(Source, origin == RewardOrigin::Pickup ? std::string("Run") : EnumName(origin));
    return *this;
}

void BoxOpenedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("box_type", PropertyKind::Text).AddMandatoryNonNull(Source, PropertyKind::Text);
}

// The four counts share one type and are told apart by position alone: characters, outfits,
// boards, board upgrades. The last is sent as "board_abilities".
void PermanentlyUnlockedEvent::Configure(const std::string& analyticsProductType, const std::string& itemId,
                                         const std::string& rewardOrigin, int32_t numberOwnedCharacters,
                                         int32_t numberOwnedOutfits, int32_t numberOwnedBoards,
                                         int32_t numberOwnedBoardUpgrades) {
    Clear();
    AddParameter("item_type", analyticsProductType);
    AddParameter("item_id", itemId);
    AddParameter(Source, rewardOrigin);
    AddParameter("characters", numberOwnedCharacters);
    AddParameter("outfits", numberOwnedOutfits);
    AddParameter("boards", numberOwnedBoards);
    AddParameter("board_abilities", numberOwnedBoardUpgrades);
}

void PermanentlyUnlockedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // Text and number keys are listed apart because the validator is told the kind of each; a new
    // parameter belongs in the list that matches the type passed to `AddParameter`.
    for (const char* text : {"item_type", "item_id", Source}) {
        validator.AddMandatoryNonNull(text, PropertyKind::Text);
    }
    for (const char* count : {"characters", "outfits", "boards", "board_abilities"}) {
        validator.AddMandatoryNonNull(count, PropertyKind::Int);
    }
}

}  // namespace Analytics
}  // namespace Brantel::Vovezur
