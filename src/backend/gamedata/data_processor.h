#pragma once

#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class VovezurGameData;
enum class ProductOrigin;
struct ProductData;
struct ProductDataCollection;
struct ProductGroupData;
struct SalesData;

/// Applies what is on at the moment, live events and promotions, to the current game data, in place. Each full
/// processing first undoes the last.
class DataProcessor {
public:
    /// At start-up. Raises no event.
    static void ProcessPreparedData();
    /// When an observed time slot starts or ends. Raises the three processing events of `GameDataManager`.
    static void ProcessData();
    /// Adds promotions to what is in force. Does nothing during a full processing.
    static void ProcessPromotions();
    static bool ProcessInProgress() { return _processInProgress; }

    /// Product sales come before group sales, and the first to reach a product wins.
    static void ProcessShopSales(const VovezurGameData& gameData, std::vector<Shared<SalesData>> sales);
    /// One that is there already keeps its origin.
    static void AddProductToGroup(const Shared<ProductData>& product, ProductGroupData& group, ProductOrigin origin);

private:
    static void ProcessGameData(const VovezurGameData& gameData);
    static void ProcessLiveEvents(const VovezurGameData& gameData);
    static void ProcessPromotions(const VovezurGameData& gameData);
    /// Gives every strategy the products section, making the strategies on the first call.
    static void UpdatePromotionStrategies(const Shared<ProductDataCollection>& products);

    static inline bool _processInProgress = false;
};

}  // namespace Brantel::Vovezur
