#pragma once

#include <functional>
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
#include "platform/assets/files.h"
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

    /// Runs `change`, which must change every one of the models, and then frames until the profile rests, failing at
    /// the first frame whose disk holds the new file of one model and the old of another, as a kill then would find
    /// them: for a claim and what it pays, which must land together.
    void ExpectWrittenTogether(const std::vector<const Vovezur::ModelBase*>& models,
                               const std::function<void()>& change) {
        Vovezur::ProfileManager& profiles = Vovezur::AppManagers::Profiles();
        ASSERT_TRUE(RunUntil([&] { return !profiles.IsSaving(); }));
        const auto files = [&] {
            std::vector<std::string> contents;
            for (const Vovezur::ModelBase* model : models) {
                contents.push_back(
                    Files::Read(Vovezur::ProfileManager::GetProfilePath() + std::string(model->FileName())));
            }
            return contents;
        };
        const std::vector<std::string> before = files();
        change();
        for (int frame = 0; frame < 600; ++frame) {
            const std::vector<std::string> now = files();
            size_t landed = 0;
            for (size_t index = 0; index < now.size(); ++index)
                landed += now[index] != before[index] ? 1 : 0;
            ASSERT_TRUE(landed == 0 || landed == now.size()) << "Split at frame " << frame;
            if (landed == now.size() && !profiles.IsSaving()) return;
            RunFrames(1);
        }
        FAIL() << "The changes did not all reach the disk";
    }

    /// Moves the wall clock, and lets the game's cached clocks catch up.
    void GoTo(DateTime utc) {
        TestClock().AdvanceSeconds(5);
        TestClock().SetUtcNow(utc);
        RunFrames(2);
    }
};

}  // namespace Brantel::Testing
