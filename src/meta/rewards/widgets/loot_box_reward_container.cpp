/*
 * Shows a loot box reward as an icon or a 3D model, with its name and an optional info button. The
 * reward carries only the id of the box, so SetData looks up the box data first and takes the
 * picture, the name and the button's popup from it. The button's handler is tied to this container
 * and is removed when the container is destroyed.
 */
#include "meta/rewards/widgets/loot_box_reward_container.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace

DESCRIBE(LootBoxRewardContainer) {
    FIELD(_showText);
    FIELD(_infoButton, OptionalReference());
}

void LootBoxRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(reward->ID);
    // Everything below reads the box, so an unknown id is logged and the container keeps only what
    // the base class has set.
    if (!box) {
        return Logger().Error("No loot box data found for " + reward->ID + ". Skipping reward item display.");
    }
    if (_show3DModel) {
        Show3DModel(_itemVisualsSystem ? _itemVisualsSystem->GetLootBoxMenuModel(box->VisualId) : nullptr);
    } else if (_iconImage && _itemVisualsSystem) {
        _iconImage->SetSprite(_itemVisualsSystem->GetLootBoxIcon(box->VisualId));
    }
    if (_nameText && _showText) _nameText->SetText([box] { return AppManagers::Localization().GetString(box->Name); });
    // Hides the whole text object, whatever text was set above.
    if (_nameText && _nameDisplayMode == NameDisplayMode::HideName) _nameText->GetObject().SetActive(false);
    if (!_infoButton) return;
    // SetData may run again on the same container. Without this removal one click would queue a
    // popup for each reward shown so far.
    _infoButton->OnClick.RemoveAll(this);
    // No table id is passed, so the popup lists the next box of this kind.
    _infoButton->OnClick.Add(this, [box] { LootTableContentPopupStateInfo::Open(box); });
}

void LootBoxRewardContainer::OnDestroyed() {
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
