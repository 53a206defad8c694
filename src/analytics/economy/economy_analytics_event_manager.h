#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/analytics/event_parameters.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {
class DetailedRewardOrigin;
enum class CurrencyType;
struct BoxOpenedEventData;
struct Currency;
struct ProductData;
struct RewardItemData;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Analytics {

class AnalyticsHelper;
using IntMap = Brantel::Analytics::IntMap;

/// Writes the economy events of the game's own analytics pipeline: the inventory at start-up, purchases with game
/// currency and with real money, free items, the boosters used in a run and permanent unlocks, each with the
/// player's whole balance attached. Every post is skipped while the toggle "analytics_economy_events" is off, which
/// is asked afresh each time. The balance map is one object refilled by every query; each post is serialised before
/// the next query, so it is never seen half-filled. Main thread.
class EconomyAnalyticsEventManager {
public:
    static constexpr char Separator = ',';

    EconomyAnalyticsEventManager();

    bool IsEnabled() const;

    /// "ecn_inventory" with the balance.
    void LogInventoryReportEvent();
    /// A purchase with game currency: its cost is used, its items acquired.
    void LogBuyItemEvent(const ProductData& product);
    /// A payment for one thing that is no product: a revive, a mission, a skip or a refresh.
    void LogBuyItemEvent(const Currency& cost, const std::string& id);
    /// A currency exchange.
    void LogBuyItemEvent(const Currency& cost, const Currency& gain);
    /// A box opened: the box is used, what it held acquired.
    void LogBuyItemEvent(const BoxOpenedEventData& data);
    /// "ecn_item_free" with what was given and where it came from.
    void LogFreeItemEvent(const std::vector<Shared<RewardItemData>>& rewards, const DetailedRewardOrigin& source);
    /// "ecn_item_use" with the boosters of the run that just ended; nothing for a run that used none.
    void LogItemsUsedInRun();
    /// "ecn_store_buy": a real-money purchase with the store's transaction id.
    void LogStoreBuyEvent(const std::string& transactionId, const ProductData& productData);
    /// "permanently_unlocked" with the player's owned counts.
    void SendPermanentUnlockEvent(const std::string& itemId, const std::string& type, const std::string& source);

    int32_t GetLevel() const;
    std::string GetLocation() const;
    /// The wallet's currencies above 0 (the keys of an active run included) and the unopened boxes by id.
    const std::shared_ptr<IntMap>& GetItemBalance();
    /// The origin's name and each non-empty context entry after a comma.
    std::string GetSourceParam(const DetailedRewardOrigin& source);

    static void AddItemParamsFromReward(IntMap& items, const RewardItemData& reward);
    static std::shared_ptr<IntMap> GetItemsParamFromProduct(const ProductData& product);

private:
    void LogBuyItemEvent(std::shared_ptr<IntMap> use, std::shared_ptr<IntMap> acquired);
    std::shared_ptr<IntMap> GetCurrencyParam(const Currency& currency);
    const std::string& GetCacheString(CurrencyType type);

    AnalyticsHelper& _helper;
    std::string _builder;
    std::shared_ptr<IntMap> _balance = std::make_shared<IntMap>();
    std::map<CurrencyType, std::string> _currencyTypeCacheDict;
};

}  // namespace Brantel::Vovezur::Analytics
