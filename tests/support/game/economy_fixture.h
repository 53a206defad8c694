#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_api.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {

/// The booted game, with short ways to its rewards, shop and wallet.
class EconomyFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }

    static Vovezur::RewardsManager& Rewards() { return Vovezur::AppManagers::Rewards(); }
    static Vovezur::ShopManager& Shop() { return Vovezur::AppManagers::Shop(); }
    static Vovezur::ProfileModel& Profile() { return *Vovezur::AppManagers::Profiles().Current(); }
    static Vovezur::WalletModel& Wallet() { return *Profile().Wallet; }
    static Vovezur::VovezurGameData& GameData() { return *Vovezur::GameDataManager::Instance().DataObject(); }
    static int Coins() { return Wallet().GetCurrency(Vovezur::CurrencyType::Coins); }
    static int Keys() { return Wallet().GetCurrency(Vovezur::CurrencyType::Keys); }
    static Shared<Vovezur::ProductData> Product(std::string_view id) { return GameData().Products->GetProduct(id); }

    template <class T>
    static Shared<T> Read(std::string_view json) {
        return JsonApi::Deserialize<Shared<T>>(json);
    }

    /// "Coins 100" for each.
    static std::vector<std::string> Names(const Vovezur::RewardList& rewards) {
        std::vector<std::string> names;
        for (const auto& reward : rewards) {
            names.push_back(fmt::format("{} {}", reward->ID, reward->Value));
        }
        return names;
    }

    static std::vector<std::string> Names(const Vovezur::DerivedRewardResponse& response) {
        Vovezur::RewardList rewards;
        for (const auto& content : response.Entries()) {
            rewards.push_back(content->RewardItemData);
        }
        return Names(rewards);
    }

    /// Moves the wall clock, and lets the game's cached clocks catch up.
    void GoTo(DateTime utc) {
        TestClock().AdvanceSeconds(5);
        TestClock().SetUtcNow(utc);
        RunFrames(2);
    }
};

}  // namespace Brantel::Testing
