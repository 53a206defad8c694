/*
 * Paints reward widgets from colour data and fills the texts and pictures of reward notices. The
 * skinned receiver can be handed one colour set or a list keyed by state; both ways end in
 * `_data`, a copy from which `ApplyStored` paints. The other classes keep no copy and write what
 * they are given straight to their labels and containers.
 */
#include "meta/rewards/widgets/reward_text_widgets.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/colors/reward_color_data.h"
#include "ui/widgets/colors/shared_color_receivers.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel::Vovezur {

DESCRIBE(SkinnedRewardWidgetColorReceiver) {
    FIELD(_defaultBackgroundReceiver, OptionalReference());
    FIELD(_labelDisplayReceiver, OptionalReference());
    FIELD(_bodyText, OptionalReference());
    FIELD(_overlay, OptionalReference());
}

DESCRIBE(RewardContainerColorReceiver) {
    FIELD(_rewardName, OptionalReference());
}

DESCRIBE(DescriptionTextPairContainer) {
    FIELD(_mainText);
    FIELD(_subText, OptionalReference());
}

DESCRIBE(RewardDropdownVisuals) {
    FIELD(_message);
    FIELD(_mysteryBoxDefaultContainer, OptionalReference());
    FIELD(_mysteryBoxMiniContainer, OptionalReference());
    FIELD(_mysteryBoxSuperContainer, OptionalReference());
    FIELD(_coinBagContainer, OptionalReference());
}

void SkinnedRewardWidgetColorReceiver::ApplyColorData(const ColorData& data) {
    // The pointer form of the cast gives null for another colour type instead of throwing.
    const auto* colors = dynamic_cast<const SkinRewardColorData*>(&data);
    if (colors == nullptr) {
        _data.reset();
        return AppLegacyLoggers::Instance().UI.Warning(
            " [SkinRewardColorData] Attempt to apply color data that is NULL");
    }
    _data = *colors;
    ApplyStored();
}

void SkinnedRewardWidgetColorReceiver::ApplyStateColorData(std::span<const StateColorData* const> data,
                                                           SkinState state) {
    // The first entry with the state decides and ends the search. If that entry holds another type
    // of colours, `_data` stays as it was and is painted again.
    for (const StateColorData* entry : data) {
        if (entry == nullptr || entry->State != state) continue;
        if (const auto* colors = dynamic_cast<const SkinRewardColorData*>(entry)) _data = *colors;
        break;
    }
    // `_data` is empty until skin colours have arrived, and `ApplyStored` dereferences it without
    // a test of its own.
    if (_data) ApplyStored();
}

void SkinnedRewardWidgetColorReceiver::ApplyStored() {
    if (_defaultBackgroundReceiver) ApplyReceiverData(_defaultBackgroundReceiver, _data->BackgroundColorData);
    if (_labelDisplayReceiver) ApplyReceiverData(_labelDisplayReceiver, _data->BackgroundLabelColorData);
    ApplyFontStyle(_bodyText, _data->TextColorData);
    ApplyColor(Ref<Graphic>(_overlay), _data->OverlayColor);
}

void RewardContainerColorReceiver::ApplyColorData(const ColorData& data) {
    DefaultUIElementColorReceiver::ApplyColorData(data);
    if (const auto* colors = dynamic_cast<const RewardContainerColorData*>(&data)) {
        ApplyFontStyle(_rewardName, colors->RewardNameFontColor);
    }
}

void DescriptionTextPairContainer::SetTexts(const DescriptionTextPair& pair) {
    _mainText->SetText(pair.MainText);
    if (!_subText) return;
    // Returns before the text is written, so the hidden label keeps its former text.
    if (pair.SubText.empty()) return _subText->GetObject().SetActive(false);
    _subText->SetText(pair.SubText);
}

Shared<RewardDropdownData> RewardDropdownData::From(Shared<RewardItemData> reward, std::string message) {
    return MakeShared<RewardDropdownData>(std::move(reward), std::move(message));
}

void RewardDropdownVisuals::OnInitialize(const RewardDropdownData& data) {
    // A notice may come without a reward; it then compares an empty id rather than reading through
    // null.
    const std::string id = data.Reward ? data.Reward->ID : std::string();
    // Sets each container on or off, not just on, so a second notice in the same visuals does not
    // keep the picture of the first.
    const auto showFor = [&id](const Ref<SceneObject>& container, std::string_view key) {
        if (container) container->SetActive(id == key);
    };
    showFor(_mysteryBoxDefaultContainer, RewardsManager::MysteryBoxId);
    showFor(_mysteryBoxMiniContainer, RewardsManager::MiniMysteryBoxId);
    showFor(_mysteryBoxSuperContainer, RewardsManager::SuperMysteryBoxId);
    showFor(_coinBagContainer, RewardsManager::CoinsId);
    _message->SetText(data.Message);
}

}  // namespace Brantel::Vovezur
