/*
 * Shows or hides scene objects by the player's consent and age, and by what the game data offers.
 * The consent element decides when it is created and again at each consent change, reading the
 * state from the data protection manager. The other component decides once, on creation, so a
 * later change of game data or run state does not reach it.
 */
#include "privacy/dataprotection/data_consent_sensitive_ui_element.h"

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "runner/session/core_runner_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"
#include "ui/widgets/text/text_widgets.h"

namespace Brantel::Vovezur {
namespace {

// Null while no game data is loaded; the caller then hides its object.
const GeneralData* General() {
    GameDataManager& gameData = GameDataManager::Instance();
    return gameData.HasDataObject() ? gameData.General().Get() : nullptr;
}

bool IsInActiveRun() {
    return AppManagers::HasInstance() && AppManagers::CoreRunner().IsInActiveRun();
}

}  // namespace

DESCRIBE_ENUM(DataConsentSensitiveUIElement::VisibilityType, Default, OnlyOnReduced, OnlyOnFull,
              OnlyOnReducedAboveLegalAge);

DESCRIBE(DataConsentSensitiveUIElement) {
    FIELD(_visibleRoot);
    FIELD(_visibility);
}

DESCRIBE(DataProtectionUIVisibility) {}

void DataConsentSensitiveUIElement::OnCreated() {
    Apply();
    // The manager stores the new consent before it raises this event, so Apply can ignore the
    // event's argument and ask the manager.
    AppManagers::DataProtection().OnConsentStatusChanged.Add(this, &DataConsentSensitiveUIElement::Apply);
}

void DataConsentSensitiveUIElement::OnDestroyed() {
    // At shutdown the managers may be gone before this element, and then there is nothing left to
    // unsubscribe from.
    if (AppManagers::HasInstance()) AppManagers::DataProtection().OnConsentStatusChanged.RemoveAll(this);
}

void DataConsentSensitiveUIElement::Apply(bool) {
    const DataProtectionManager& manager = AppManagers::DataProtection();
    bool visible = true;
    switch (_visibility) {
        case VisibilityType::OnlyOnReduced:
            visible = !manager.IsConsentGiven();
            break;
        case VisibilityType::OnlyOnFull:
            visible = manager.IsConsentGiven();
            break;
        case VisibilityType::OnlyOnReducedAboveLegalAge:
            // Without consent, a player of 14 or of unknown age stays hidden here but is shown
            // under OnlyOnReduced; from 16 on, both show.
            visible = !manager.IsConsentGiven() && manager.IsOfSafeAge();
            break;
        case VisibilityType::Default:
            break;
    }
    _visibleRoot->SetActive(visible);
}

void DataProtectionUIVisibility::OnCreated() {
    const GeneralData* general = General();
    GetObject().SetActive(general && general->IsDataProtectionSupported() && !IsInActiveRun());
}

}  // namespace Brantel::Vovezur
