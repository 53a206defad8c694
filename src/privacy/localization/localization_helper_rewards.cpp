// The texts of `LocalizationHelper` that describe a reward.

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/format.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur::LocalizationHelper {
namespace {

/// The key that the reward's description gives for it, or else the product's.
std::string KeyOf(const RewardItemData& reward, std::string RewardDescription::* describedKey, std::string_view field) {
    // The member pointer picks which text of the description to read, so header and body share one
    // fallback. A missing description and an empty member are treated alike: the key is then made
    // of the products namespace, the reward's id and `field`.
    const Shared<RewardDescription> description = reward.Description();
    if (description && !((*description).*describedKey).empty()) return (*description).*describedKey;
    return fmt::format("{}.{}.{}", NAMESPACE_PRODUCTS, reward.ID, field);
}

}  // namespace

// The sources are tried in a fixed order: the reward's own description, then the currency text,
// then the product's name. With `showAmount` the description's text is used as a format that
// receives the amount. The currency text is given the amount whatever `showAmount` says.
std::string GetRewardName(const RewardItemData& item, bool showAmount) {
    LocalizationManager& texts = AppManagers::Localization();
    const std::string amount = texts.FormatNumber(item.Value);
    if (const Shared<RewardDescription> description = item.Description();
        description && !description->NameText.empty()) {
        return showAmount ? texts.FormatString(description->NameText, amount) : texts.GetString(description->NameText);
    }
    if (item.IsCurrency()) return GetCurrencyRewardText(item.ID, amount, item.Value);

    // All season hunt tokens share one entry, whatever their id; other rewards are looked up by
    // their own id.
    const std::string entry =
        item.Type == RewardType::SeasonHuntToken ? std::string(ENTRY_SEASON_HUNT_TOKENS) : item.ID;
    const std::string name =
        texts.GetString(NAMESPACE_PRODUCTS, entry, item.Type == RewardType::Powerup ? FIELD_NAME_IN_GAME : FIELD_NAME);
    return showAmount ? amount + " " + name : name;
}

std::string GetShortenCurrencyValue(const RewardItemData& reward) {
    // The full value goes along beside its shortened text, just as `GetRewardName` passes both.
    return GetCurrencyRewardText(reward.GetCurrencyType(), ShortenValue(reward.Value), reward.Value);
}

std::string GetLootBoxDescription(std::string_view id) {
    const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(id);
    return box ? AppManagers::Localization().GetString(box->Name) : std::string();
}

std::string GetReviveBonusTooltipHeader(const RewardItemData& reward) {
    // The result is a key, not a text: the caller still has to translate it.
    return KeyOf(reward, &RewardDescription::TooltipHeaderText, FIELD_TOOLTIP_HEADER);
}

std::string GetReviveBonusTooltipBody(const RewardItemData& reward) {
    return KeyOf(reward, &RewardDescription::TooltipBodyText, FIELD_TOOLTIP_BODY);
}

std::string GetNotificationRewardDescription(const RewardItemData& reward) {
    if (reward.Type == RewardType::LootBox) return GetLootBoxDescription(reward.ID);
    // A reward that is neither a loot box nor a currency has no text here, and the word hunt body
    // is then formatted with an empty prize.
    return reward.IsCurrency() ? GetCurrencyRewardText(reward.GetCurrencyType(), reward.Value) : std::string();
}

std::string GetNotificationBodyWordHunt(std::string_view user, const RewardItemData& reward) {
    LocalizationManager& texts = AppManagers::Localization();
    const std::string prize = GetNotificationRewardDescription(reward);
    // The two formats number their arguments differently: in the anonymous one the prize comes
    // first, in the other the user comes first and the prize second.
    if (user.empty()) return Format(texts.GetString(NAMESPACE_NOTIFICATIONS, ENTRY_WORD_HUNT, FIELD_ANONYMOUS), prize);
    return Format(texts.GetString(NAMESPACE_NOTIFICATIONS, ENTRY_WORD_HUNT, FIELD_NAME), user, prize);
}

}  // namespace Brantel::Vovezur::LocalizationHelper
