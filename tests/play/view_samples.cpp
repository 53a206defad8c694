/*
 * Registers the state infos with which the dialog and info popups open outside their own flow.
 * Each constant only stores a function under its view id in the shared map. The function runs when
 * the view is opened, so texts and times are made then and not during static initialisation. A
 * second sample for the same id would replace the first.
 */
#include "platform/base/clock.h"
#include "tests/play/view_sample.h"
#include "ui/dialogs/dialog_popup_slice.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/translate.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

Shared<StateInfo> InfoSample() {
    // The end time is counted from now, so it lies 30 hours ahead whenever the sample is opened.
    // The three entries go from full to bare: text, icon and title, then text and icon, then text
    // alone.
    return InfoPopupStateInfo::Build("ui.common.notice", "icon_gift", Clock::UtcNow() + TimeSpan::FromHours(30),
                                     "ui.mainMenu.firstRun",
                                     InfoPopupDataBuilder::Begin()
                                         .Add("ui.rateApp.message", "icon_star", "ui.rateApp.title")
                                         .Add("ui.hints.settings", "icon_coin")
                                         .Add("ui.updateApp.message")
                                         .Build());
}

const ViewSample kDialogWindow(ViewConfigIds::UiDialogWindowPopupView, []() -> Shared<StateInfo> {
    // This builder is given translated texts, while the dialog popup below is given the keys.
    return UIDialogWindowStateInfo::AsChoice(Translate("ui.errors.errorHeaderOops"), Translate("ui.myData.dataError"),
                                             UIDialogWindowHelper::DefaultContinueText(),
                                             UIDialogWindowHelper::DefaultCancelText(), true,
                                             UIDialogWindowResult::Negative, nullptr);
});
const ViewSample kDialogPopup(ViewConfigIds::UiDialogPopupView, []() -> Shared<StateInfo> {
    return DialogPopupStateInfo::AsConfirmation("ui.common.quit", "ui.shortTexts.quit", "ui.common.yes", "ui.common.no",
                                                nullptr, true);
});
const ViewSample kInfo(ViewConfigIds::UiInfoStandardPopupView, &InfoSample);
const ViewSample kInfoWithBigImage(ViewConfigIds::UiInfoBigFlavourImagePopupView, &InfoSample);
const ViewSample kInfoWithHeadline(ViewConfigIds::UiInfoWithHeadlinePopupView, &InfoSample);

}  // namespace
}  // namespace Brantel::Testing
