#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_purchase_popup.h"
#include "meta/inventory/screens/select_crew_slice.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// A courier that the new player lacks, in its second outfit.
const ViewSample kItemPurchase(ViewConfigIds::UiNonConsumableInspectPopupView, []() -> Shared<StateInfo> {
    auto info = MakeShared<SkinnableItemPurchasePopupStateInfo>();
    info->Item = AppManagers::Characters().GetCharacter("orlo");
    info->SelectedSkinId = "gala";
    info->AllowSelect = false;
    return info;
});

/// A challenge that takes one of three couriers; choosing one closes the popup, as travelling would.
const ViewSample kSelectCrew(ViewConfigIds::UiSelectCrewPopupView, []() -> Shared<StateInfo> {
    auto info = MakeShared<SelectCrewStateInfo>();
    info->Characters = {"tavrin", "orlo", "mibbet"};
    info->ChallengeId = "dailyChallenge";
    info->HandleCrewSelected = [](const Shared<PlayerVisualInfo>&) { NavigationManager::Instance().GoBack(); };
    return info;
});

}  // namespace
}  // namespace Brantel::Testing
