// How check-views and open-view open the views of consent, settings and support that need a state info.

#include "privacy/settings/settings_pickers.h"
#include "privacy/support/help_desk_screen.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/simple_callback_state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// No callback is set on the info, so this sample shows the view without any reaction of its own to
// the player's answer.
const ViewSample kDataConsent(ViewConfigIds::UiDataConsentView,
                              []() -> Shared<StateInfo> { return MakeShared<SimpleCallbackStateInfo>(); });

// The texts are looked up inside the lambda, so each call translates them again instead of reusing
// what an earlier call got.
const ViewSample kLanguageQuestion(ViewConfigIds::UiChangeLanguagePopupView, []() -> Shared<StateInfo> {
    auto info = MakeShared<ChangeLanguagePopupStateInfo>();
    info->DialogWindowType = UIDialogWindowType::Choice;
    info->HeaderText = Translate("ui.settings.change");
    info->ContentText = Translate("ui.shortTexts.confirmLanguage");
    info->PositiveButtonText = Translate("ui.common.ok");
    info->NegativeButtonText = Translate("ui.common.cancel");
    info->language = "pt-BR";
    return info;
});

// The view is named by a literal here, not by a constant of ViewConfigIds as above, so the
// compiler can't catch an id that no longer matches.
const ViewSample kHelpDesk("ui_help_desk_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<HelpDeskScreenStateInfo>();
    info->UserId = "5f3a9c";
    info->IsFullPrivacy = true;
    return info;
});

}  // namespace
}  // namespace Brantel::Testing
